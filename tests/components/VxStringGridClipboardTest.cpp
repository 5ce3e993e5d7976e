// Copy and paste of grid blocks through a clipboard held in memory: both copied forms, exactly,
// and where pasted text goes, what it leaves alone and what it repaints.

#include "VxGridClipboard.h"
#include "VxStringGrid.h"

#include "Clipbrd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Takes both forms in one call but hands back only the text, so a test can prepare a paste by
// setting text alone.
class TMemoryClipboard : public TClipboard {
public:
    void SetTextAndHtml(const AnsiString& Text, const AnsiString& Html) override
    {
        text = Text;
        html = Html;
    }
    AnsiString AsText() const override { return text; }

    AnsiString text;
    AnsiString html;
};

// Notes the areas the grid asks its window to repaint.
class TAreaNoting : public TGridWindow {
public:
    // Kept as given and in order, since Repainted asks only whether some area meets a cell.
    void InvalidateArea(const TRect& Area) override { areas.push_back(Area); }
    void ScrollArea(const TRect&, int, int) override {}
    void ModelChanged() override {}

    std::vector<TRect> areas;
};

using TCell = std::pair<int, int>;
using TTexts = std::map<TCell, std::string>;

// A 5 x 4 grid with one fixed column and row, in 400 x 200 pixels so that every cell shows, and
// a clipboard in memory in the desktop's place.
class ClipboardGrid {
public:
    ClipboardGrid()
    {
        // The clipboard is set for the whole program, not for this grid, so the destructor has to
        // take it back.
        SetClipboard(&clipboard);
        grid.SetBounds(0, 0, 400, 200);
        grid.SetColCount(5);
        grid.SetRowCount(4);
        // Set last, so sizing the new grid leaves no areas behind.
        grid.SetWindow(&window);
    }
    ~ClipboardGrid()
    {
        // Both pointers are withdrawn while the window and the clipboard still exist; otherwise
        // the program would keep a pointer to a destroyed clipboard.
        grid.SetWindow(nullptr);
        SetClipboard(nullptr);
    }

    TVXGridCellDefinition* Define(int col, int row)
    {
        // Held by unique_ptr so that the address given to the grid stays the same when the vector
        // grows.
        definitions_.push_back(std::make_unique<TVXGridCellDefinition>());
        grid.AssignCellDefinition(col, row, definitions_.back().get());
        return definitions_.back().get();
    }

    TTexts Texts() const
    {
        // Leaves empty cells out, so a cell pasted with an empty text looks the same as one that
        // was not touched.
        TTexts texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col)
                if (!grid.Cells(col, row).IsEmpty())
                    texts[{col, row}] = grid.Cells(col, row).str();
        return texts;
    }

    // The cells that meet an area the grid invalidated, in order.
    std::vector<TCell> Repainted() const
    {
        std::vector<TCell> cells;
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int col = 0; col < grid.ColCount(); ++col) {
                const TRect cell = grid.CellRect(col, row);
                // The comparisons are strict: an area that ends where the cell begins, its Right
                // equal to the cell's Left, does not meet it. Without that, the neighbours of a
                // pasted block would count as repainted.
                const bool met = std::any_of(window.areas.begin(), window.areas.end(), [&](const TRect& area) {
                    return area.Left < cell.Right && cell.Left < area.Right && area.Top < cell.Bottom &&
                           cell.Top < area.Bottom;
                });
                if (met)
                    cells.emplace_back(col, row);
            }
        }
        // Collected row by row, but compared with a list sorted by column and then row.
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    // Declared before the grid, as is the window, so both outlive it.
    TMemoryClipboard clipboard;
    TAreaNoting window;
    VEvEvozevUduv grid{nullptr};

private:
    std::vector<std::unique_ptr<TVXGridCellDefinition>> definitions_;
};

class GridClipboard : public ::testing::Test, protected ClipboardGrid {};

TEST_F(GridClipboard, CtrlCCopiesTheSelectionAsTextAndAsATableWithEachCellsLook)
{
    TVXGridCellDefinition* number = Define(1, 1);
    number->DefaultColor = clYellow;
    number->DefaultText->SetColor(clNavy);
    number->DefaultText->SetStyle(TFontStyles{fsBold});
    number->DefaultText->SetName("Arial");
    number->DefaultText->SetSize(10);
    // "125" is a number, and -1 leaves its alignment to Align, whose 1 comes out as right.
    // AlignText is 0, so using the text setting by mistake would show as left.
    number->AlignNumber = -1;
    number->Align = 1;
    number->AlignText = 0;
    number->LeftAlignSpacing = 5;
    number->RightAlignSpacing = 7;
    grid.SetCells(1, 1, "125");

    TVXGridCellDefinition* disabled = Define(2, 1);
    disabled->Disable = 1;
    disabled->DefaultColor = clSilver;
    disabled->DefaultText->SetStyle(TFontStyles{fsItalic, fsUnderline, fsStrikeOut});
    // "off" is not a number, so these two text settings apply: 2 comes out as center and 0 as top.
    disabled->AlignText = 2;
    disabled->AlignVText = 0;
    // A negative spacing is written as 0px, while the right side keeps its default of 2.
    disabled->LeftAlignSpacing = -3;
    // The selected, fixed and focused looks are not the default state's, so none is copied.
    disabled->SelectedColor = clRed;
    disabled->FocusedText->SetColor(clRed);
    grid.SetCells(2, 1, "off");

    // The sign still makes a number, so with the default definition "-7" goes right, while the
    // text beside it goes left.
    grid.SetCells(1, 2, "-7");
    grid.SetCells(2, 2, "Tom & <Jerry> \"'s");
    grid.SetCells(3, 2, "outside the selection");
    // Columns 1 to 2, rows 1 to 2, which leaves out the text at (3, 2).
    grid.SetSelection(TGridRect{1, 1, 2, 2});

    unsigned short key = 'C';
    grid.KeyDown(key, TShiftState{ssCtrl});

    // The key is passed by reference, and 0 marks it as handled.
    EXPECT_EQ(key, 0);
    // The quotes in the last text stay as they are, because the field neither starts with one nor
    // holds a tab or a line break.
    EXPECT_EQ(clipboard.text.str(), "125\toff\n-7\tTom & <Jerry> \"'s");
    // The default definition's font, as cells without a definition are painted.
    const std::string plain = "font-family:&#39;MS Sans Serif&#39;;font-size:8pt;font-weight:normal;"
                              "font-style:normal;text-decoration:none;";
    // HTML colours put red first while TColor keeps red in its lowest byte, so the bytes change
    // places: clYellow becomes #FFFF00 and clNavy #000080.
    EXPECT_EQ(clipboard.html.str(),
              "<table>\n"
              "<tr><td style=\"background-color:#FFFF00;color:#000080;font-family:&#39;Arial&#39;;font-size:10pt;"
              "font-weight:bold;font-style:normal;text-decoration:none;text-align:right;vertical-align:middle;"
              "padding-left:5px;padding-right:7px\">125</td>"
              "<td style=\"background-color:#C0C0C0;color:#000000;font-family:&#39;MS Sans Serif&#39;;font-size:8pt;"
                  "font-weight:normal;font-style:italic;text-decoration:underline line-through;text-align:center;vertical-align:top;"
                  "padding-left:0px;padding-right:2px\">off</td></tr>\n"
              "<tr><td style=\"background-color:#FFFFFF;color:#000000;" + plain +
                  "text-align:right;vertical-align:middle;padding-left:2px;padding-right:2px\">-7</td>"
              "<td style=\"background-color:#FFFFFF;color:#000000;" + plain +
                  "text-align:left;vertical-align:middle;padding-left:2px;padding-right:2px\">"
                  "Tom &amp; &lt;Jerry&gt; &quot;&#39;s</td></tr>\n"
              "</table>");
}

TEST_F(GridClipboard, TextsWithTabsLineBreaksOrALeadingQuoteSurviveACopyAndAPaste)
{
    const std::vector<std::string> texts = {"a\tb", "two\r\nlines", "\"quoted\" start", "in \"the\" middle"};
    grid.SetCells(1, 1, texts[0]);
    grid.SetCells(2, 1, texts[1]);
    grid.SetCells(3, 1, texts[2]);
    grid.SetCells(4, 1, texts[3]);
    grid.SetSelection(TGridRect{1, 1, 4, 1});
    grid.CopyToClipboard();
    // A quoted field doubles the quotes inside it, so a text that starts with a quote comes out
    // with three in a row: one opens the field, two stand for the first of its own. The fourth
    // text has quotes only in its middle and goes as it is.
    EXPECT_EQ(clipboard.text.str(), "\"a\tb\"\t\"two\r\nlines\"\t\"\"\"quoted\"\" start\"\tin \"the\" middle");

    // Pasting starts at the current cell, so it is moved to the row below the copied one.
    grid.SetCol(1);
    grid.SetRow(2);
    grid.PasteFromClipboard();
    // Column 0 is the fixed one, so column 1 holds texts[0].
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(grid.Cells(col, 2).str(), texts[static_cast<std::size_t>(col - 1)]) << "column " << col;
}

using TRows = std::vector<std::vector<std::string>>;

// The fields the reader hands on, placed where it says they go; a field handed on twice, or out of
// reading order, fails.
TRows ReadBlock(std::string_view text, int rows, int columns)
{
    TRows read;
    Vxgridclipboard::ReadTabSeparated(text, rows, columns, [&](int row, int col, std::string_view field) {
        // A field may either open the next row or follow the last field of the present one. After
        // {a, b} and {c}, the reader may hand on (2, 0) or (1, 1) and nothing else. While nothing
        // is read yet, the second choice cannot hold for a row of 0 or more, so back() is not
        // reached.
        const bool nextInOrder = (row == static_cast<int>(read.size()) && col == 0) ||
                                 (row + 1 == static_cast<int>(read.size()) &&
                                  col == static_cast<int>(read.back().size()));
        EXPECT_TRUE(nextInOrder) << "field at row " << row << ", column " << col;
        EXPECT_LT(row, rows);
        EXPECT_LT(col, columns);
        if (col == 0)
            read.emplace_back();
        // The field is only a view, so its characters are copied into a string here.
        read.back().emplace_back(field);
    });
    return read;
}

TEST(TabSeparatedText, ReadsRowsOfFields)
{
    // A line break ends a row and does not begin one: "\n" is one row with an empty field, and a
    // break at the very end adds no row. A carriage return belongs to the line end only before LF
    // or at the end of the text; elsewhere it stays in the field. A quoted field counts as quoted
    // only if its closing quote is followed by a tab, a line end or the end of the text.
    const struct {
        const char* name;
        const char* text;
        TRows rows;
    } cases[] = {
        {"nothing", "", {}},
        {"lines ending in LF", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"lines ending in CRLF", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no line break at the end", "a\r\nb", {{"a"}, {"b"}}},
        {"empty fields and an empty line", "\ta\t\n\nb", {{"", "a", ""}, {""}, {"b"}}},
        {"a lone line break", "\n", {{""}}},
        {"a carriage return inside a field", "a\rb", {{"a\rb"}}},
        {"a carriage return before a tab", "a\r\tb\r", {{"a\r", "b"}}},
        {"a quoted field with a tab, a line break and a quote", "\"x\ty\r\nz\"\"\"\tw",
         {{"x\ty\r\nz\"", "w"}}},
        {"a quote never closed is text", "\"open\tb", {{"\"open", "b"}}},
        {"a quote closed before more text is text", "\"a\"b\tc", {{"\"a\"b", "c"}}},
        {"a quoted field ending a CRLF line", "\"a\"\r\nb", {{"a"}, {"b"}}},
        {"a quoted field ending the text in a carriage return", "\"a\"\r", {{"a"}}},
        {"an empty quoted field", "\"\"\t\"\"", {{"", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 100 by 100 is far above any case here, so nothing is cut off.
        EXPECT_EQ(ReadBlock(c.text, 100, 100), c.rows);
    }
}

// What lies past the block is passed over, but its quotes still decide where a row ends.
TEST(TabSeparatedText, HandsOnOnlyTheBlockThatCanLand)
{
    // In "a\t\"x\ny\"\tz\nb" with one column, the first line break lies within quotes and b is row
    // 1. In "a\t\"x\nb\t\"c" the second quote has text after it and closes nothing, so the break
    // does end the row. A reader that skipped straight to the next line break would get the first
    // of these wrong.
    const struct {
        const char* name;
        const char* text;
        int rows;
        int columns;
        TRows read;
    } cases[] = {
        {"fields past the last column", "a\tb\tc\nd\te\tf\n", 9, 2, {{"a", "b"}, {"d", "e"}}},
        {"rows past the last row", "a\nb\nc\nd", 2, 9, {{"a"}, {"b"}}},
        {"a quoted line break past the last column", "a\t\"x\ny\"\tz\nb", 9, 1, {{"a"}, {"b"}}},
        {"a quoted line break and a doubled quote past it", "a\tq\t\"x\"\"\n\"\r\nb", 9, 2, {{"a", "q"}, {"b"}}},
        {"a quote past the last column that closes nothing", "a\t\"x\nb\t\"c", 9, 1, {{"a"}, {"b"}}},
        {"a quote inside a field past the last column", "a\tx\"y\nb\"\tc\"\nd", 9, 1, {{"a"}, {"b\""}, {"d"}}},
        {"a quoted field past the last column closing a CRLF line", "a\t\"\n\"\r\nb", 9, 1, {{"a"}, {"b"}}},
        {"many tabs past the last column", "a\t\t\t\t\"\t\"\"\t\nb", 9, 1, {{"a"}, {"b"}}},
        {"no column", "a\tb\nc", 9, 0, {}},
        {"no row", "a\tb\nc", 0, 9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no columns no field is handed on, and as ReadBlock opens a row only on a field, the
        // result has no rows either.
        EXPECT_EQ(ReadBlock(c.text, c.rows, c.columns), c.read);
    }
}

// Each case starts with column 2, row 1 as the current cell; each disabled cell holds "kept".
TEST(GridPaste, FillsFromTheCurrentCellAndRepaintsOnlyWhatItWrote)
{
    enum class TBy { Code, CtrlV };
    const struct {
        const char* name;
        const char* text;
        // The two ways differ in what goEditing does: without it Ctrl+V writes nothing, while a
        // call from code still pastes.
        TBy by;
        bool editing;
        std::vector<TCell> disabled;
        // Both the final texts and the repainted cells are worked out from this, so a cell that is
        // passed over must not be repainted either. From (2, 1) in a grid of 5 by 4, a line has
        // room for three fields and the text for three lines, so "d", "g" and "h" are dropped. A
        // disabled cell uses up its field: "b" is lost and "c" still lands in column 4.
        TTexts written;
    } cases[] = {
        {"rightwards and downwards, CRLF lines", "a\tb\r\nc\td\r\n", TBy::CtrlV, true, {},
         {{{2, 1}, "a"}, {{3, 1}, "b"}, {{2, 2}, "c"}, {{3, 2}, "d"}}},
        {"stopping at the right and bottom edges", "a\tb\tc\td\ne\nf\ng\nh\n", TBy::CtrlV, true, {},
         {{{2, 1}, "a"}, {{3, 1}, "b"}, {{4, 1}, "c"}, {{2, 2}, "e"}, {{2, 3}, "f"}}},
        {"over disabled cells, which keep their texts", "a\tb\tc\nd\te", TBy::CtrlV, true, {{3, 1}},
         {{{2, 1}, "a"}, {{4, 1}, "c"}, {{2, 2}, "d"}, {{3, 2}, "e"}}},
        {"Ctrl+V without goEditing", "a\tb", TBy::CtrlV, false, {}, {}},
        {"from code without goEditing", "a\tb", TBy::Code, false, {}, {{{2, 1}, "a"}, {{3, 1}, "b"}}},
        {"an empty clipboard", "", TBy::CtrlV, true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each case, so texts, definitions and options do not carry over.
        ClipboardGrid fixture;
        VEvEvozevUduv& g = fixture.grid;
        g.SetCol(2);
        g.SetRow(1);
        TTexts expected;
        for (const TCell& cell : c.disabled) {
            fixture.Define(cell.first, cell.second)->Disable = 1;
            g.SetCells(cell.first, cell.second, "kept");
            expected[cell] = "kept";
        }
        // A copy; the grid changes only through SetOptions.
        TGridOptions options = g.Options();
        g.SetOptions(c.editing ? options << goEditing : options >> goEditing);
        fixture.clipboard.text = c.text;
        // Moving the current cell and setting up texts may have noted areas, and only those of the
        // paste are to count.
        fixture.window.areas.clear();

        if (c.by == TBy::CtrlV) {
            unsigned short key = 'V';
            g.KeyDown(key, TShiftState{ssCtrl});
        } else {
            g.PasteFromClipboard();
        }

        std::vector<TCell> written;
        for (const auto& [cell, text] : c.written) {
            expected[cell] = text;
            written.push_back(cell);
        }
        std::sort(written.begin(), written.end());
        EXPECT_EQ(fixture.Texts(), expected);
        EXPECT_EQ(fixture.Repainted(), written);
        // Text past the edges is dropped; the grid does not grow to take it.
        EXPECT_EQ(g.ColCount(), 5);
        EXPECT_EQ(g.RowCount(), 4);
    }
}

}
