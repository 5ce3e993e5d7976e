// Pastes arbitrary bytes into a small grid with fixed, disabled and formatted cells, and copies a
// block of it, checking what must hold whatever the clipboard and the cells hold:
// - a paste keeps the counts, changes no cell outside the block from the current cell to the
//   grid's edges, nor a fixed or disabled one, and writes each other cell of that block as a plain
//   reading of the whole text (the one below, which keeps every row) places it;
// - the copied HTML is a table of the block whose every text and style is escaped;
// - the copied text, pasted at the block's corner of an empty grid of the same shape, gives the
//   block's texts back and changes nothing else.

#include "Clipbrd.h"
#include "VxStringGrid.h"
#include "VxStringGridCellDefinition.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Columns and rows each run from 1 to this, so a grid has at most 36 cells and checking every one
// after each step stays cheap.
constexpr int kMaxCount = 6;
constexpr std::size_t kMaxCellText = 12;

// Aborting is what makes the fuzzer stop and keep the input; the message on stderr says which rule
// was broken.
[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string At(int col, int row)
{
    return " at column " + std::to_string(col) + ", row " + std::to_string(row);
}

// Stands in for the system clipboard and keeps both forms in plain strings. Paste sets the text
// directly, while a copy fills both, the text for the paste back and the HTML for ExpectHtmlTable.
class TMemoryClipboard : public TClipboard {
public:
    void SetTextAndHtml(const AnsiString& Text, const AnsiString& Html) override
    {
        text = Text.str();
        html = Html.str();
    }
    AnsiString AsText() const override { return text; }

    std::string text;
    std::string html;
};

// The straightforward reading: every row, field by field, character by character.
std::vector<std::vector<std::string>> PlainReading(std::string_view text)
{
    // A carriage return ends a field only before a line feed or at the end of the text; anywhere
    // else it is content.
    const auto endsField = [&](std::size_t at) {
        if (at == text.size() || text[at] == '\t' || text[at] == '\n')
            return true;
        return text[at] == '\r' && (at + 1 == text.size() || text[at + 1] == '\n');
    };
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::size_t at = 0;
    // Each pass reads one field and then the tab or line end after it. "a\tb\r\nc" gives the rows
    // {a, b} and {c}; an empty text gives no rows at all.
    while (at < text.size()) {
        std::string field;
        bool quoted = false;
        if (text[at] == '"') {
            std::string content;
            // Inside quotes a doubled quote stands for one, and tabs and line breaks are content,
            // so "a""b" in quotes reads as a"b. If the closing quote is missing, or something
            // other than a field end follows it, `at` is left on the opening quote and the field
            // is read again as plain text, quotes included.
            for (std::size_t i = at + 1; i < text.size(); ++i) {
                if (text[i] != '"') {
                    content += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    content += '"';
                    ++i;
                } else {
                    if (endsField(i + 1)) {
                        quoted = true;
                        field = content;
                        at = i + 1;
                    }
                    break;
                }
            }
        }
        if (!quoted) {
            std::size_t end = at;
            while (end < text.size() && text[end] != '\t' && text[end] != '\n')
                ++end;
            std::size_t stop = end;
            // The carriage return of a line end is not part of the field, but one before a tab is.
            // `stop` leaves it unread, for the line end step below to take.
            if (stop > at && text[stop - 1] == '\r' && (end == text.size() || text[end] == '\n'))
                --stop;
            field = std::string(text.substr(at, stop - at));
            at = stop;
        }
        row.push_back(field);
        if (at < text.size() && text[at] == '\t') {
            ++at;
            // A tab that ends the text leaves one more, empty, field.
            if (at == text.size())
                row.emplace_back();
            continue;
        }
        // A carriage return found here is always part of a line end, since both ways of reading a
        // field stop at no other kind. The end of the text closes a row just as a line feed does.
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        rows.push_back(std::move(row));
        row.clear();
    }
    // Only a text that ends in a tab gets here with a row still open: "a\t" leaves {a, empty}. A
    // final line feed has already closed its row and adds no empty one.
    if (!row.empty())
        rows.push_back(std::move(row));
    return rows;
}

// Undoes the escaping and reports what should have been escaped. It goes through the text once and
// never looks at its own output, so "&amp;lt;" becomes "&lt;" and not "<".
std::string Unescaped(std::string_view html, const std::string& where)
{
    static const struct {
        std::string_view entity;
        char character;
    } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string out;
    for (std::size_t at = 0; at < html.size();) {
        const char c = html[at];
        if (c == '<' || c == '>' || c == '"' || c == '\'')
            Finding("unescaped " + std::string(1, c) + where);
        if (c != '&') {
            out += c;
            ++at;
            continue;
        }
        bool known = false;
        for (const auto& entity : kEntities) {
            // substr stops at the end of the text, so an entity cut short there simply fails to
            // match.
            if (html.substr(at, entity.entity.size()) == entity.entity) {
                out += entity.character;
                at += entity.entity.size();
                known = true;
                break;
            }
        }
        if (!known)
            Finding("an & that starts no entity" + where);
    }
    return out;
}

// Takes `literal` from the front of `html`, or reports what stood there instead.
void Expect(std::string_view& html, std::string_view literal, const std::string& where)
{
    // A remainder shorter than the literal compares unequal instead of throwing, so remove_prefix
    // below never takes more than is there.
    if (html.substr(0, literal.size()) != literal)
        Finding("expected \"" + std::string(literal) + "\"" + where + ", found \"" +
                std::string(html.substr(0, literal.size())) + "\"");
    html.remove_prefix(literal.size());
}

// Up to `stop`, which escaped text never holds.
std::string_view Until(std::string_view& html, char stop, const std::string& where)
{
    const std::size_t end = html.find(stop);
    if (end == std::string_view::npos)
        Finding(std::string("no closing ") + stop + where);
    const std::string_view part = html.substr(0, end);
    // The stop character itself stays in front, so the caller's next Expect has to take it.
    html.remove_prefix(end);
    return part;
}

// Builds two grids of the same shape from the input: one with texts and cell definitions, and an
// empty one to paste the copy into. Paste and Copy both work on the first grid, so Copy also
// covers whatever texts the paste left there.
class TClipboardCheck {
public:
    explicit TClipboardCheck(FuzzedDataProvider& input)
    {
        // The clipboard in use is now a member of this object, so the object must stay where it is
        // until its destructor has reset the clipboard.
        SetClipboard(&clipboard_);
        const int columns = input.ConsumeIntegralInRange(1, kMaxCount);
        const int rows = input.ConsumeIntegralInRange(1, kMaxCount);
        // At most one less than the count, so at least one column and one row are not fixed and
        // the ranges drawn from below are never empty.
        const int fixedColumns = input.ConsumeIntegralInRange(0, columns - 1);
        const int fixedRows = input.ConsumeIntegralInRange(0, rows - 1);
        grid_ = NewGrid(columns, rows, fixedColumns, fixedRows);
        empty_ = NewGrid(columns, rows, fixedColumns, fixedRows);

        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                // Bit 0 gives the cell a text, bits 1 and 2 each give it a definition, and bit 1
                // also disables it. So 3 is a disabled cell with a text, and 4 an enabled one with
                // a definition only.
                const std::uint8_t kind = input.ConsumeIntegral<std::uint8_t>();
                if (kind & 1u)
                    grid_->SetCells(col, row, input.ConsumeRandomLengthString(kMaxCellText));
                if (kind & 6u)
                    Define(col, row, (kind & 2u) != 0, input);
            }
        }
        // Moving the current cell asks the grid, so a disabled cell keeps it where it was.
        grid_->SetCol(input.ConsumeIntegralInRange(fixedColumns, columns - 1));
        grid_->SetRow(input.ConsumeIntegralInRange(fixedRows, rows - 1));
        copyLeft_ = input.ConsumeIntegralInRange(fixedColumns, columns - 1);
        copyTop_ = input.ConsumeIntegralInRange(fixedRows, rows - 1);
        // Drawn from the left edge up, so the block is never inverted: with 6 columns and a left
        // edge of 3, the right edge is 3, 4 or 5.
        copyRight_ = input.ConsumeIntegralInRange(copyLeft_, columns - 1);
        copyBottom_ = input.ConsumeIntegralInRange(copyTop_, rows - 1);
        // Has to be the last draw, as it takes everything the input has left.
        pasted_ = input.ConsumeRemainingBytesAsString();
    }

    ~TClipboardCheck() { SetClipboard(nullptr); }

    void Paste()
    {
        // The texts and the current cell are taken before the paste, because the expected result
        // is worked out from the state it started from.
        const auto before = Texts(*grid_);
        const int startCol = grid_->Col();
        const int startRow = grid_->Row();
        clipboard_.text = pasted_;
        grid_->PasteFromClipboard();
        ExpectCounts(*grid_);

        const auto reading = PlainReading(pasted_);
        for (int row = 0; row < grid_->RowCount(); ++row) {
            for (int col = 0; col < grid_->ColCount(); ++col) {
                std::string expected = before[Index(col, row)];
                const bool writable = col >= grid_->FixedCols() && row >= grid_->FixedRows() && grid_->CellEnabled(col, row);
                const auto r = static_cast<std::size_t>(row - startRow);
                const auto c = static_cast<std::size_t>(col - startCol);
                // With the current cell at column 2, row 1, pasting "a\tb\nc" expects a at (2, 1),
                // b at (3, 1) and c at (2, 2), while (3, 2) keeps its text because the second row
                // is short. A disabled cell uses up its field; the fields after it do not shift.
                // Cells left of or above the start wrap to huge offsets, but the comparisons
                // before the lookup rule them out.
                if (writable && row >= startRow && col >= startCol && r < reading.size() && c < reading[r].size())
                    expected = reading[r][c];
                if (grid_->Cells(col, row).str() != expected)
                    Finding("pasted \"" + grid_->Cells(col, row).str() + "\"" + At(col, row) + ", expected \"" +
                            expected + "\"");
            }
        }
    }

    void Copy()
    {
        // The block lies wholly outside the fixed cells, as its corners were drawn from the first
        // column and row that are not fixed.
        grid_->SetSelection(TGridRect{copyLeft_, copyTop_, copyRight_, copyBottom_});
        grid_->CopyToClipboard();
        ExpectCounts(*grid_);
        ExpectHtmlTable();

        // Back into an empty grid of the same shape, at the block's top left corner.
        const auto copied = Texts(*grid_);
        // This grid has no cell definitions, so no cell is disabled by one and the current cell
        // can go to the block's corner.
        empty_->SetCol(copyLeft_);
        empty_->SetRow(copyTop_);
        empty_->PasteFromClipboard();
        ExpectCounts(*empty_);
        for (int row = 0; row < empty_->RowCount(); ++row) {
            for (int col = 0; col < empty_->ColCount(); ++col) {
                const bool inBlock = col >= copyLeft_ && col <= copyRight_ && row >= copyTop_ && row <= copyBottom_;
                // Cells outside the block must still be empty, which catches a copied text with a
                // field or row too many.
                const std::string expected = inBlock ? copied[Index(col, row)] : std::string();
                if (empty_->Cells(col, row).str() != expected)
                    Finding("copied and pasted \"" + empty_->Cells(col, row).str() + "\"" + At(col, row) +
                            ", expected \"" + expected + "\"");
            }
        }
    }

private:
    // The totals are set before the fixed counts, so each fixed count goes into a grid that is
    // already larger than it.
    std::unique_ptr<VEvEvozevUduv> NewGrid(int columns, int rows, int fixedColumns, int fixedRows)
    {
        auto grid = std::make_unique<VEvEvozevUduv>(nullptr);
        grid->SetColCount(columns);
        grid->SetRowCount(rows);
        grid->SetFixedCols(fixedColumns);
        grid->SetFixedRows(fixedRows);
        return grid;
    }

    void Define(int col, int row, bool disabled, FuzzedDataProvider& input)
    {
        // The definition is owned here and the grid gets a plain pointer. Each one is allocated on
        // its own, so the pointer holds when the vector grows.
        auto& definition = definitions_.emplace_back(std::make_unique<TVXGridCellDefinition>());
        definition->Disable = disabled ? 1 : 0;
        definition->Align = input.ConsumeIntegralInRange(-1, 3);
        definition->VAlign = input.ConsumeIntegralInRange(-1, 3);
        definition->AlignText = input.ConsumeIntegralInRange(-1, 3);
        definition->AlignNumber = input.ConsumeIntegralInRange(-1, 3);
        // The spacings, like the font height below, take any int, negative and extreme values
        // included, since the style in the copied HTML has to stay well formed for all of them.
        definition->LeftAlignSpacing = input.ConsumeIntegral<int>();
        definition->RightAlignSpacing = input.ConsumeIntegral<int>();
        definition->DefaultColor = TColor(input.ConsumeIntegral<std::int32_t>());
        TFont& font = *definition->DefaultText;
        font.SetName(input.ConsumeRandomLengthString(kMaxCellText));
        font.SetHeight(input.ConsumeIntegral<int>());
        font.SetColor(TColor(input.ConsumeIntegral<std::int32_t>()));
        font.SetStyle(TFontStyles::FromBits(input.ConsumeIntegral<std::uint8_t>()));
        grid_->AssignCellDefinition(col, row, definition.get());
    }

    // Row by row, the order in which Texts collects: with 4 columns, column 2 of row 1 is at 6. It
    // uses the first grid's column count, so it suits only texts taken from a grid of that width.
    std::size_t Index(int col, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_->ColCount()) + static_cast<std::size_t>(col);
    }

    std::vector<std::string> Texts(const VEvEvozevUduv& grid) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col)
                texts.push_back(grid.Cells(col, row).str());
        return texts;
    }

    // The column and row counts of the two grids are held against each other. Only one grid is
    // pasted into at a time, so a paste that added a row would make them differ.
    void ExpectCounts(const VEvEvozevUduv& grid) const
    {
        if (grid.ColCount() != grid_->ColCount() || grid.RowCount() != grid_->RowCount() ||
            grid.FixedCols() != grid_->FixedCols() || grid.FixedRows() != grid_->FixedRows() ||
            grid.ColCount() != empty_->ColCount() || grid.RowCount() != empty_->RowCount())
            Finding("the counts changed");
    }

    void ExpectHtmlTable() const
    {
        // The view shrinks from the front as each piece is matched, so the table is checked
        // strictly in order and nothing can be skipped between pieces.
        std::string_view html = clipboard_.html;
        Expect(html, "<table>\n", " at the start");
        for (int row = copyTop_; row <= copyBottom_; ++row) {
            Expect(html, "<tr>", At(copyLeft_, row));
            for (int col = copyLeft_; col <= copyRight_; ++col) {
                const std::string where = At(col, row);
                Expect(html, "<td style=\"", where);
                // Only the escaping of the style matters here, so the result is dropped; the text
                // below is also compared with its cell.
                Unescaped(Until(html, '"', where), " in the style" + where);
                Expect(html, "\">", where);
                const std::string text = Unescaped(Until(html, '<', where), " in the text" + where);
                if (text != grid_->Cells(col, row).str())
                    Finding("the HTML holds \"" + text + "\"" + where);
                Expect(html, "</td>", where);
            }
            Expect(html, "</tr>\n", At(copyRight_, row));
        }
        Expect(html, "</table>", " at the end");
        // Each piece has been taken off by now, so anything left over was written after the
        // table's end.
        if (!html.empty())
            Finding("more after the table");
    }

    TMemoryClipboard clipboard_;
    // Declared before the grids, so it is destroyed after them, and the definitions outlive the
    // grids that point to them.
    std::vector<std::unique_ptr<TVXGridCellDefinition>> definitions_;
    std::unique_ptr<VEvEvozevUduv> grid_;
    std::unique_ptr<VEvEvozevUduv> empty_;
    int copyLeft_ = 0;
    int copyTop_ = 0;
    int copyRight_ = 0;
    int copyBottom_ = 0;
    std::string pasted_;
};

}

// Each input gets its own grids and clipboard, so nothing carries over to the next run. Paste goes
// first, so that Copy meets cells filled from the raw bytes as well as those set up at the start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TClipboardCheck check(input);
    check.Paste();
    check.Copy();
    return 0;
}
