// The demonstration's windows as their layouts make them: every control where it belongs.

#include "Info.h"
#include "Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds each window from its stored layout without showing it and compares the result with tables
// of expected positions, classes, parents and captions. One helper checks a table row against the
// component of that name, and the tests add what the tables cannot hold: form settings, field
// bindings, fonts, list items and memo texts. A resize test then checks how the aligned panels
// share a new size. Each test makes its own window, so changes do not carry over.
struct TPlaced {
    const char* Name;
    const char* Class;
    // The name of the control this one lies in, or of the form itself for the outermost ones.
    const char* Parent;
    // Measured within the parent. Panel1, for instance, starts at 353, 153 in a form of 792 by 573
    // and fills the rest: 792 - 353 = 439 wide and 573 - 153 = 420 high.
    int Left, Top, Width, Height;
    TAlign Align;
    int TabOrder;  // -1: not a windowed control
    const char* Caption;  // Caption or text; null where the control has none
};

// clang-format off
const TPlaced kMainLayout[] = {
    {"Panel3", "TPanel", "frmMain", 0, 0, 792, 153, alTop, 2, ""},
    {"Panel2", "TPanel", "frmMain", 0, 153, 353, 420, alLeft, 1, ""},
    {"VxStringGrid1", "VEvEvozevUduv", "Panel2", 0, 0, 353, 420, alClient, 0, nullptr},
    {"Panel1", "TPanel", "frmMain", 353, 153, 439, 420, alClient, 0, ""},
    {"Panel4", "TPanel", "Panel1", 0, 0, 439, 336, alClient, 0, "Panel4"},
    {"Memo2", "TMemo", "Panel4", 0, 0, 439, 89, alTop, 1, nullptr},
    {"Memo1", "TMemo", "Panel4", 0, 89, 439, 247, alClient, 0, nullptr},
    {"Panel5", "TPanel", "Panel1", 0, 336, 439, 84, alBottom, 1, ""},
    {"BitBtn6", "TBitBtn", "Panel5", 8, 9, 75, 65, alNone, 0, "WebPage"},
    {"BitBtn8", "TBitBtn", "Panel5", 90, 9, 75, 65, alNone, 2, "Buy It!"},
    {"BitBtn9", "TBitBtn", "Panel5", 173, 9, 75, 65, alNone, 3, "Info"},
    {"BitBtn7", "TBitBtn", "Panel5", 360, 9, 75, 65, alNone, 1, "Close"},
    {"Bevel1", "TBevel", "Panel3", 16, 8, 153, 137, alNone, -1, nullptr},
    {"Label1", "TLabel", "Panel3", 32, 0, 121, 13, alNone, -1, " Expand/Shrink Size "},
    {"BitBtn3", "TBitBtn", "Panel3", 72, 24, 40, 25, alNone, 2, "- Row"},
    {"BitBtn1", "TBitBtn", "Panel3", 24, 52, 40, 25, alNone, 0, "- Col"},
    {"BitBtn2", "TBitBtn", "Panel3", 120, 52, 41, 25, alNone, 1, "+ Col"},
    {"BitBtn4", "TBitBtn", "Panel3", 72, 80, 40, 25, alNone, 3, "+ Row"},
    {"ckFixed", "TCheckBox", "Panel3", 32, 112, 129, 17, alNone, 4, "Operate on Headers"},
    {"Bevel2", "TBevel", "Panel3", 184, 8, 153, 137, alNone, -1, nullptr},
    {"Label2", "TLabel", "Panel3", 200, 0, 54, 13, alNone, -1, " Cell Size"},
    {"Label3", "TLabel", "Panel3", 200, 48, 31, 13, alNone, -1, "Width:"},
    {"Edit1", "TEdit", "Panel3", 264, 44, 41, 21, alNone, 5, "64"},
    {"UpDown1", "TUpDown", "Panel3", 305, 44, 15, 21, alNone, 7, nullptr},
    {"Label4", "TLabel", "Panel3", 200, 96, 34, 13, alNone, -1, "Height:"},
    {"Edit2", "TEdit", "Panel3", 264, 92, 41, 21, alNone, 6, "24"},
    {"UpDown2", "TUpDown", "Panel3", 305, 92, 15, 21, alNone, 8, nullptr},
    {"Bevel3", "TBevel", "Panel3", 352, 8, 441, 137, alNone, -1, nullptr},
    {"Label5", "TLabel", "Panel3", 368, 0, 246, 13, alNone, -1, " Cell Properties - special for VEvEvozevUduv!"},
    {"Label6", "TLabel", "Panel3", 360, 16, 50, 13, alNone, -1, "Align: Text"},
    {"Label7", "TLabel", "Panel3", 424, 16, 37, 13, alNone, -1, "Number"},
    {"Label15", "TLabel", "Panel3", 496, 16, 34, 13, alNone, -1, "Default"},
    {"cmbHText", "TComboBox", "Panel3", 360, 32, 57, 21, alNone, 9, nullptr},
    {"cmbVText", "TComboBox", "Panel3", 360, 56, 57, 21, alNone, 10, nullptr},
    {"cmbHNr", "TComboBox", "Panel3", 424, 32, 57, 21, alNone, 11, nullptr},
    {"cmbVNr", "TComboBox", "Panel3", 424, 56, 57, 21, alNone, 12, nullptr},
    {"cmbHDef", "TComboBox", "Panel3", 488, 32, 57, 21, alNone, 13, nullptr},
    {"cmbVDef", "TComboBox", "Panel3", 488, 56, 57, 21, alNone, 14, nullptr},
    {"ckDisabled", "TCheckBox", "Panel3", 360, 88, 185, 17, alNone, 15, "Cell Disabled"},
    {"Label16", "TLabel", "Panel3", 360, 116, 45, 13, alNone, -1, "Ident Left"},
    {"edtLIdent", "TEdit", "Panel3", 416, 112, 33, 21, alNone, 16, "2"},
    {"UpDown3", "TUpDown", "Panel3", 449, 112, 15, 21, alNone, 17, nullptr},
    {"Label17", "TLabel", "Panel3", 470, 116, 25, 13, alNone, -1, "Right"},
    {"edtRIdent", "TEdit", "Panel3", 504, 112, 33, 21, alNone, 18, "2"},
    {"UpDown4", "TUpDown", "Panel3", 537, 112, 15, 21, alNone, 19, nullptr},
    {"Label8", "TLabel", "Panel3", 651, 16, 34, 13, alNone, -1, "Default"},
    {"Label9", "TLabel", "Panel3", 695, 16, 42, 13, alNone, -1, "Selected"},
    {"Label11", "TLabel", "Panel3", 744, 16, 41, 13, alNone, -1, "Focused"},
    {"Label12", "TLabel", "Panel3", 582, 48, 40, 13, alNone, -1, "Bk Color"},
    {"Label14", "TLabel", "Panel3", 584, 80, 21, 13, alNone, -1, "Font"},
    {"pnColorDef", "TPanel", "Panel3", 648, 43, 41, 22, alNone, 21, ""},
    {"pnColorSel", "TPanel", "Panel3", 696, 43, 41, 22, alNone, 22, ""},
    {"pnColorFocus", "TPanel", "Panel3", 744, 43, 41, 22, alNone, 23, ""},
    {"pnFontDef", "TPanel", "Panel3", 648, 75, 41, 22, alNone, 24, "Click!"},
    {"pnFontSel", "TPanel", "Panel3", 696, 75, 41, 22, alNone, 25, "Click!"},
    {"pnFontFocus", "TPanel", "Panel3", 744, 75, 41, 22, alNone, 26, "Click!"},
    {"BitBtn5", "TBitBtn", "Panel3", 648, 112, 131, 25, alNone, 20, "Set Selected Cell(s)"},
};

// The memo fills what the bottom panel leaves of the form's height: 573 - 85 = 488, which is also
// the panel's top.
const TPlaced kInfoLayout[] = {
    {"Memo1", "TMemo", "frmInfo", 0, 0, 492, 488, alClient, 0, nullptr},
    {"Panel1", "TPanel", "frmInfo", 0, 488, 492, 85, alBottom, 1, ""},
    {"BitBtn7", "TBitBtn", "Panel1", 209, 10, 75, 65, alNone, 0, "Close"},
};
// clang-format on

AnsiString CaptionOf(const TControl* control)
{
    // Caption is asked of each concrete class in turn, as the control is known here only by its
    // base type.
    if (auto* panel = dynamic_cast<const TPanel*>(control))
        return panel->Caption();
    if (auto* label = dynamic_cast<const TLabel*>(control))
        return label->Caption();
    if (auto* button = dynamic_cast<const TBitBtn*>(control))
        return button->Caption();
    if (auto* check = dynamic_cast<const TCheckBox*>(control))
        return check->Caption();
    // An edit has no caption, so its text is compared in that place; the table's "64" for Edit1 is
    // such a text.
    if (auto* edit = dynamic_cast<const TEdit*>(control))
        return edit->Text();
    // No table row expects this word. A row that gives a caption to a class not handled above
    // therefore fails, where an empty string could pass by accident.
    return "(none)";
}

void ExpectPlaced(const TForm& form, const TPlaced& expected)
{
    // Adds the control's name to every failure below, since all rows share the same checks.
    SCOPED_TRACE(expected.Name);
    auto* control = dynamic_cast<TControl*>(form.FindComponent(expected.Name));
    // A fatal check leaves only this function, so the caller's loop still goes on to the remaining
    // rows. The cast also gives null for a component that is no control, such as a dialog.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ClassName(), std::string(expected.Class));
    ASSERT_NE(control->Parent(), nullptr);
    EXPECT_EQ(control->Parent()->Name(), AnsiString(expected.Parent));
    EXPECT_EQ(control->Left(), expected.Left);
    EXPECT_EQ(control->Top(), expected.Top);
    if (auto* label = dynamic_cast<const TLabel*>(control)) {
        // A label takes the size of its caption in the font at hand, which the stored size was of
        // the font it was designed with.
        EXPECT_TRUE(label->AutoSize());
        // The width may differ by up to about half in either direction. In whole numbers a
        // designed width of 25 allows 13 to 36, since 25 / 2 is 12 and 75 / 2 is 37. A label's
        // height is not compared at all.
        EXPECT_GT(control->Width(), expected.Width / 2);
        EXPECT_LT(control->Width(), expected.Width * 3 / 2);
    } else {
        EXPECT_EQ(control->Width(), expected.Width);
        EXPECT_EQ(control->Height(), expected.Height);
    }
    EXPECT_EQ(control->Align(), expected.Align);
    // Tab order exists only for windowed controls. The -1 rows, labels and bevels, are checked the
    // other way round: they must not be windowed.
    if (expected.TabOrder >= 0) {
        auto* windowed = dynamic_cast<TWinControl*>(control);
        ASSERT_NE(windowed, nullptr);
        EXPECT_EQ(windowed->TabOrder(), expected.TabOrder);
    } else {
        EXPECT_EQ(dynamic_cast<TWinControl*>(control), nullptr);
    }
    // Null skips the check, while an empty string is a real expectation: Panel3 must have no
    // caption text.
    if (expected.Caption) {
        EXPECT_EQ(CaptionOf(control), AnsiString(expected.Caption));
    }
}

// Construction and the step after it, in the order the window needs. There is no owner, so the
// returned pointer alone frees the window, and nothing shows it.
template <typename Form>
std::unique_ptr<Form> MakeWindow()
{
    auto form = std::make_unique<Form>(nullptr);
    form->AfterConstruction();
    return form;
}

// Gives each test a fresh main window. No test here formats grid cells, so there are no
// definitions to release through the close handler.
class MainLayout : public ::testing::Test {
protected:
    std::unique_ptr<TfrmMain> form = MakeWindow<TfrmMain>();
};

}

TEST_F(MainLayout, PlacesEveryControlAsDesigned)
{
    EXPECT_EQ(form->Name(), AnsiString("frmMain"));
    EXPECT_EQ(form->Caption(), AnsiString("VEvEvozevUduv Demo"));
    // Width leaves out the window's frame, which is why it can be 792 while the minimum width
    // below is 800.
    EXPECT_EQ(form->Width(), 792);
    EXPECT_EQ(form->Height(), 573);
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_EQ(form->BorderStyle(), bsSizeable);
    EXPECT_EQ(form->Constraints().MinWidth, 800);
    EXPECT_EQ(form->Color(), clBtnFace);
    // Looks up each row by name, so the order of the table does not matter.
    for (const TPlaced& placed : kMainLayout)
        ExpectPlaced(*form, placed);
    // The layout lists every control of the window, and two dialogs besides.
    EXPECT_EQ(form->ComponentCount(), static_cast<int>(std::size(kMainLayout)) + 2);
}

TEST_F(MainLayout, BindsEveryFieldToItsComponent)
{
    // Held as base pointers so that controls and dialogs fit in one table. A new published field
    // needs a row here and a higher count below.
    const std::pair<const char*, const TComponent*> fields[] = {
        {"Panel1", form->Panel1}, {"Panel2", form->Panel2}, {"Panel3", form->Panel3}, {"Label1", form->Label1},
        {"Bevel1", form->Bevel1}, {"BitBtn1", form->BitBtn1}, {"BitBtn2", form->BitBtn2},
        {"BitBtn3", form->BitBtn3}, {"BitBtn4", form->BitBtn4}, {"ckFixed", form->ckFixed},
        {"Bevel2", form->Bevel2}, {"Label2", form->Label2}, {"Label3", form->Label3}, {"Label4", form->Label4},
        {"Edit1", form->Edit1}, {"Edit2", form->Edit2}, {"UpDown1", form->UpDown1}, {"UpDown2", form->UpDown2},
        {"Label5", form->Label5}, {"Bevel3", form->Bevel3}, {"Label6", form->Label6}, {"Label7", form->Label7},
        {"cmbHText", form->cmbHText}, {"cmbVText", form->cmbVText}, {"cmbHNr", form->cmbHNr},
        {"cmbVNr", form->cmbVNr}, {"Label8", form->Label8}, {"Label9", form->Label9},
        {"Label11", form->Label11}, {"Label12", form->Label12}, {"Label14", form->Label14},
        {"Label15", form->Label15}, {"cmbHDef", form->cmbHDef}, {"cmbVDef", form->cmbVDef},
        {"ckDisabled", form->ckDisabled}, {"Label16", form->Label16}, {"Label17", form->Label17},
        {"edtLIdent", form->edtLIdent}, {"UpDown3", form->UpDown3}, {"edtRIdent", form->edtRIdent},
        {"UpDown4", form->UpDown4}, {"Panel4", form->Panel4}, {"Panel5", form->Panel5}, {"Memo1", form->Memo1},
        {"BitBtn5", form->BitBtn5}, {"BitBtn6", form->BitBtn6}, {"BitBtn7", form->BitBtn7},
        {"BitBtn8", form->BitBtn8}, {"FontDialog1", form->FontDialog1}, {"ColorDialog1", form->ColorDialog1},
        {"pnColorDef", form->pnColorDef}, {"pnColorSel", form->pnColorSel}, {"pnColorFocus", form->pnColorFocus},
        {"pnFontDef", form->pnFontDef}, {"pnFontSel", form->pnFontSel}, {"pnFontFocus", form->pnFontFocus},
        {"BitBtn9", form->BitBtn9}, {"VxStringGrid1", form->VxStringGrid1}, {"Memo2", form->Memo2},
    };
    // The 57 controls of the layout table plus the font and colour dialogs.
    EXPECT_EQ(std::size(fields), 59u);
    for (const auto& [name, field] : fields) {
        SCOPED_TRACE(name);
        // Needed beside the comparison below: an unset field and a component that was not found
        // would both be null and count as equal.
        EXPECT_NE(field, nullptr);
        // Compares addresses, so a field bound to another component of the same class fails as
        // well.
        EXPECT_EQ(field, form->FindComponent(name));
    }
}

TEST_F(MainLayout, GivesControlsTheirSettings)
{
    auto* grid = form->VxStringGrid1;
    // The whole set is compared, so an option too many fails just like a missing one.
    EXPECT_EQ(grid->Options(), TGridOptions() << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine
                                              << goRangeSelect << goEditing);
    EXPECT_FALSE(grid->Bordered());
    EXPECT_EQ(grid->Color(), clCream);
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    // These agree with the starting texts of the two size edits, "64" and "24", so the edits show
    // the grid's real sizes from the start.
    EXPECT_EQ(grid->DefaultColWidth(), 64);
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    // A new window gives this cell no look of its own; definitions come with the "Set Selected
    // Cell(s)" button.
    EXPECT_EQ(grid->GetCellDefinition(1, 1), nullptr);

    EXPECT_EQ(form->Panel3->Color(), clCream);
    EXPECT_EQ(form->Panel2->Color(), clSkyBlue);
    EXPECT_EQ(form->Panel4->Color(), clBtnFace);
    EXPECT_EQ(form->Panel3->BevelOuter(), bvNone);
    EXPECT_EQ(form->pnColorSel->Color(), TColor(15978684));
    EXPECT_EQ(form->pnColorFocus->Color(), TColor(16311513));
    EXPECT_EQ(form->pnColorDef->BevelInner(), bvRaised);
    EXPECT_EQ(form->pnColorDef->BevelOuter(), bvRaised);

    // Fonts: the window's, followed where a control has none of its own.
    EXPECT_EQ(form->Font()->Name(), AnsiString("MS Sans Serif"));
    // A negative height is that of the characters without the line's internal leading. At 96 dpi,
    // 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_TRUE(form->pnFontDef->ParentFont());
    // This panel has a font of its own, so the navy and bold must not come from the window's font,
    // unlike the panel before it.
    EXPECT_EQ(form->pnFontSel->Font()->Color(), clNavy);
    EXPECT_TRUE(form->pnFontSel->Font()->Style().Contains(fsBold));
    EXPECT_EQ(form->pnFontFocus->Font()->Color(), clWindowText);
    EXPECT_TRUE(form->Label1->Font()->Style().Contains(fsBold));
    EXPECT_EQ(form->Label5->Font()->Color(), clRed);
    EXPECT_FALSE(form->Label3->Font()->Style().Contains(fsBold));
    EXPECT_EQ(form->Memo1->Font()->Name(), AnsiString("Courier New"));
    EXPECT_EQ(form->FontDialog1->Font()->Name(), AnsiString("MS Sans Serif"));
    // The colour dialog therefore opens on black and not on the colour of the panel clicked first.
    EXPECT_EQ(form->ColorDialog1->Color(), clBlack);

    const std::pair<TUpDown*, TEdit*> upDowns[] = {
        {form->UpDown1, form->Edit1}, {form->UpDown2, form->Edit2},
        {form->UpDown3, form->edtLIdent}, {form->UpDown4, form->edtRIdent}};
    for (const auto& [upDown, edit] : upDowns) {
        SCOPED_TRACE(upDown->Name().c_str());
        EXPECT_EQ(upDown->Associate(), edit);
        EXPECT_EQ(upDown->Min(), 0);
        EXPECT_EQ(upDown->Max(), 100);
        // The fallback of -1 lies outside the range 0 to 100, so an edit whose text is no number
        // cannot match a position by chance.
        EXPECT_EQ(upDown->Position(), edit->Text().ToIntDef(-1));
        EXPECT_FALSE(upDown->Wrap());
    }

    // The order matters because the index is what goes into a cell definition: 0 is Left, 1 is
    // Right and 2 is Center.
    for (TComboBox* combo : {form->cmbHText, form->cmbHNr, form->cmbHDef})
        EXPECT_EQ(combo->Items(), (std::vector<AnsiString>{"Left", "Right", "Center"}));
    for (TComboBox* combo : {form->cmbVText, form->cmbVNr, form->cmbVDef})
        EXPECT_EQ(combo->Items(), (std::vector<AnsiString>{"Top", "Middle", "Bottom"}));
    // As the window's creation left them.
    EXPECT_EQ(form->cmbHText->ItemIndex(), 0);
    EXPECT_EQ(form->cmbVText->ItemIndex(), 1);
    // Numbers start at index 1, Right, while text and the default start at 0, Left.
    EXPECT_EQ(form->cmbHNr->ItemIndex(), 1);
    EXPECT_EQ(form->cmbVNr->ItemIndex(), 1);
    EXPECT_EQ(form->cmbHDef->ItemIndex(), 0);
    EXPECT_EQ(form->cmbVDef->ItemIndex(), 1);
    EXPECT_EQ(form->cmbHText->Style(), csDropDownList);

    EXPECT_EQ(form->BitBtn5->ModalResult(), 1);
    EXPECT_EQ(form->BitBtn5->NumGlyphs(), 2);
    // Two pictures side by side in one bitmap, so each is 36 / 2 = 18 pixels wide.
    EXPECT_EQ(form->BitBtn5->Glyph()->Width(), 36);
    EXPECT_EQ(form->BitBtn5->Layout(), blGlyphLeft);
    for (TBitBtn* button : {form->BitBtn6, form->BitBtn7, form->BitBtn8, form->BitBtn9}) {
        SCOPED_TRACE(button->Name().c_str());
        EXPECT_EQ(button->Layout(), blGlyphBottom);
        EXPECT_EQ(button->Glyph()->Width(), 32);
        EXPECT_EQ(button->Glyph()->Height(), 32);
    }
    EXPECT_EQ(form->BitBtn7->ModalResult(), 1);
}

TEST_F(MainLayout, HoldsBothTextsLineForLine)
{
    const std::vector<AnsiString>& intro = form->Memo2->Lines();
    // Fatal, because the lines below index up to 6 and would read past the end of a shorter text.
    ASSERT_EQ(intro.size(), 7u);
    // Compared character for character, so the doubled word and the blank at the end belong to the
    // expected text.
    EXPECT_EQ(intro[0], AnsiString("This is a DEMO for the the C++ Builder/Delphi component VEvEvozevUduv. The program "));
    EXPECT_EQ(intro[3], AnsiString("Hint: To select more cells keep Shift pressed while moving with the arrows inside the grid."));
    // The empty last line counts as a line of its own.
    EXPECT_EQ(intro[6], AnsiString(""));
    EXPECT_TRUE(form->Memo2->ReadOnly());
    EXPECT_TRUE(form->Memo2->WordWrap());
    EXPECT_FALSE(form->Memo2->Bordered());

    const std::vector<AnsiString>& code = form->Memo1->Lines();
    ASSERT_EQ(code.size(), 35u);
    EXPECT_EQ(code[0], AnsiString("Below is the code that is executed when pressing the "));
    EXPECT_EQ(code[1], AnsiString("\"Set Selected Cell(s)\" button:"));
    EXPECT_EQ(code[3], AnsiString("--"));
    EXPECT_EQ(code[34], AnsiString("--"));
    // Without wrapping, each line of the code stays on one row, however narrow the memo becomes.
    EXPECT_FALSE(form->Memo1->WordWrap());
    EXPECT_TRUE(form->Memo1->ReadOnly());
}

TEST_F(MainLayout, KeepsItsProportionsWhenResized)
{
    // Panels aligned to an edge keep their designed thickness and the client-aligned ones take the
    // rest, so each expected value is the new size less the fixed parts.
    form->SetBounds(0, 0, 1200, 900);
    EXPECT_EQ(form->Panel3->Height(), 153);
    EXPECT_EQ(form->Panel3->Width(), 1200);
    EXPECT_EQ(form->Panel2->Width(), 353);
    EXPECT_EQ(form->Panel2->Height(), 900 - 153);
    EXPECT_EQ(form->Panel1->Width(), 1200 - 353);
    EXPECT_EQ(form->Panel5->Height(), 84);
    // Counted from the top of Panel1, not of the window: 900 - 153 leaves 747 for Panel1, and 747
    // - 84 = 663.
    EXPECT_EQ(form->Panel5->Top(), 900 - 153 - 84);
    EXPECT_EQ(form->Memo2->Height(), 89);
    // Two fixed heights, 84 below and 89 above, are taken from Panel1's 747, which leaves 574.
    EXPECT_EQ(form->Memo1->Height(), 900 - 153 - 84 - 89);
    // An unaligned button keeps its distance from the left edge, although its panel has grown from
    // 439 to 847 pixels.
    EXPECT_EQ(form->BitBtn7->Left(), 360);

    // The width asked for is below the minimum and is raised, while the height has no minimum and
    // is taken as given.
    form->SetBounds(0, 0, 300, 200);
    EXPECT_EQ(form->Width(), 792) << "no narrower than 800 outside";
    EXPECT_EQ(form->Height(), 200) << "any height";
}

TEST(InfoLayout, PlacesItsControlsAsDesigned)
{
    auto form = MakeWindow<TfrmInfo>();
    EXPECT_EQ(form->Caption(), AnsiString("Information..."));
    EXPECT_EQ(form->Width(), 492);
    EXPECT_EQ(form->Height(), 573);
    EXPECT_EQ(form->BorderStyle(), bsSingle);
    // Creation alone must not show the window; it appears when the main window's Info button is
    // pressed.
    EXPECT_FALSE(form->Visible());
    for (const TPlaced& placed : kInfoLayout)
        ExpectPlaced(*form, placed);
    EXPECT_EQ(form->Memo1, form->FindComponent("Memo1"));
    EXPECT_EQ(form->BitBtn7->ModalResult(), 1);
    // Unlike the main window's memos, this one can be typed in.
    EXPECT_FALSE(form->Memo1->ReadOnly());
    EXPECT_TRUE(form->Memo1->Bordered());
    EXPECT_EQ(form->Memo1->Color(), clCream);
    // Only a lower bound, so the wording and exact length of the text may change without touching
    // this test.
    EXPECT_GT(form->Memo1->Lines().size(), 10u);
}
