/*
 * Runs a window in which the user resizes a grid and gives its selected cells new looks.
 * PublishMembers ties the controls and handlers to the layout's names, and FormCreate then sets
 * the alignment lists. The dialogs only change the sample panels; nothing reaches the grid until
 * BitBtn5Click reads panels, lists and edits and builds one look per selected cell. The window
 * owns those looks while the grid borrows them, so BitBtn5Click frees a replaced look once it is
 * unreferenced, and FormClose unlinks and frees those it finds in the grid's current cells.
 */
#include "Main.h"

#include "Info.h"
#include "Published.h"
#include "ShellApi.h"
#include "WebPages.h"

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(TComponent* Owner) : TForm(Owner) {}

// Each string is the key by which the layout finds a member, so it has to change together with the
// layout; the compiler cannot notice a mismatch.
void TfrmMain::PublishMembers(TPublishedMembers& Members)
{
    Members.Field("Panel1", Panel1);
    Members.Field("Panel2", Panel2);
    Members.Field("Panel3", Panel3);
    Members.Field("Label1", Label1);
    Members.Field("Bevel1", Bevel1);
    Members.Field("BitBtn1", BitBtn1);
    Members.Field("BitBtn2", BitBtn2);
    Members.Field("BitBtn3", BitBtn3);
    Members.Field("BitBtn4", BitBtn4);
    Members.Field("ckFixed", ckFixed);
    Members.Field("Bevel2", Bevel2);
    Members.Field("Label2", Label2);
    Members.Field("Label3", Label3);
    Members.Field("Label4", Label4);
    Members.Field("Edit1", Edit1);
    Members.Field("Edit2", Edit2);
    Members.Field("UpDown1", UpDown1);
    Members.Field("UpDown2", UpDown2);
    Members.Field("Label5", Label5);
    Members.Field("Bevel3", Bevel3);
    Members.Field("Label6", Label6);
    Members.Field("Label7", Label7);
    Members.Field("cmbHText", cmbHText);
    Members.Field("cmbVText", cmbVText);
    Members.Field("cmbHNr", cmbHNr);
    Members.Field("cmbVNr", cmbVNr);
    Members.Field("Label8", Label8);
    Members.Field("Label9", Label9);
    Members.Field("Label11", Label11);
    Members.Field("Label12", Label12);
    Members.Field("Label14", Label14);
    Members.Field("Label15", Label15);
    Members.Field("cmbHDef", cmbHDef);
    Members.Field("cmbVDef", cmbVDef);
    Members.Field("ckDisabled", ckDisabled);
    Members.Field("Label16", Label16);
    Members.Field("Label17", Label17);
    Members.Field("edtLIdent", edtLIdent);
    Members.Field("UpDown3", UpDown3);
    Members.Field("edtRIdent", edtRIdent);
    Members.Field("UpDown4", UpDown4);
    Members.Field("Panel4", Panel4);
    Members.Field("Panel5", Panel5);
    Members.Field("Memo1", Memo1);
    Members.Field("BitBtn5", BitBtn5);
    Members.Field("BitBtn6", BitBtn6);
    Members.Field("BitBtn7", BitBtn7);
    Members.Field("BitBtn8", BitBtn8);
    Members.Field("FontDialog1", FontDialog1);
    Members.Field("ColorDialog1", ColorDialog1);
    Members.Field("pnColorDef", pnColorDef);
    Members.Field("pnColorSel", pnColorSel);
    Members.Field("pnColorFocus", pnColorFocus);
    Members.Field("pnFontDef", pnFontDef);
    Members.Field("pnFontSel", pnFontSel);
    Members.Field("pnFontFocus", pnFontFocus);
    Members.Field("BitBtn9", BitBtn9);
    Members.Field("VxStringGrid1", VxStringGrid1);
    Members.Field("Memo2", Memo2);

    // Handlers are bound to this object, so the layout's events reach the window that was built
    // from it.
    Members.Handler("BitBtn2Click", this, &TfrmMain::BitBtn2Click);
    Members.Handler("BitBtn4Click", this, &TfrmMain::BitBtn4Click);
    Members.Handler("BitBtn1Click", this, &TfrmMain::BitBtn1Click);
    Members.Handler("BitBtn3Click", this, &TfrmMain::BitBtn3Click);
    Members.Handler("FormCreate", this, &TfrmMain::FormCreate);
    Members.Handler("Edit1Change", this, &TfrmMain::Edit1Change);
    Members.Handler("Edit2Change", this, &TfrmMain::Edit2Change);
    Members.Handler("SelectColor", this, &TfrmMain::SelectColor);
    Members.Handler("SelectFont", this, &TfrmMain::SelectFont);
    Members.Handler("BitBtn5Click", this, &TfrmMain::BitBtn5Click);
    Members.Handler("FormClose", this, &TfrmMain::FormClose);
    Members.Handler("BitBtn6Click", this, &TfrmMain::BitBtn6Click);
    Members.Handler("BitBtn8Click", this, &TfrmMain::BitBtn8Click);
    Members.Handler("BitBtn9Click", this, &TfrmMain::BitBtn9Click);
    Members.Handler("BitBtn7Click", this, &TfrmMain::BitBtn7Click);
}

// The item positions double as alignment codes, and these match what a new TVXGridCellDefinition
// starts with: text left, numbers right, both in the middle vertically.
void TfrmMain::FormCreate(TObject*)
{
    cmbHDef->SetItemIndex(0);
    cmbHNr->SetItemIndex(1);
    cmbHText->SetItemIndex(0);
    cmbVDef->SetItemIndex(1);
    cmbVNr->SetItemIndex(1);
    cmbVText->SetItemIndex(1);
}

// The fixed count goes first, so that the grid's own rules on the count see the new one. Errors of
// the grid end the command where they arise, as the grid raises them.
void TfrmMain::BitBtn2Click(TObject*)
{
    // If the grid refuses the new fixed count, the exception skips the next step and the column
    // count stays as it was.
    if (ckFixed->Checked())
        VxStringGrid1->SetFixedCols(VxStringGrid1->FixedCols() + 1);
    VxStringGrid1->SetColCount(VxStringGrid1->ColCount() + 1);
}

void TfrmMain::BitBtn4Click(TObject*)
{
    if (ckFixed->Checked())
        VxStringGrid1->SetFixedRows(VxStringGrid1->FixedRows() + 1);
    VxStringGrid1->SetRowCount(VxStringGrid1->RowCount() + 1);
}

void TfrmMain::BitBtn1Click(TObject*)
{
    // The zero test keeps the fixed count from reaching -1; the column is removed either way. With
    // 2 fixed of 3 columns, the grid goes to 1 of 3 and then 1 of 2, so a scrollable column
    // remains at each step.
    if (ckFixed->Checked() && VxStringGrid1->FixedCols() != 0)
        VxStringGrid1->SetFixedCols(VxStringGrid1->FixedCols() - 1);
    VxStringGrid1->SetColCount(VxStringGrid1->ColCount() - 1);
}

void TfrmMain::BitBtn3Click(TObject*)
{
    // Same order as for columns: the fixed count shrinks before the row count does.
    if (ckFixed->Checked() && VxStringGrid1->FixedRows() != 0)
        VxStringGrid1->SetFixedRows(VxStringGrid1->FixedRows() - 1);
    VxStringGrid1->SetRowCount(VxStringGrid1->RowCount() - 1);
}

void TfrmMain::Edit1Change(TObject*)
{
    // Text that is not a number, an emptied field included, gives 64 instead of an exception.
    VxStringGrid1->SetDefaultColWidth(Edit1->Text().ToIntDef(64));
}

void TfrmMain::Edit2Change(TObject*)
{
    VxStringGrid1->SetDefaultRowHeight(Edit2->Text().ToIntDef(24));
}

// The dialog shows what was chosen in it last, whichever panel asks.
void TfrmMain::SelectColor(TObject* Sender)
{
    // A cancelled dialog leaves the panel as it was. The cast is unchecked, so only a TPanel may
    // have this handler; its colour is the stored choice that BitBtn5Click reads later.
    if (ColorDialog1->Execute())
        static_cast<TPanel*>(Sender)->SetColor(ColorDialog1->Color());
}

void TfrmMain::SelectFont(TObject* Sender)
{
    if (FontDialog1->Execute())
        static_cast<TPanel*>(Sender)->SetFont(FontDialog1->Font());
}

// Builds a separate look for each selected cell, so a selection of 2 by 3 cells makes six, and
// later changes to one cell leave its neighbours alone.
void TfrmMain::BitBtn5Click(TObject*)
{
    for (int row = VxStringGrid1->Selection().Top; row <= VxStringGrid1->Selection().Bottom; ++row) {
        for (int col = VxStringGrid1->Selection().Left; col <= VxStringGrid1->Selection().Right; ++col) {
            // The grid raises ERangeError for negative coordinates, which would end the loop with
            // the rest of the selection undone.
            if (col < 0 || row < 0)
                continue;
            auto* look = new TVXGridCellDefinition;
            // Fetched before AssignCellDefinition overwrites the entry; afterwards the grid could
            // no longer tell which look the cell had.
            TVXGridCellDefinition* old = VxStringGrid1->GetCellDefinition(col, row);

            // Alignment
            look->Align = cmbHDef->ItemIndex();
            look->VAlign = cmbVDef->ItemIndex();
            // A list with nothing chosen returns -1, which in the number and text codes means
            // falling back to Align or VAlign.
            look->AlignNumber = cmbHNr->ItemIndex();
            look->AlignVNumber = cmbVNr->ItemIndex();
            look->AlignText = cmbHText->ItemIndex();
            look->AlignVText = cmbVText->ItemIndex();
            // Colour and font, the fonts copied so that later choices leave this cell alone
            look->DefaultColor = pnColorDef->Color();
            look->SelectedColor = pnColorSel->Color();
            // The fixed state has no control in this window, so FixedColor and FixedText keep the
            // constructor's values.
            look->FocusedColor = pnColorFocus->Color();
            look->DefaultText->Assign(pnFontDef->Font());
            look->SelectedText->Assign(pnFontSel->Font());
            look->FocusedText->Assign(pnFontFocus->Font());
            // The rest
            look->RightAlignSpacing = edtRIdent->Text().ToIntDef(0);
            // Unreadable text gives a gap of 0 here, not the constructor's 2.
            look->LeftAlignSpacing = edtLIdent->Text().ToIntDef(0);
            look->Disable = ckDisabled->Checked();

            VxStringGrid1->AssignCellDefinition(col, row, look);
            // The window owns what it assigned; a look no cell holds any more goes.
            if (old != nullptr && VxStringGrid1->CellDefinitionReferences(old) == 0)
                delete old;
        }
    }
}

// Frees the looks by walking the current cells. A look shared by two cells is deleted once: at the
// first cell UnlinkCellDefinition clears both entries, so the second cell returns null and is
// passed over.
void TfrmMain::FormClose(TObject*, TCloseAction&)
{
    for (int row = 0; row < VxStringGrid1->RowCount(); ++row) {
        for (int col = 0; col < VxStringGrid1->ColCount(); ++col) {
            if (TVXGridCellDefinition* look = VxStringGrid1->GetCellDefinition(col, row)) {
                // Unlinking comes first, as the grid would otherwise keep a pointer to a freed
                // look and could paint from it.
                VxStringGrid1->UnlinkCellDefinition(look);
                delete look;
            }
        }
    }
}

void TfrmMain::BitBtn6Click(TObject*)
{
    // The "open" verb leaves it to Windows to pick the program registered for web addresses.
    ShellExecute(nullptr, "open", Webpages::Components, nullptr, nullptr, SW_HIDE);
}

void TfrmMain::BitBtn8Click(TObject*)
{
    ShellExecute(nullptr, "open", Webpages::Order, nullptr, nullptr, SW_HIDE);
}

void TfrmMain::BitBtn9Click(TObject*)
{
    // Start-up creates frmInfo after this window but before the message loop runs, so it exists by
    // the time a click arrives. ShowModal returns once that window is closed.
    frmInfo->ShowModal();
}

void TfrmMain::BitBtn7Click(TObject*)
{
    // Closing the form, rather than ending the program outright, lets FormClose release the looks.
    Close();
}
