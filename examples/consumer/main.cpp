// A window with a price list in a grid, a total highlighted by a look of its own, and a note on a
// panel the user can drag: the components used from their installed package.
// Usage: vx-consumer [--check]   (--check: builds and shows the window, prints what it holds, ends)

#include "Forms.h"
#include "VxPanel.h"
#include "VxStringGrid.h"

#include <cstdio>
#include <cstring>

class TfrmPrices : public TForm {
public:
    explicit TfrmPrices(TComponent* AOwner) : TForm(AOwner)
    {
        SetCaption("Prices");
        SetClientWidth(480);
        SetClientHeight(300);

        Grid = new VEvEvozevUduv(this);
        Grid->SetParent(this);
        Grid->SetBounds(8, 8, 280, 160);
        Grid->SetColCount(3);
        Grid->SetRowCount(5);
        const char* const rows[][3] = {
            {"Item", "Count", "Price"}, {"Pens", "12", "3.60"}, {"Paper", "2", "9.80"}, {"Ink", "1", "24.00"},
            {"Total", "", "37.40"}};
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                Grid->SetCells(col, row, rows[row][col]);

        // One look, shared by the cells of the total; the window made it, so the window frees it.
        Highlight = new TVXGridCellDefinition;
        Highlight->DefaultColor = clCream;
        Highlight->AlignNumber = 1; // numbers to the right
        Highlight->DefaultText->SetStyle(TFontStyles() << fsBold);
        for (int col = 0; col < 3; ++col)
            Grid->AssignCellDefinition(col, 4, Highlight);

        Note = new TVxPanel(this);
        Note->SetParent(this);
        Note->SetBounds(300, 8, 170, 80);
        Note->SetCaption("Drag me");
        // Kept inside the window, whichever way it is dragged.
        Note->Set_vxLimitLeft(0);
        Note->Set_vxLimitTop(0);
        Note->Set_vxLimitRight(480);
        Note->Set_vxLimitBottom(300);
        Note->Set_vxMinimumWidth(120);
        Note->vxAfterMove = TNotifyEvent(this, &TfrmPrices::NoteMoved);
    }

    ~TfrmPrices() override
    {
        // The grid goes after this body, with the window's other components: it must hold the
        // look no more by the time the look goes.
        Grid->UnlinkCellDefinition(Highlight);
        delete Highlight;
    }

    VEvEvozevUduv* Grid = nullptr;
    TVxPanel* Note = nullptr;
    TVXGridCellDefinition* Highlight = nullptr;

private:
    void NoteMoved(TObject*)
    {
        std::printf("The note moved to %d, %d\n", Note->Left(), Note->Top());
        std::fflush(stdout);
    }
};

int main(int argc, char** argv)
{
    const bool check = argc == 2 && std::strcmp(argv[1], "--check") == 0;
    try {
        Application->Initialize();
        TfrmPrices* frmPrices = nullptr;
        Application->CreateForm(frmPrices);
        if (check) {
            std::printf("%d x %d cells; %s at the bottom right, held by %d cells; the note at %d, %d\n",
                        frmPrices->Grid->ColCount(), frmPrices->Grid->RowCount(),
                        frmPrices->Grid->Cells(2, 4).c_str(),
                        frmPrices->Grid->CellDefinitionReferences(frmPrices->Highlight), frmPrices->Note->Left(),
                        frmPrices->Note->Top());
            Application->Terminate();
        }
        Application->Run();
    } catch (...) {
        Application->HandleException(Application);
        return 1;
    }
    return 0;
}
