// Reads form text into the tree of objects, properties and values that FormText.h describes.

#include "FormText.h"

#include "Classes.h"
#include "FormTextEncoding.h"

#include <charconv>
#include <climits>
#include <utility>

namespace {

using Formtext::FormatFloat;
using Formtext::IsUtf8;

// Deep enough for any real layout, shallow enough that the parser's recursion stays far from the
// end of the stack on hostile text.
constexpr int kMaximumDepth = 256;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsIdentifierCharacter(char c)
{
    return IsLetter(c) || IsDigit(c);
}

// Gives -1 for the '\0' that Peek returns at the end too, which is what stops the digit loops
// there. 'b' gives 98 - 97 + 10 = 11.
int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Characters that some token of the format may hold or start with; any other character outside a
// string is reported as itself rather than as a missing token.
bool IsFormatCharacter(char c)
{
    if (IsIdentifierCharacter(c))
        return true;
    switch (c) {
    case ' ': case '\t': case '\r': case '\n':
    case '\'': case '#': case '+': case '-': case '$': case '.': case ':': case '=': case ',':
    case '(': case ')': case '[': case ']': case '{': case '}': case '<': case '>':
        return true;
    default:
        return false;
    }
}

// Only word is lowered, so keyword has to be passed in lower case: "END" matches "end", but no
// word would match "End".
bool SameWord(std::string_view word, std::string_view keyword)
{
    if (word.size() != keyword.size())
        return false;
    for (std::size_t index = 0; index < word.size(); ++index) {
        char c = word[index];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != keyword[index])
            return false;
    }
    return true;
}

bool IsObjectKeyword(std::string_view word)
{
    return SameWord(word, "object") || SameWord(word, "inherited") || SameWord(word, "inline");
}

// Takes codes up to 0x10FFFF outside the surrogate range, which ReadCharacterCode checks before
// the call. Code 233 (0xE9) becomes C3 A9: 233 >> 6 is 3, put into 0xC0, and the low six bits,
// 0x29, go into 0x80.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Recursive descent in one pass over a single cursor, position_, with line_ kept beside it for
// messages. The readers of bracketed values start on the opening bracket and leave the cursor just
// past the closing one. The first fault throws EReadError, so no method has to cope with a
// half-read value.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text)
    {
        // A byte order mark is skipped only here at the start; later in the text, outside a
        // string, its first byte would be reported as an invalid character.
        if (text_.starts_with("\xEF\xBB\xBF"))
            position_ = 3;
    }

    TFormObject ParseDocument()
    {
        SkipSpace();
        if (!IsObjectKeyword(PeekWord()))
            Fail("expected 'object'");
        // Depth counts from 1 for the root, so 256 nested levels pass and the 257th is refused.
        TFormObject root = ParseObject(1);
        SkipSpace();
        if (!AtEnd())
            FailAt(line_, "expected end of text");
        return root;
    }

private:
    bool AtEnd() const { return position_ >= text_.size(); }
    // The '\0' at the end equals none of the characters the parser looks for, so a caller can test
    // Peek without asking AtEnd first. A real zero byte looks the same, which is why Fail does
    // ask.
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

    [[noreturn]] void FailAt(int line, std::string_view message) const
    {
        throw EReadError("Line " + std::to_string(line) + ": " + std::string(message));
    }

    // A character that belongs to no token says more about the fault than the token that was
    // expected in its place.
    [[noreturn]] void Fail(std::string_view expected) const
    {
        if (!AtEnd() && !IsFormatCharacter(Peek())) {
            const char c = Peek();
            const auto byte = static_cast<unsigned char>(c);
            if (byte > 32 && byte < 127)
                FailAt(line_, std::string("invalid character '") + c + "'");
            FailAt(line_, "invalid character #" + std::to_string(byte));
        }
        FailAt(line_, expected);
    }

    void SkipSpace()
    {
        // Line breaks are counted nowhere else, so a method that stepped over '\n' by itself would
        // put the later line numbers off. Only '\n' counts, which makes "\r\n" one line.
        while (!AtEnd()) {
            const char c = text_[position_];
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++position_;
        }
    }

    void SkipBlanks()
    {
        while (Peek() == ' ' || Peek() == '\t')
            ++position_;
    }

    std::string_view PeekWord() const
    {
        if (!IsLetter(Peek()))
            return {};
        std::size_t end = position_ + 1;
        while (end < text_.size() && IsIdentifierCharacter(text_[end]))
            ++end;
        return text_.substr(position_, end - position_);
    }

    std::string_view ReadWord()
    {
        const std::string_view word = PeekWord();
        position_ += word.size();
        return word;
    }

    // The caller has seen the word's first letter.
    std::string ReadDottedName(std::string_view firstWord)
    {
        std::string name(firstWord);
        // No space is let in around the points: Font.Name is one name, while a space after the
        // point fails, since each part must start with a letter.
        while (Peek() == '.') {
            ++position_;
            if (!IsLetter(Peek()))
                Fail("expected identifier after '.'");
            name += '.';
            name += ReadWord();
        }
        return name;
    }

    TFormObject ParseObject(int depth)
    {
        TFormObject object;
        object.Line = line_;
        const std::string_view keyword = ReadWord();
        // Checked before ParseBody, the one way down to a deeper object, so the recursion ends
        // here.
        if (depth > kMaximumDepth)
            FailAt(object.Line, "objects nested too deeply");
        object.Inherited = SameWord(keyword, "inherited");
        object.Inline = SameWord(keyword, "inline");

        // The heading is one line, so that a missing class name is not taken from the next one.
        SkipBlanks();
        if (Peek() != ':') {
            if (!IsLetter(Peek()))
                Fail("expected object name");
            object.Name = ReadWord();
            SkipBlanks();
        }
        if (Peek() == ':') {
            ++position_;
            SkipBlanks();
            if (!IsLetter(Peek()))
                Fail("expected class name after ':'");
            object.ClassName = ReadWord();
        } else {
            // The old form names only the class.
            object.ClassName = std::move(object.Name);
            // A moved-from string may hold anything, so the name is emptied by hand; WriteFormText
            // tells a nameless object by it.
            object.Name = AnsiString();
        }
        ParseBody(object, true, depth);
        return object;
    }

    // Properties and, where allowed, child objects, up to and including "end".
    void ParseBody(TFormObject& object, bool allowChildren, int depth)
    {
        for (;;) {
            SkipSpace();
            if (AtEnd())
                Fail("expected 'end'");
            if (!IsLetter(Peek()))
                Fail("expected property name or 'end'");
            // The start is kept because a keyword can only be told from a property name after the
            // whole word is read; a child object then needs the cursor back on its keyword.
            const std::size_t start = position_;
            const int line = line_;
            const std::string_view word = ReadWord();
            // A point after the word makes it a property name whatever it spells, so End.Width = 5
            // is a property and does not close the object.
            if (Peek() != '.') {
                if (SameWord(word, "end"))
                    return;
                if (IsObjectKeyword(word)) {
                    if (!allowChildren)
                        FailAt(line, "expected property name or 'end'");
                    position_ = start;
                    object.Children.push_back(ParseObject(depth + 1));
                    continue;
                }
            }

            TFormProperty property;
            property.Line = line;
            property.Name = ReadDottedName(word);
            SkipSpace();
            if (Peek() != '=')
                Fail("expected '=' after property name");
            const int equalsLine = line_;
            ++position_;
            // Outside brackets a value starts on the line of its '='; otherwise a forgotten value
            // would silently take the next line's name or "end".
            SkipSpace();
            if (AtEnd() || line_ != equalsLine)
                FailAt(equalsLine, "expected value after '='");
            property.Value = ParseValue(depth);
            object.Properties.push_back(std::move(property));
        }
    }

    // The first character alone settles which reader runs. ReadNumber is the one that sets Kind
    // itself, since only the end of the digits tells an Integer from a Float.
    TFormValue ParseValue(int depth)
    {
        TFormValue value;
        value.Line = line_;
        const char c = Peek();
        if (c == '\'' || c == '#') {
            value.Kind = TFormValueKind::String;
            value.Text = ReadString(false);
        } else if (IsDigit(c) || c == '$' || c == '-' || c == '+') {
            ReadNumber(value);
        } else if (IsLetter(c)) {
            value.Kind = TFormValueKind::Identifier;
            value.Text = ReadDottedName(ReadWord());
        } else if (c == '[') {
            value.Kind = TFormValueKind::Set;
            ReadSet(value);
        } else if (c == '(') {
            value.Kind = TFormValueKind::List;
            ReadList(value);
        } else if (c == '{') {
            value.Kind = TFormValueKind::Binary;
            ReadBinary(value);
        } else if (c == '<') {
            value.Kind = TFormValueKind::Collection;
            ReadCollection(value, depth);
        } else {
            Fail("expected value");
        }
        return value;
    }

    // Quoted runs and '#' codes, joined where they touch and across '+'. Inside brackets the '+'
    // may also start the next line.
    std::string ReadString(bool insideBrackets)
    {
        const int startLine = line_;
        std::string text;
        for (;;) {
            for (;;) {
                if (Peek() == '\'') {
                    ++position_;
                    for (;;) {
                        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                            FailAt(line_, "unterminated string");
                        const char c = text_[position_++];
                        // A quote inside a run is written twice: 'It''s' gives It's. A single
                        // quote ends the run, and another run or '#' code may touch it, as in
                        // 'a'#9'b'.
                        if (c != '\'') {
                            text += c;
                        } else if (Peek() == '\'') {
                            text += '\'';
                            ++position_;
                        } else {
                            break;
                        }
                    }
                } else if (Peek() == '#') {
                    ++position_;
                    text += ReadCharacterCode();
                } else {
                    break;
                }
            }

            // Looks ahead for '+' past the space. When there is none, both fields go back; leaving
            // line_ as it is would count the same line breaks again in the caller's SkipSpace.
            const std::size_t savedPosition = position_;
            const int savedLine = line_;
            if (insideBrackets)
                SkipSpace();
            else
                SkipBlanks();
            if (Peek() != '+') {
                position_ = savedPosition;
                line_ = savedLine;
                break;
            }
            ++position_;
            SkipSpace();
            if (Peek() != '\'' && Peek() != '#')
                Fail("expected string after '+'");
        }
        // Checked on the joined text, because the bytes of one character may come from two quoted
        // runs that are valid only together.
        if (!IsUtf8(text))
            FailAt(startLine, "string is not valid UTF-8");
        return text;
    }

    // After the '#': decimal digits, or hexadecimal ones after '$'.
    std::string ReadCharacterCode()
    {
        const bool hexadecimal = Peek() == '$';
        if (hexadecimal)
            ++position_;
        const int base = hexadecimal ? 16 : 10;
        char32_t code = 0;
        bool anyDigit = false;
        for (;;) {
            const int digit = hexadecimal ? HexDigitValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
            if (digit < 0)
                break;
            // Saturating keeps a long run of digits from wrapping back into range.
            code = code > 0x10FFFF ? code : code * base + static_cast<char32_t>(digit);
            anyDigit = true;
            ++position_;
        }
        if (!anyDigit)
            Fail("expected character code after '#'");
        // Surrogates are refused one by one, so a character above 0xFFFF has to come as a single
        // code: #128512 is read, the pair #55357#56832 is not.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            FailAt(line_, "character code out of range");
        std::string encoded;
        AppendUtf8(encoded, code);
        return encoded;
    }

    // Expects value.Line to be set, as range errors quote it. Decimal text is scanned to its end
    // first, to learn whether it is a float, and only then converted.
    void ReadNumber(TFormValue& value)
    {
        const std::size_t start = position_;
        bool negative = false;
        // A digit must follow the sign, so -$FF is refused: hexadecimal takes no sign.
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++position_;
            if (!IsDigit(Peek()))
                Fail("expected number");
        }

        if (Peek() == '$') {
            ++position_;
            unsigned long long bits = 0;
            bool anyDigit = false;
            bool overflow = false;
            for (int digit = HexDigitValue(Peek()); digit >= 0; digit = HexDigitValue(Peek())) {
                // The shift would push bits out once one of the top four is set. Sixteen F digits
                // still fit, a seventeenth does not, and leading zeros cost nothing.
                overflow = overflow || bits > (ULLONG_MAX >> 4);
                bits = (bits << 4) | static_cast<unsigned>(digit);
                anyDigit = true;
                ++position_;
            }
            if (!anyDigit)
                Fail("expected hexadecimal digit after '$'");
            EndNumber();
            if (overflow)
                FailAt(value.Line, "number out of range");
            // Hexadecimal is a bit pattern, as the library writes colours and flags.
            value.Kind = TFormValueKind::Integer;
            // $FFFFFFFFFFFFFFFF comes out as -1, and WriteFormText then writes it in decimal.
            value.Integer = static_cast<long long>(bits);
            return;
        }

        const std::size_t digitsStart = position_;
        while (IsDigit(Peek()))
            ++position_;
        const std::size_t digitsEnd = position_;
        bool isFloat = false;
        // The point belongs to the number only with a digit after it. In "5." it is left for
        // EndNumber, which refuses it.
        if (Peek() == '.' && position_ + 1 < text_.size() && IsDigit(text_[position_ + 1])) {
            isFloat = true;
            ++position_;
            while (IsDigit(Peek()))
                ++position_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            isFloat = true;
            ++position_;
            if (Peek() == '-' || Peek() == '+')
                ++position_;
            if (!IsDigit(Peek()))
                Fail("invalid number");
            while (IsDigit(Peek()))
                ++position_;
        }
        EndNumber();

        if (isFloat) {
            // from_chars takes no '+' and ignores the locale, as the format's '.' needs.
            const std::size_t from = text_[start] == '+' ? start + 1 : start;
            double number = 0;
            const auto result = std::from_chars(text_.data() + from, text_.data() + position_, number);
            if (result.ec != std::errc())
                FailAt(value.Line, "number out of range");
            value.Kind = TFormValueKind::Float;
            value.Float = number;
            return;
        }

        const unsigned long long limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
        unsigned long long magnitude = 0;
        for (std::size_t index = digitsStart; index < digitsEnd; ++index) {
            const auto digit = static_cast<unsigned long long>(text_[index] - '0');
            // Tests before multiplying, so nothing wraps. For 9223372036854775808 the last step
            // has magnitude 922337203685477580 and digit 8: the positive limit gives
            // (9223372036854775807 - 8) / 10 = 922337203685477579 and the number is refused, while
            // the negative limit gives 922337203685477580 and lets it through.
            if (magnitude > (limit - digit) / 10)
                FailAt(value.Line, "number out of range");
            magnitude = magnitude * 10 + digit;
        }
        value.Kind = TFormValueKind::Integer;
        // Negated as unsigned, because 2^63 has no positive long long to negate.
        value.Integer = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
    }

    // A number runs into no letter, digit or point: "12px" is a fault, not 12 and a name.
    void EndNumber()
    {
        if (IsIdentifierCharacter(Peek()) || Peek() == '.')
            Fail("invalid number");
    }

    void ReadSet(TFormValue& value)
    {
        ++position_;
        SkipSpace();
        // The empty set is settled before the loop, which wants an identifier first each time
        // round; a comma right before ']' therefore fails.
        if (Peek() == ']') {
            ++position_;
            return;
        }
        for (;;) {
            SkipSpace();
            if (!IsLetter(Peek()))
                Fail("expected identifier in set");
            value.Items.emplace_back(ReadWord());
            SkipSpace();
            if (Peek() == ']') {
                ++position_;
                return;
            }
            if (Peek() != ',')
                Fail("expected ',' or ']'");
            ++position_;
        }
    }

    // Items and ItemKinds grow together, one kind for each item, and the writer relies on the
    // shared index to know what to quote. Items follow each other without commas; a comma ends in
    // the "expected ')'" error.
    void ReadList(TFormValue& value)
    {
        ++position_;
        for (;;) {
            SkipSpace();
            const char c = Peek();
            if (c == ')') {
                ++position_;
                return;
            }
            if (c == '\'' || c == '#') {
                value.Items.emplace_back(ReadString(true));
                value.ItemKinds.push_back(TFormValueKind::String);
            } else if (IsDigit(c) || c == '$' || c == '-' || c == '+') {
                TFormValue number;
                number.Line = line_;
                ReadNumber(number);
                // Numbers are kept as text in plain decimal: $FF is stored as "255". The kind
                // beside it is what keeps it apart from the string '255'.
                value.Items.emplace_back(number.Kind == TFormValueKind::Integer ? std::to_string(number.Integer)
                                                                                : FormatFloat(number.Float));
                value.ItemKinds.push_back(number.Kind);
            } else if (IsLetter(c)) {
                value.Items.emplace_back(ReadDottedName(ReadWord()));
                value.ItemKinds.push_back(TFormValueKind::Identifier);
            } else {
                Fail("expected ')'");
            }
        }
    }

    // high holds the first digit of a pair and is -1 between pairs. Space is skipped before each
    // digit, so a pair may be split over two lines: 4 and then 1 still make 4 * 16 + 1 = 65.
    void ReadBinary(TFormValue& value)
    {
        ++position_;
        int high = -1;
        for (;;) {
            SkipSpace();
            if (Peek() == '}')
                break;
            const int digit = HexDigitValue(Peek());
            if (digit < 0)
                Fail("expected hexadecimal digit or '}'");
            ++position_;
            if (high < 0) {
                high = digit;
            } else {
                value.Bytes += static_cast<char>(high * 16 + digit);
                high = -1;
            }
        }
        if (high >= 0)
            FailAt(line_, "odd number of hexadecimal digits");
        ++position_;
    }

    void ReadCollection(TFormValue& value, int depth)
    {
        ++position_;
        for (;;) {
            SkipSpace();
            if (Peek() == '>') {
                ++position_;
                return;
            }
            const int line = line_;
            // "item" is a keyword only here; elsewhere it is an ordinary name. It is peeked at
            // first so that Fail still sees the offending character.
            if (!SameWord(PeekWord(), "item"))
                Fail("expected 'item' or '>'");
            ReadWord();
            // An item counts as a level like an object, because a collection inside an item comes
            // back here through ParseBody and ParseValue.
            if (depth + 1 > kMaximumDepth)
                FailAt(line, "objects nested too deeply");
            TFormObject item;
            item.Line = line;
            ParseBody(item, false, depth + 1);
            value.CollectionItems.push_back(std::move(item));
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

}

// Either the whole tree comes back or EReadError is thrown; what was read before the fault is
// dropped.
TFormObject ParseFormText(std::string_view text)
{
    return Parser(text).ParseDocument();
}
