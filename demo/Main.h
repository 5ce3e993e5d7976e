/*
 * Declares a form whose controls hold the look being composed and whose handlers apply it to a
 * grid. The reader fills the pointers by name, so they are null until the layout has been read,
 * and FormCreate is the place for work that needs them. Choices stay in the controls themselves,
 * with no copy in other fields, until BitBtn5Click turns them into definitions owned by this
 * window.
 */
#pragma once

// The demonstration's main window: the grid, and the controls that try its per-cell looks.

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "VxStringGrid.h"

class TfrmMain : public TForm {
public:
    // Set by the form reader from the layout, by name.
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TLabel* Label1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TBitBtn* BitBtn4 = nullptr;
    TCheckBox* ckFixed = nullptr;
    TBevel* Bevel2 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TUpDown* UpDown2 = nullptr;
    TLabel* Label5 = nullptr;
    TBevel* Bevel3 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    // The item order in these lists is part of the code: positions 0, 1 and 2 are stored directly
    // as left, right, centre or top, middle, bottom.
    TComboBox* cmbHText = nullptr;
    TComboBox* cmbVText = nullptr;
    TComboBox* cmbHNr = nullptr;
    TComboBox* cmbVNr = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TComboBox* cmbHDef = nullptr;
    TComboBox* cmbVDef = nullptr;
    TCheckBox* ckDisabled = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label17 = nullptr;
    TEdit* edtLIdent = nullptr;
    TUpDown* UpDown3 = nullptr;
    TEdit* edtRIdent = nullptr;
    TUpDown* UpDown4 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel5 = nullptr;
    TMemo* Memo1 = nullptr;
    TBitBtn* BitBtn5 = nullptr;
    TBitBtn* BitBtn6 = nullptr;
    TBitBtn* BitBtn7 = nullptr;
    TBitBtn* BitBtn8 = nullptr;
    TFontDialog* FontDialog1 = nullptr;
    TColorDialog* ColorDialog1 = nullptr;
    // Each panel's own colour is the chosen value, so recolouring one for decoration would change
    // the next look applied.
    TPanel* pnColorDef = nullptr;
    TPanel* pnColorSel = nullptr;
    TPanel* pnColorFocus = nullptr;
    // Their fonts are copied into each look with Assign, never shared with it.
    TPanel* pnFontDef = nullptr;
    TPanel* pnFontSel = nullptr;
    TPanel* pnFontFocus = nullptr;
    TBitBtn* BitBtn9 = nullptr;
    // Borrows the looks assigned to it and never frees them.
    VEvEvozevUduv* VxStringGrid1 = nullptr;
    TMemo* Memo2 = nullptr;

    // Bound to the layout's events by name.
    void BitBtn2Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    // One handler serves several panels and tells them apart by Sender, which must be a TPanel.
    void SelectColor(TObject* Sender);
    void SelectFont(TObject* Sender);
    void BitBtn5Click(TObject* Sender);
    // Leaves Action unchanged, so the form's default way of closing applies.
    void FormClose(TObject* Sender, TCloseAction& Action);
    void BitBtn6Click(TObject* Sender);
    void BitBtn8Click(TObject* Sender);
    void BitBtn9Click(TObject* Sender);
    void BitBtn7Click(TObject* Sender);

    explicit TfrmMain(TComponent* Owner);

    // A new control or handler needs an entry here too, or the layout cannot reach it.
    void PublishMembers(TPublishedMembers& Members) override;
};

extern TfrmMain* frmMain;
