#pragma once

// A window to try the grid's sizing, moving, tabbing and events: a million rows of generated
// cells, check boxes that switch the options, and a log of every event the grid raises.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "VxStringGrid.h"

#include <deque>
#include <memory>
#include <vector>

class TfrmGridPlayground : public TForm {
public:
    TPanel* pnMain = nullptr;
    TPanel* pnHint = nullptr;
    TLabel* lblHintSizing = nullptr;
    TLabel* lblHintMoving = nullptr;
    VEvEvozevUduv* grdCells = nullptr;
    TPanel* pnSide = nullptr;
    TPanel* pnOptionsTitle = nullptr;
    TPanel* pnOptions = nullptr;
    TCheckBox* ckSizing = nullptr;
    TCheckBox* ckMoving = nullptr;
    TCheckBox* ckTabs = nullptr;
    TCheckBox* ckAlwaysEditor = nullptr;
    TCheckBox* ckFocusSelected = nullptr;
    TPanel* pnLogTitle = nullptr;
    TMemo* memLog = nullptr;
    TBitBtn* btnClear = nullptr;

    void FormCreate(TObject* Sender);
    void GridTopLeftChanged(TObject* Sender);
    void GridGetEditText(TObject* Sender, int ACol, int ARow, AnsiString& Value);
    void GridSetEditText(TObject* Sender, int ACol, int ARow, const AnsiString& Value);
    void GridColumnMoved(TObject* Sender, int FromIndex, int ToIndex);
    void GridRowMoved(TObject* Sender, int FromIndex, int ToIndex);
    void GridMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void GridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void OptionBoxClick(TObject* Sender);
    void btnClearClick(TObject* Sender);

    explicit TfrmGridPlayground(TComponent* Owner);
    ~TfrmGridPlayground() override;

    void PublishMembers(TPublishedMembers& Members) override;

protected:
    // A taller window shows rows that no scroll brought into view.
    void Resize() override;

private:
    // Gives every row that shows its generated texts, unless it has them already.
    void FillRowsInView();
    void FillRow(int ARow);
    void AssignLooks();
    // The cell as a user names it: its column's heading and its row's number, as they show.
    AnsiString CellName(int ACol, int ARow) const;
    // Newest first, so the last event is always in sight.
    void AddLine(AnsiString Line);

    // Which column and row each place started as, so that a place takes the texts of whatever
    // moved there. Rows are identity until the first row moves, as a million entries are worth
    // making only then.
    int OriginalColumn(int ACol) const;
    int OriginalRow(int ARow) const;

    // Shared by many cells; the grid only borrows them, and is told to forget them before they go.
    std::unique_ptr<TVXGridCellDefinition> lookOpen_;
    std::unique_ptr<TVXGridCellDefinition> lookWaiting_;
    std::unique_ptr<TVXGridCellDefinition> lookLate_;
    std::unique_ptr<TVXGridCellDefinition> lookDone_;
    std::unique_ptr<TVXGridCellDefinition> lookSubtotal_;

    std::vector<int> originalColumns_;
    std::vector<int> originalRows_;
    // By original row: texts are made once, and edits or moves after that are the user's.
    std::vector<bool> filledRows_;
    std::deque<AnsiString> lines_;
};

extern TfrmGridPlayground* frmGridPlayground;
