/*
 * Checks the text form of component layouts in both directions: ParseFormText turns text into a
 * tree of TFormObject, with properties, values and children, and WriteFormText turns such a tree
 * back into text. The parser tests go from single values, wrapped in a one-object text by ValueOf,
 * to a whole sample, then to malformed, deeply nested and randomly damaged input. The writer tests
 * build trees by hand with the small helpers, compare the exact layout and read the result back.
 * Those round trips rest on the equality of trees, which the last test pins down: line numbers
 * don't count, nor do fields that the value's kind doesn't use.
 */
#include "FormText.h"

#include "Classes.h"
#include "ExpectThrow.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The value of the single property of a one-object text, with the value written as given.
TFormValue ValueOf(const std::string& valueText)
{
    const TFormObject object = ParseFormText("object Form1: TForm1\n  Value = " + valueText + "\nend\n");
    // Not an ASSERT, which needs a function returning void. The next line therefore has to cope
    // with an empty list itself.
    EXPECT_EQ(object.Properties.size(), 1u);
    return object.Properties.empty() ? TFormValue() : object.Properties[0].Value;
}

// Leaves the other fields as constructed, so a caller sets just the one that belongs to the kind.
TFormValue MakeValue(TFormValueKind kind)
{
    TFormValue value;
    value.Kind = kind;
    return value;
}

// Takes any bytes without checking them, which lets a test hand the writer a string that isn't
// UTF-8.
TFormValue StringValue(std::string text)
{
    TFormValue value = MakeValue(TFormValueKind::String);
    value.Text = std::move(text);
    return value;
}

// Sets no line number. Trees built this way can still equal parsed ones, because comparison leaves
// lines out.
TFormProperty Property(std::string name, TFormValue value)
{
    TFormProperty property;
    property.Name = std::move(name);
    property.Value = std::move(value);
    return property;
}

// BuildsTheTreeWithItsLines checks line numbers and counts in this text, so a line added or
// removed shifts them. It must also end right after the last end, with no line break: the prefix
// test cuts off one character at a time and expects each cut to be refused, but a text short of
// just a final line break would still be whole.
const char* const kSample = R"(object frmMain: TfrmMain
  Left = 299
  Top = 228
  Width = 800
  Caption = 'Grid Demo'
  Color = clBtnFace
  Constraints.MinWidth = 800
  Font.Charset = DEFAULT_CHARSET
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  OnClose = FormClose
  PixelsPerInch = 96
  TextHeight = 13
  object Panel3: TPanel
    Align = alTop
    BevelOuter = bvNone
    Color = 15793151
    TabOrder = 2
    object Label1: TLabel
      Caption = ' Expand/Shrink Size '
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Memo2: TMemo
      Lines.Strings = (
        'This is a DEMO '
        'second line'
        '')
      ReadOnly = True
    end
  end
  object BitBtn5: TBitBtn
    Glyph.Data = {
      0A000000}
    Caption = 'It'#39's' +
      ' joined'
    Hint = 'after'
    Scale = 1.25
    Panels = <
      item
        Width = 50
      end
      item
        Text = 'b'
        Width = 60
      end>
  end
end)";

// Checks the fields of the other kinds too: an integer must leave Float at 0 and Text empty, and
// so on.
TEST(FormTextParse, ReadsScalarValues)
{
    // Hexadecimal fills the 64 bits as they are, so sixteen F digits give -1, while decimals must
    // fit the signed range, whose two ends are listed. A point or an exponent alone makes a float:
    // 1E+2 is Float 100, not Integer. After '=' the word end is an ordinary identifier and closes
    // nothing.
    const struct {
        const char* text;
        TFormValueKind kind;
        long long integer;
        double floating;
        const char* identifier;
    } cases[] = {
        {"0", TFormValueKind::Integer, 0, 0, ""},
        {"-11", TFormValueKind::Integer, -11, 0, ""},
        {"+7", TFormValueKind::Integer, 7, 0, ""},
        {"$00FF", TFormValueKind::Integer, 255, 0, ""},
        {"$FFFFFFFFFFFFFFFF", TFormValueKind::Integer, -1, 0, ""},
        {"9223372036854775807", TFormValueKind::Integer, LLONG_MAX, 0, ""},
        {"-9223372036854775808", TFormValueKind::Integer, LLONG_MIN, 0, ""},
        {"1.5", TFormValueKind::Float, 0, 1.5, ""},
        {"-1.5E3", TFormValueKind::Float, 0, -1500, ""},
        {"+2.5e-2", TFormValueKind::Float, 0, 0.025, ""},
        {"1E+2", TFormValueKind::Float, 0, 100, ""},
        {"clBtnFace", TFormValueKind::Identifier, 0, 0, "clBtnFace"},
        {"Form1.Panel_2", TFormValueKind::Identifier, 0, 0, "Form1.Panel_2"},
        {"end", TFormValueKind::Identifier, 0, 0, "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TFormValue value = ValueOf(c.text);
        EXPECT_EQ(value.Kind, c.kind);
        EXPECT_EQ(value.Integer, c.integer);
        // An exact comparison, so the parser has to arrive at the same double as the compiler does
        // for 0.025.
        EXPECT_EQ(value.Float, c.floating);
        EXPECT_EQ(value.Text, AnsiString(c.identifier));
        EXPECT_EQ(value.Line, 2);
    }
}

// Quoted parts and # codes that touch form one string; parts that stand apart need a '+'.
TEST(FormTextParse, DecodesStringsAndJoinsThem)
{
    // A doubled quote stands for one quote. A # code is a Unicode code point, decimal or with $ in
    // hexadecimal, and is stored as UTF-8: #228 becomes the bytes C3 A4, and #128512 takes four
    // bytes. After a '+' the next part may follow several lines down, whichever line ending is
    // used.
    const struct {
        const char* text;
        // A std::string, because the result of #0 is a single zero byte, which a C string would
        // take for its end.
        std::string expected;
    } cases[] = {
        {"''", ""},
        {"'MS Sans Serif'", "MS Sans Serif"},
        {"'It''s'", "It's"},
        {"''''", "'"},
        {"'It'#39's'", "It's"},
        {"#13#10", "\r\n"},
        {"'a'#9'b'", "a\tb"},
        {"#0", std::string(1, '\0')},
        {"#$41#$7e", "A~"},
        {"#228'x'", "\xC3\xA4x"},
        {"#8364", "\xE2\x82\xAC"},
        {"#128512", "\xF0\x9F\x98\x80"},
        {"#1114111", "\xF4\x8F\xBF\xBF"},
        {"'caf\xC3\xA9'", "caf\xC3\xA9"},
        {"'tab\tkept'", "tab\tkept"},
        {"'x'+'y'", "xy"},
        {"'x' + #33 + 'y'", "x!y"},
        {"'x' +\n    'y' +   \r\n\n  #33", "xy!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TFormValue value = ValueOf(c.text);
        EXPECT_EQ(value.Kind, TFormValueKind::String);
        EXPECT_EQ(value.Text.str(), c.expected);
    }
}

// Line breaks are free inside the brackets of these kinds, and each kind may be empty.
TEST(FormTextParse, ReadsSetsListsAndBinary)
{
    EXPECT_TRUE(ValueOf("[]").Items.empty());
    EXPECT_EQ(ValueOf("[ ]").Kind, TFormValueKind::Set);
    EXPECT_EQ(ValueOf("[fsBold]").Items, std::vector<AnsiString>{"fsBold"});
    EXPECT_EQ(ValueOf("[fsBold, fsItalic,fsUnderline]").Items,
              (std::vector<AnsiString>{"fsBold", "fsItalic", "fsUnderline"}));
    EXPECT_EQ(ValueOf("[\n  akLeft,\n  akTop\n]").Items, (std::vector<AnsiString>{"akLeft", "akTop"}));

    const TFormValue empty = ValueOf("()");
    EXPECT_EQ(empty.Kind, TFormValueKind::List);
    EXPECT_TRUE(empty.Items.empty());

    // In a list, space alone separates the elements and '+' joins them, so these four quoted parts
    // make three elements, the last of them empty.
    const TFormValue strings = ValueOf("(\n    'This is a DEMO '\n    'second' +\n    ' line'\n    '')");
    EXPECT_EQ(strings.Items, (std::vector<AnsiString>{"This is a DEMO ", "second line", ""}));
    // ItemKinds runs parallel to Items and tells the string '42' from the number 42, as both are
    // held as text.
    EXPECT_EQ(strings.ItemKinds, std::vector<TFormValueKind>(3, TFormValueKind::String));

    // Numbers come out in the writer's form, so that a list and its rewrite hold the same texts.
    const TFormValue mixed = ValueOf("(1 $10 -2.50 alNone Form1.Panel 'x'\n + 'y')");
    // The '+' that joins x and y starts a new line here. That works inside a list, where the value
    // is still open; in a plain property the value would have ended with the line.
    EXPECT_EQ(mixed.Items, (std::vector<AnsiString>{"1", "16", "-2.5", "alNone", "Form1.Panel", "xy"}));
    EXPECT_EQ(mixed.ItemKinds,
              (std::vector<TFormValueKind>{TFormValueKind::Integer, TFormValueKind::Integer, TFormValueKind::Float,
                                           TFormValueKind::Identifier, TFormValueKind::Identifier,
                                           TFormValueKind::String}));

    // Digits are paired across spaces, so "1 2" is the one byte 12. The length of 5 is given
    // because the expected bytes include zeros.
    EXPECT_EQ(ValueOf("{\n  0A00ff00\n  1 2 }").Bytes, std::string("\x0A\x00\xFF\x00\x12", 5));
    EXPECT_EQ(ValueOf("{}").Kind, TFormValueKind::Binary);
    EXPECT_TRUE(ValueOf("{}").Bytes.empty());

    const TFormValue noItems = ValueOf("<>");
    EXPECT_EQ(noItems.Kind, TFormValueKind::Collection);
    EXPECT_TRUE(noItems.CollectionItems.empty());
}

// The expected numbers are lines of kSample, counted from 1 at its first object.
TEST(FormTextParse, BuildsTheTreeWithItsLines)
{
    const TFormObject form = ParseFormText(kSample);
    EXPECT_EQ(form.Name, AnsiString("frmMain"));
    EXPECT_EQ(form.ClassName, AnsiString("TfrmMain"));
    EXPECT_FALSE(form.Inherited);
    EXPECT_EQ(form.Line, 1);
    ASSERT_EQ(form.Properties.size(), 14u);
    // A dotted name stays one property name; the parser doesn't split it into an object and its
    // part.
    EXPECT_EQ(form.Properties[5].Name, AnsiString("Constraints.MinWidth"));
    EXPECT_EQ(form.Properties[5].Line, 7);
    EXPECT_EQ(form.Properties[7].Value.Integer, -11);

    ASSERT_EQ(form.Children.size(), 2u);
    const TFormObject& panel = form.Children[0];
    EXPECT_EQ(panel.Name, AnsiString("Panel3"));
    EXPECT_EQ(panel.Line, 16);
    ASSERT_EQ(panel.Children.size(), 2u);
    EXPECT_EQ(panel.Children[0].ClassName, AnsiString("TLabel"));
    EXPECT_EQ(panel.Children[0].Line, 21);

    const TFormObject& memo = panel.Children[1];
    EXPECT_EQ(memo.Line, 26);
    ASSERT_EQ(memo.Properties.size(), 2u);
    // A value that covers several lines has the line where it begins. The list opens on 27, its
    // three strings fill 28 to 30, and ReadOnly follows on 31.
    EXPECT_EQ(memo.Properties[0].Value.Line, 27);
    EXPECT_EQ(memo.Properties[0].Value.Items.size(), 3u);
    EXPECT_EQ(memo.Properties[1].Name, AnsiString("ReadOnly"));
    EXPECT_EQ(memo.Properties[1].Line, 31);

    const TFormObject& button = form.Children[1];
    EXPECT_EQ(button.Line, 34);
    ASSERT_EQ(button.Properties.size(), 5u);
    EXPECT_EQ(button.Properties[0].Value.Bytes, std::string("\x0A\0\0\0", 4));
    // Joined from two lines, 37 and 38, which is why Hint is on 39.
    EXPECT_EQ(button.Properties[1].Value.Text, AnsiString("It's joined"));
    EXPECT_EQ(button.Properties[2].Line, 39);
    EXPECT_EQ(button.Properties[3].Value.Float, 1.25);

    const TFormValue& panels = button.Properties[4].Value;
    ASSERT_EQ(panels.CollectionItems.size(), 2u);
    // An item's line is that of the word item, not that of its first property.
    EXPECT_EQ(panels.CollectionItems[0].Line, 42);
    EXPECT_EQ(panels.CollectionItems[0].Properties[0].Value.Integer, 50);
    ASSERT_EQ(panels.CollectionItems[1].Properties.size(), 2u);
    EXPECT_EQ(panels.CollectionItems[1].Properties[1].Line, 47);
}

// Keywords are accepted in any mix of cases, and a byte order mark at the start is skipped.
TEST(FormTextParse, AcceptsEveryHeadingForm)
{
    // With a single word after object, that word is the class and the name is empty, the same as
    // with nothing before the colon. The last child stands on one line, showing that headings,
    // properties and end need no line breaks between them.
    const TFormObject form = ParseFormText("\xEF\xBB\xBF"
                                           "INHERITED Form1: TForm1\n"
                                           "  Inline Frame1: TFrame1\n"
                                           "  END\n"
                                           "  object TPanel\n"
                                           "  end\n"
                                           "  object : TLabel\n"
                                           "  end\n"
                                           "  object Item: TItem Item = 1 End\n"
                                           "end");
    EXPECT_TRUE(form.Inherited);
    ASSERT_EQ(form.Children.size(), 4u);
    EXPECT_TRUE(form.Children[0].Inline);
    // The mark on the root isn't passed down to the objects inside it.
    EXPECT_FALSE(form.Children[0].Inherited);
    EXPECT_EQ(form.Children[0].Name, AnsiString("Frame1"));
    EXPECT_EQ(form.Children[1].Name, AnsiString(""));
    EXPECT_EQ(form.Children[1].ClassName, AnsiString("TPanel"));
    EXPECT_EQ(form.Children[2].Name, AnsiString(""));
    EXPECT_EQ(form.Children[2].ClassName, AnsiString("TLabel"));
    // "item" is a keyword only inside a collection.
    EXPECT_EQ(form.Children[3].Name, AnsiString("Item"));
    ASSERT_EQ(form.Children[3].Properties.size(), 1u);
    EXPECT_EQ(form.Children[3].Properties[0].Name, AnsiString("Item"));
}

// Each text breaks one rule, and both the wording and the line are compared.
TEST(FormTextParse, RejectsMalformedTextNamingTheLine)
{
    const std::string head = "object Form1: TForm1\n";
    // A value must begin on the line of its '=', so a missing one is reported there, whereas after
    // a '+' the search goes on and the error names the line of the word found instead. The numbers
    // sit just past their limits: 1114112 is one above the last code point and 55296 is the first
    // surrogate. 4294967361 is 2^32 + 65, which arithmetic in 32 bits would turn into a plain A.
    const struct {
        // Holds its own length, which the last case needs: it has a zero byte after end, and the
        // parser must see that as text and not as the finish.
        std::string text;
        const char* message;
    } cases[] = {
        {"", "Line 1: expected 'object'"},
        {"\n\n  objects A: TA\nend", "Line 3: expected 'object'"},
        {"Left = 1", "Line 1: expected 'object'"},
        {"object\nend", "Line 1: expected object name"},
        {"object A:\n  Left = 1\nend", "Line 1: expected class name after ':'"},
        {head + "  Left 5\nend", "Line 2: expected '=' after property name"},
        {head + "  Left = 5\n", "Line 3: expected 'end'"},
        {head + "  object Panel1: TPanel\n  end\n", "Line 4: expected 'end'"},
        {head + "  Left =\n  Top = 5\nend", "Line 2: expected value after '='"},
        {head + "  Left =", "Line 2: expected value after '='"},
        {head + "  Caption = 'abc\nend", "Line 2: unterminated string"},
        {head + "  Caption = 'abc", "Line 2: unterminated string"},
        {head + "  Caption = 'a' 'b'\nend", "Line 2: expected property name or 'end'"},
        {head + "  Caption = 'a'\n    + 'b'\nend", "Line 3: expected property name or 'end'"},
        {head + "  Caption = 'a' +\nend", "Line 3: expected string after '+'"},
        {head + "  Caption = 'a' + 5\nend", "Line 2: expected string after '+'"},
        {head + "  Caption = #\nend", "Line 2: expected character code after '#'"},
        {head + "  Caption = #1114112\nend", "Line 2: character code out of range"},
        {head + "  Caption = #55296\nend", "Line 2: character code out of range"},
        {head + "  Caption = #4294967361\nend", "Line 2: character code out of range"},
        {head + "  Caption = 'caf\xE9'\nend", "Line 2: string is not valid UTF-8"},
        {head + "  Caption = '\xED\xA0\x80'\nend", "Line 2: string is not valid UTF-8"},
        {head + "  Left = %5\nend", "Line 2: invalid character '%'"},
        {head + "  Left = 5%\nend", "Line 2: invalid character '%'"},
        {head + "  Left = 5\n  \x01\nend", "Line 3: invalid character #1"},
        {head + "  Left = )\nend", "Line 2: expected value"},
        {head + "  Left = -x\nend", "Line 2: expected number"},
        {head + "  Left = 12px\nend", "Line 2: invalid number"},
        {head + "  Left = 1.x\nend", "Line 2: invalid number"},
        {head + "  Left = 1E\nend", "Line 2: invalid number"},
        {head + "  Left = $\nend", "Line 2: expected hexadecimal digit after '$'"},
        {head + "  Left = 9223372036854775808\nend", "Line 2: number out of range"},
        {head + "  Left = -9223372036854775809\nend", "Line 2: number out of range"},
        {head + "  Left = $10000000000000000\nend", "Line 2: number out of range"},
        {head + "  Left = 1E999\nend", "Line 2: number out of range"},
        {head + "  5 = 1\nend", "Line 2: expected property name or 'end'"},
        {head + "  Font. = 1\nend", "Line 2: expected identifier after '.'"},
        {head + "  Font.Style = [fsBold,]\nend", "Line 2: expected identifier in set"},
        {head + "  Font.Style = [fsBold fsItalic]\nend", "Line 2: expected ',' or ']'"},
        {head + "  Font.Style = [fsBold\nend", "Line 3: expected ',' or ']'"},
        {head + "  Lines.Strings = (\n    'a'\n  ReadOnly = True\nend", "Line 4: expected ')'"},
        {head + "  Lines.Strings = (", "Line 2: expected ')'"},
        {head + "  Glyph.Data = {\n    0A0}\nend", "Line 3: odd number of hexadecimal digits"},
        {head + "  Glyph.Data = { 0G }\nend", "Line 2: expected hexadecimal digit or '}'"},
        {head + "  Glyph.Data = {\n 0A", "Line 3: expected hexadecimal digit or '}'"},
        {head + "  Panels = < x >\nend", "Line 2: expected 'item' or '>'"},
        {head + "  Panels = <\n    item\n      object A: TA\n      end\n    end>\nend",
         "Line 4: expected property name or 'end'"},
        {head + "end\nx", "Line 3: expected end of text"},
        {head + "end\n\nobject B: TB\nend", "Line 4: expected end of text"},
        {head + "end" + std::string(1, '\0'), "Line 2: expected end of text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW_MESSAGE(ParseFormText(c.text), EReadError, c.message);
    }
}

// At most 256 levels are allowed, the root being the first, so the depth stays bounded however
// long the text is.
TEST(FormTextParse, CapsTheNesting)
{
    const auto nested = [](int levels) {
        std::string text;
        for (int level = 0; level < levels; ++level)
            text += "object A: TA\n";
        for (int level = 0; level < levels; ++level)
            text += "end\n";
        return text;
    };
    EXPECT_NO_THROW(ParseFormText(nested(256)));
    EXPECT_THROW_MESSAGE(ParseFormText(nested(257)), EReadError, "Line 257: objects nested too deeply");
    // The same line as for 257 levels: parsing stops at the first heading too deep, whatever
    // follows it.
    EXPECT_THROW_MESSAGE(ParseFormText(nested(100000)), EReadError, "Line 257: objects nested too deeply");

    std::string collections = "object A: TA\n";
    for (int level = 0; level < 1000; ++level)
        collections += "P = <item\n";
    EXPECT_THROW_MESSAGE(ParseFormText(collections), EReadError, "Line 257: objects nested too deeply");
}

// Input of any length or content has to end in a tree or in EReadError, and in no other exception.
TEST(FormTextParse, HostileTextRaisesReadErrorOnly)
{
    const std::string head = "object Form1: TForm1\n  Value = ";
    EXPECT_THROW_MESSAGE(ParseFormText(head + std::string(100000, '9') + "\nend"), EReadError,
                         "Line 2: number out of range");
    // A list cannot hold another list, so the second bracket is refused at once and the other
    // brackets open nothing.
    EXPECT_THROW_MESSAGE(ParseFormText(head + "(" + std::string(100000, '(')), EReadError, "Line 2: expected ')'");

    // Every prefix stops the parser in a different state at the end of the text.
    const std::string sample = kSample;
    // Stops one short of the full length, since the whole sample is valid.
    for (std::size_t length = 0; length < sample.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(ParseFormText(sample.substr(0, length)), EReadError);
    }

    // Whatever random damage still reads must write and read back the same.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    // Characters that open, close or join something in the format. Swapped into the sample, they
    // upset its structure far more often than random bytes would.
    const std::string_view structural = "'#+({[<>]})\n $";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // A third of the rounds use up to 255 random bytes. The others damage the sample in 1 to 4
        // places, with any byte in odd rounds and a structural character in even ones: round 7
        // makes 4 changes with any byte, round 4 makes one structural change.
        if (round % 3 == 0) {
            text.resize(static_cast<std::size_t>(byte(random)));
            for (char& c : text)
                c = static_cast<char>(byte(random));
        } else {
            text = sample;
            std::uniform_int_distribution<std::size_t> position(0, text.size() - 1);
            for (int change = 0; change < 1 + round % 4; ++change)
                text[position(random)] = round % 2 ? static_cast<char>(byte(random))
                                           : structural[static_cast<std::size_t>(byte(random)) % structural.size()];
        }
        SCOPED_TRACE(round);
        // A refused text is a normal outcome here. An exception not derived from EReadError isn't
        // caught and fails the test.
        try {
            const TFormObject tree = ParseFormText(text);
            EXPECT_EQ(ParseFormText(WriteFormText(tree).view()), tree);
        } catch (const EReadError&) {
        }
    }
}

// Compares the whole output character by character, so a change in spacing, quoting or line breaks
// shows here first.
TEST(FormTextWrite, WritesTheLibraryLayout)
{
    TFormObject form;
    form.Name = "Form1";
    form.ClassName = "TForm1";
    TFormValue width = MakeValue(TFormValueKind::Integer);
    width.Integer = -800;
    // A whole number held as a float has to be written 100.0; as plain 100 it would read back as
    // an Integer.
    TFormValue scale = MakeValue(TFormValueKind::Float);
    scale.Float = 100;
    TFormValue style = MakeValue(TFormValueKind::Set);
    style.Items = {"fsBold", "fsItalic"};
    TFormValue lines = MakeValue(TFormValueKind::List);
    lines.Items = {"a", "42"};
    // The kinds decide the quoting: a is written in quotes and 42 without.
    lines.ItemKinds = {TFormValueKind::String, TFormValueKind::Integer};
    TFormValue glyph = MakeValue(TFormValueKind::Binary);
    glyph.Bytes = std::string("\x0A\xFF", 2);
    TFormValue panels = MakeValue(TFormValueKind::Collection);
    // The second item stays empty, to show that it still gets its item and end.
    panels.CollectionItems.resize(2);
    panels.CollectionItems[0].Properties.push_back(Property("Text", StringValue("x")));
    // The tab and the letter outside ASCII leave the quotes as #9 and #228, and the quotes around
    // q are doubled. The two bytes C3 A4 give one code, as codes stand for characters and not for
    // bytes.
    form.Properties = {Property("Caption", StringValue("Tab\there 'q' \xC3\xA4")),
                       Property("Width", width),
                       Property("Scale", scale),
                       Property("Font.Style", style),
                       Property("Font.Name", StringValue("")),
                       Property("Lines.Strings", lines),
                       Property("Glyph.Data", glyph),
                       Property("Panels", panels)};
    TFormObject panel;
    // No name is set, so the heading is expected without a colon.
    panel.ClassName = "TPanel";
    panel.Inherited = true;
    TFormValue align = MakeValue(TFormValueKind::Identifier);
    align.Text = "alTop";
    panel.Properties.push_back(Property("Align", align));
    form.Children.push_back(panel);

    EXPECT_EQ(WriteFormText(form).str(),
              "object Form1: TForm1\n"
              "  Caption = 'Tab'#9'here ''q'' '#228\n"
              "  Width = -800\n"
              "  Scale = 100.0\n"
              "  Font.Style = [fsBold, fsItalic]\n"
              "  Font.Name = ''\n"
              "  Lines.Strings = (\n"
              "    'a'\n"
              "    42)\n"
              "  Glyph.Data = {\n"
              "    0AFF}\n"
              "  Panels = <\n"
              "    item\n"
              "      Text = 'x'\n"
              "    end\n"
              "    item\n"
              "    end>\n"
              "  inherited TPanel\n"
              "    Align = alTop\n"
              "  end\n"
              "end\n");
}

// Goes round from both sides: tree to text to tree, and text to tree to text.
TEST(FormTextWrite, ReadsBackWhatItWrote)
{
    const TFormObject sample = ParseFormText(kSample);
    const AnsiString written = WriteFormText(sample);
    EXPECT_EQ(ParseFormText(written.view()), sample);
    EXPECT_EQ(WriteFormText(ParseFormText(written.view())), written);

    std::string everyCode;
    // Codes at the edges of the ranges a writer has to tell apart: control characters, the quote
    // at 39, the end of ASCII at 127 and the last code point. The parser turns each into UTF-8, so
    // the test needs no encoder of its own.
    for (char32_t code : {0u, 1u, 9u, 10u, 13u, 31u, 32u, 39u, 126u, 127u, 128u, 255u, 0x20ACu, 0x10FFFFu}) {
        TFormValue one = ValueOf("#" + std::to_string(static_cast<unsigned long>(code)));
        everyCode += one.Text.str();
    }
    // The long texts are there for the line breaking. They place quotes that get doubled,
    // characters written as codes and three-byte characters along the line, and a cut through the
    // middle of one would read back as something else.
    const std::string texts[] = {
        "",
        "'",
        "''",
        everyCode,
        std::string(200, 'x'),
        std::string(63, 'x') + "'" + std::string(70, '\''),
        std::string(100, '\n'),
        std::string(40, 'x') + "\xE2\x82\xAC\xE2\x82\xAC" + std::string(40, 'y'),
    };
    // These need enough digits to come back as the same double: 0.1 has no exact binary form,
    // 5e-324 is the smallest positive double, and the last is beyond the range where each whole
    // number can be held.
    const double floats[] = {0.1, -1.25, 1e300, 5e-324, 100, 123456789012345678.0};
    TFormObject form;
    form.Name = "Form1";
    form.ClassName = "TForm1";
    TFormValue list = MakeValue(TFormValueKind::List);
    for (const std::string& text : texts) {
        // Each text is used both as a property and as a list element. The repeated Caption is no
        // mistake: the tree keeps properties in order, and a name may occur more than once.
        form.Properties.push_back(Property("Caption", StringValue(text)));
        list.Items.emplace_back(text);
        list.ItemKinds.push_back(TFormValueKind::String);
    }
    for (double number : floats) {
        TFormValue value = MakeValue(TFormValueKind::Float);
        value.Float = number;
        form.Properties.push_back(Property("Scale", value));
    }
    form.Properties.push_back(Property("Lines.Strings", list));
    TFormValue binary = MakeValue(TFormValueKind::Binary);
    // Keeps just the low byte of each product: index 37 gives 259, stored as 3. That makes 100
    // different bytes, zero among them, enough to fill more than a short line.
    for (int index = 0; index < 100; ++index)
        binary.Bytes += static_cast<char>(index * 7);
    form.Properties.push_back(Property("Glyph.Data", binary));

    const AnsiString text = WriteFormText(form);
    // Long strings are broken into lines.
    EXPECT_NE(text.str().find("' +\n"), std::string::npos);
    EXPECT_EQ(ParseFormText(text.view()), form);
}

// The writer raises EConvertError instead of giving out a text that would not read back.
TEST(FormTextWrite, RefusesWhatTheFormatCannotHold)
{
    TFormObject form;
    form.ClassName = "TForm1";
    TFormValue value = MakeValue(TFormValueKind::Float);
    value.Float = std::numeric_limits<double>::quiet_NaN();
    form.Properties.push_back(Property("Scale", value));
    EXPECT_THROW_MESSAGE(WriteFormText(form), EConvertError, "Cannot write a float that is not finite");

    // Replaces the first property instead of adding one, as the NaN would otherwise be refused
    // again. E9 opens a three-byte character here, but nothing follows it.
    form.Properties[0] = Property("Caption", StringValue("caf\xE9"));
    EXPECT_THROW_MESSAGE(WriteFormText(form), EConvertError, "Cannot write a string that is not UTF-8");
}

// The round trips above depend on this: a parsed tree has line numbers and one built by hand has
// none, yet the two must be equal.
TEST(FormTextCompare, IgnoresLinesAndFieldsOfOtherKinds)
{
    TFormValue left = StringValue("a");
    TFormValue right = StringValue("a");
    left.Line = 3;
    // Integer means nothing in a String value, so setting it must not make the two differ.
    right.Integer = 5;
    EXPECT_EQ(left, right);
    right.Text = "b";
    EXPECT_NE(left, right);
    // Has the same text as left, so only the kind can tell them apart.
    TFormValue identifier = MakeValue(TFormValueKind::Identifier);
    identifier.Text = "a";
    EXPECT_NE(left, identifier);
}

}
