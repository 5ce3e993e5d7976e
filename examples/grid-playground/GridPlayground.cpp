#include "GridPlayground.h"

#include "Published.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

TfrmGridPlayground* frmGridPlayground = nullptr;

namespace {

// Enough to follow a few drags and a scroll; the log would grow without end otherwise.
constexpr std::size_t kLogLines = 200;
// Only the first rows get looks of their own: the grid's store of looks grows to the last row
// that holds one, and a look far down would make it as long as the grid.
constexpr int kRowsWithLooks = 100;
constexpr int kTallRowEvery = 7;
constexpr int kTallRowHeight = 40;
// Each tenth row sums the nine above it.
constexpr int kSubtotalEvery = 10;

enum Column {
    colNumber,
    colName,
    colStatus,
    colQuantity,
    colPrice,
    colAmount,
    colFirstDigit,
    colLastDigit = colFirstDigit + 5,
    colDate,
    colPercent,
    colCode,
    colInStock,
    colWeight,
    colCheckDigit,
    colCity,
    colNote,
    colCount
};

constexpr const char* kAdjectives[] = {"Amber",  "Brisk",  "Cobalt", "Dusty", "Early",
                                       "Frosty", "Golden", "Hollow", "Ivory", "Jolly"};
constexpr const char* kNouns[] = {"Anchor", "Beacon",  "Cedar",  "Delta",   "Ember", "Falcon",
                                  "Garnet", "Harbour", "Island", "Juniper", "Kestrel"};
constexpr const char* kStatuses[] = {"Open", "Waiting", "Late", "Done"};
constexpr const char* kCities[] = {"Oslo", "Lima", "Porto", "Quito", "Riga", "Turin", "Perth", "Bergen", "Dakar"};
constexpr const char* kPeople[] = {"Ann", "Bo", "Cleo", "Dev", "Eli", "Fay", "Gus"};

template <typename Word, std::size_t N>
const char* Pick(const Word (&words)[N], std::int64_t seed)
{
    return words[static_cast<std::size_t>(seed % static_cast<std::int64_t>(N))];
}

bool IsSubtotal(int row)
{
    return row % kSubtotalEvery == 0;
}

int StatusOf(int row)
{
    return row % 4;
}

std::int64_t Quantity(int row)
{
    return std::int64_t{row} * 37 % 97 + 1;
}

std::int64_t PriceCents(int row)
{
    return std::int64_t{row} * 53 % 1000 + 100;
}

std::string Money(std::int64_t cents)
{
    const std::string fraction = std::to_string(cents % 100);
    return std::to_string(cents / 100) + (fraction.size() < 2 ? ".0" : ".") + fraction;
}

std::string TwoDigits(std::int64_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// "A" for the first scrollable column, as a spreadsheet names its columns.
std::string Heading(int column)
{
    return column == colNumber ? std::string() : std::string(1, static_cast<char>('A' + column - 1));
}

// What a cell of the column and row, both as they started, holds before anyone edits it.
std::string GeneratedText(int column, int row)
{
    if (row == 0)
        return Heading(column);
    if (column == colNumber)
        return std::to_string(row);
    const std::int64_t r = row;
    if (IsSubtotal(row)) {
        std::int64_t quantity = 0;
        std::int64_t amount = 0;
        for (int above = row - kSubtotalEvery + 1; above < row; ++above) {
            quantity += Quantity(above);
            amount += Quantity(above) * PriceCents(above);
        }
        switch (column) {
        case colName:
            return "Subtotal";
        case colQuantity:
            return std::to_string(quantity);
        case colAmount:
            return Money(amount);
        default:
            return {};
        }
    }
    if (column >= colFirstDigit && column <= colLastDigit) {
        // Odd and not five, so that each column runs through all ten digits.
        constexpr int kSteps[] = {3, 7, 9, 11, 13, 17};
        return std::to_string((r * kSteps[column - colFirstDigit] + column) % 10);
    }
    switch (column) {
    case colName:
        return std::string(Pick(kAdjectives, r * 7)) + " " + Pick(kNouns, r * 3);
    case colStatus:
        return kStatuses[StatusOf(row)];
    case colQuantity:
        return std::to_string(Quantity(row));
    case colPrice:
        return Money(PriceCents(row));
    case colAmount:
        return Money(Quantity(row) * PriceCents(row));
    case colDate:
        return "2024-" + TwoDigits(r % 12 + 1) + "-" + TwoDigits(r * 7 % 28 + 1);
    case colPercent:
        return std::to_string(r * 29 % 101) + "%";
    case colCode:
        return std::string{static_cast<char>('A' + r % 26), static_cast<char>('A' + r / 26 % 26), '-'} +
               TwoDigits(r * 13 % 100) + TwoDigits(r * 7 % 100);
    case colInStock:
        return r * 5 % 3 != 0 ? "Yes" : "No";
    case colWeight:
        return std::to_string(r * 17 % 500 / 10) + "." + std::to_string(r * 17 % 10) + " kg";
    case colCheckDigit:
        return std::to_string(r * 11 % 7);
    case colCity:
        return Pick(kCities, r * 5);
    case colNote:
        return std::string("Checked by ") + Pick(kPeople, r * 3);
    default:
        return {};
    }
}

std::unique_ptr<TVXGridCellDefinition> Look(TColor Color, TFontStyles Style = {})
{
    auto look = std::make_unique<TVXGridCellDefinition>();
    look->DefaultColor = Color;
    look->DefaultText->SetStyle(Style);
    return look;
}

// Moves the entry at `from` to `to`, those between shifting one place towards `from`, as the grid
// moves a column or row.
void MoveEntry(std::vector<int>& entries, int from, int to)
{
    const auto at = [&](int index) { return entries.begin() + index; };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
}

}

TfrmGridPlayground::TfrmGridPlayground(TComponent* Owner)
    : TForm(Owner),
      lookOpen_(Look(TColor(0xC8ECC8))),
      lookWaiting_(Look(TColor(0xA0ECFF))),
      lookLate_(Look(TColor(0xC8C8FF))),
      lookDone_(Look(TColor(0xE0E0E0))),
      lookSubtotal_(Look(TColor(0xF0F0D0), TFontStyles{fsBold}))
{
}

// The grid and the check boxes outlive this destructor, until the form's components go: their
// events must not reach a window half gone, nor the grid hold looks that are freed here.
TfrmGridPlayground::~TfrmGridPlayground()
{
    for (TCheckBox* box : {ckSizing, ckMoving, ckTabs, ckAlwaysEditor, ckFocusSelected}) {
        if (box)
            box->OnClick = nullptr;
    }
    if (!grdCells)
        return;
    grdCells->OnTopLeftChanged = nullptr;
    grdCells->OnGetEditText = nullptr;
    grdCells->OnSetEditText = nullptr;
    grdCells->OnColumnMoved = nullptr;
    grdCells->OnRowMoved = nullptr;
    grdCells->OnMouseMove = nullptr;
    grdCells->OnMouseUp = nullptr;
    for (const auto* look : {&lookOpen_, &lookWaiting_, &lookLate_, &lookDone_, &lookSubtotal_})
        grdCells->UnlinkCellDefinition(look->get());
}

void TfrmGridPlayground::PublishMembers(TPublishedMembers& Members)
{
    Members.Field("pnMain", pnMain);
    Members.Field("pnHint", pnHint);
    Members.Field("lblHintSizing", lblHintSizing);
    Members.Field("lblHintMoving", lblHintMoving);
    Members.Field("grdCells", grdCells);
    Members.Field("pnSide", pnSide);
    Members.Field("pnOptionsTitle", pnOptionsTitle);
    Members.Field("pnOptions", pnOptions);
    Members.Field("ckSizing", ckSizing);
    Members.Field("ckMoving", ckMoving);
    Members.Field("ckTabs", ckTabs);
    Members.Field("ckAlwaysEditor", ckAlwaysEditor);
    Members.Field("ckFocusSelected", ckFocusSelected);
    Members.Field("pnLogTitle", pnLogTitle);
    Members.Field("memLog", memLog);
    Members.Field("btnClear", btnClear);

    Members.Handler("FormCreate", this, &TfrmGridPlayground::FormCreate);
    Members.Handler("GridTopLeftChanged", this, &TfrmGridPlayground::GridTopLeftChanged);
    Members.Handler("GridGetEditText", this, &TfrmGridPlayground::GridGetEditText);
    Members.Handler("GridSetEditText", this, &TfrmGridPlayground::GridSetEditText);
    Members.Handler("GridColumnMoved", this, &TfrmGridPlayground::GridColumnMoved);
    Members.Handler("GridRowMoved", this, &TfrmGridPlayground::GridRowMoved);
    Members.Handler("GridMouseMove", this, &TfrmGridPlayground::GridMouseMove);
    Members.Handler("GridMouseUp", this, &TfrmGridPlayground::GridMouseUp);
    Members.Handler("OptionBoxClick", this, &TfrmGridPlayground::OptionBoxClick);
    Members.Handler("btnClearClick", this, &TfrmGridPlayground::btnClearClick);
}

void TfrmGridPlayground::FormCreate(TObject*)
{
    assert(grdCells->ColCount() == colCount && "the layout has a column for each kind of text made here");
    originalColumns_.resize(static_cast<std::size_t>(grdCells->ColCount()));
    std::iota(originalColumns_.begin(), originalColumns_.end(), 0);
    filledRows_.assign(static_cast<std::size_t>(grdCells->RowCount()), false);
    for (int row = kTallRowEvery; row < grdCells->RowCount(); row += kTallRowEvery)
        grdCells->SetRowHeights(row, kTallRowHeight);
    for (int row = 0; row < grdCells->FixedRows(); ++row)
        FillRow(row);
    AssignLooks();
    FillRowsInView();
}

void TfrmGridPlayground::AssignLooks()
{
    TVXGridCellDefinition* const statuses[] = {lookOpen_.get(), lookWaiting_.get(), lookLate_.get(), lookDone_.get()};
    const int lastRow = std::min(kRowsWithLooks, grdCells->RowCount() - 1);
    for (int row = grdCells->FixedRows(); row <= lastRow; ++row) {
        if (IsSubtotal(row)) {
            for (int column = grdCells->FixedCols(); column < grdCells->ColCount(); ++column)
                grdCells->AssignCellDefinition(column, row, lookSubtotal_.get());
        } else {
            grdCells->AssignCellDefinition(colStatus, row, statuses[StatusOf(row)]);
        }
    }
}

int TfrmGridPlayground::OriginalColumn(int ACol) const
{
    return originalColumns_[static_cast<std::size_t>(ACol)];
}

int TfrmGridPlayground::OriginalRow(int ARow) const
{
    return originalRows_.empty() ? ARow : originalRows_[static_cast<std::size_t>(ARow)];
}

void TfrmGridPlayground::FillRow(int ARow)
{
    const int original = OriginalRow(ARow);
    if (filledRows_[static_cast<std::size_t>(original)])
        return;
    filledRows_[static_cast<std::size_t>(original)] = true;
    for (int column = 0; column < grdCells->ColCount(); ++column)
        grdCells->SetCells(column, ARow, AnsiString(GeneratedText(OriginalColumn(column), original)));
}

void TfrmGridPlayground::FillRowsInView()
{
    // Down from the top row until the rows fill the client area. Grid lines are not counted, so
    // this errs towards a row too many, never one too few; hidden rows take no room.
    const std::int64_t bottom = grdCells->ClientHeight();
    std::int64_t y = 0;
    for (int row = 0; row < grdCells->FixedRows(); ++row)
        y += grdCells->RowHeights(row);
    for (int row = grdCells->TopRow(); row < grdCells->RowCount() && y < bottom; ++row) {
        FillRow(row);
        y += grdCells->RowHeights(row);
    }
}

void TfrmGridPlayground::Resize()
{
    TForm::Resize();
    // The layout sizes the window while it is read, before FormCreate has set up what filling needs.
    if (grdCells && !filledRows_.empty())
        FillRowsInView();
}

AnsiString TfrmGridPlayground::CellName(int ACol, int ARow) const
{
    return grdCells->Cells(ACol, 0) + grdCells->Cells(0, ARow);
}

void TfrmGridPlayground::AddLine(AnsiString Line)
{
    lines_.push_front(std::move(Line));
    if (lines_.size() > kLogLines)
        lines_.pop_back();
    memLog->SetLines(std::vector<AnsiString>(lines_.begin(), lines_.end()));
}

void TfrmGridPlayground::GridTopLeftChanged(TObject*)
{
    FillRowsInView();
    AddLine(AnsiString("Scrolled to column " + std::to_string(grdCells->LeftCol()) + ", row " +
                       std::to_string(grdCells->TopRow())));
}

void TfrmGridPlayground::GridGetEditText(TObject*, int ACol, int ARow, AnsiString&)
{
    AddLine("Editing " + CellName(ACol, ARow));
}

void TfrmGridPlayground::GridSetEditText(TObject*, int ACol, int ARow, const AnsiString& Value)
{
    AddLine("Edited " + CellName(ACol, ARow) + ": '" + Value + "'");
}

void TfrmGridPlayground::GridColumnMoved(TObject*, int FromIndex, int ToIndex)
{
    MoveEntry(originalColumns_, FromIndex, ToIndex);
    AddLine(AnsiString("Column " + std::to_string(FromIndex) + " moved to " + std::to_string(ToIndex)));
}

void TfrmGridPlayground::GridRowMoved(TObject*, int FromIndex, int ToIndex)
{
    if (originalRows_.empty()) {
        originalRows_.resize(static_cast<std::size_t>(grdCells->RowCount()));
        std::iota(originalRows_.begin(), originalRows_.end(), 0);
    }
    MoveEntry(originalRows_, FromIndex, ToIndex);
    // A row moved from code may come from far away, with no texts yet.
    FillRowsInView();
    AddLine(AnsiString("Row " + std::to_string(FromIndex) + " moved to " + std::to_string(ToIndex)));
}

// A row made lower by a drag, or fitted by a double click on its line, brings rows up from below
// the client area without scrolling.
void TfrmGridPlayground::GridMouseMove(TObject*, TShiftState, int, int)
{
    if (grdCells->Dragging())
        FillRowsInView();
}

void TfrmGridPlayground::GridMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    FillRowsInView();
}

void TfrmGridPlayground::OptionBoxClick(TObject* Sender)
{
    const struct {
        TCheckBox* box;
        TGridOptions options;
    } switches[] = {{ckSizing, {goColSizing, goRowSizing}},
                    {ckMoving, {goColMoving, goRowMoving}},
                    {ckTabs, {goTabs}},
                    {ckAlwaysEditor, {goAlwaysShowEditor}},
                    {ckFocusSelected, {goDrawFocusSelected}}};
    TGridOptions options = grdCells->Options();
    for (const auto& each : switches)
        options = each.box->Checked() ? options + each.options : options - each.options;
    grdCells->SetOptions(options);
    const auto* box = static_cast<const TCheckBox*>(Sender);
    AddLine(box->Caption() + (box->Checked() ? ": on" : ": off"));
}

void TfrmGridPlayground::btnClearClick(TObject*)
{
    lines_.clear();
    memLog->SetLines({});
}
