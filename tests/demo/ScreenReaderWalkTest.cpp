// The demonstration's windows as a screen reader walks them through Qt's
// accessibility interfaces: every control is reached from its window, with the
// role and the name a person hears, and each field that a label names is tied
// to that label.

#include "Info.h"
#include "Main.h"
#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One control as a reader hears it, used for both sides of the comparison: Walk fills these in
// from the live window, and the tests write them out by hand. ExpectHeard shows a form, walks it
// and compares the two maps by control name, so a name missing on either side fails as surely as a
// wrong role, name or label.
struct THeard {
    QAccessible::Role Role;
    std::string Name;
    // The empty default lets an expected entry stop after role and name; such an entry then
    // requires that no label was found.
    std::string Label = {}; ///< the component name of the label naming it, its text in quotes, or empty
};

// EXPECT_EQ needs this to compare the two sides. The label counts too, so a field tied to the
// wrong label fails even when its spoken name is right.
bool operator==(const THeard& a, const THeard& b)
{
    return a.Role == b.Role && a.Name == b.Name && a.Label == b.Label;
}

// Used by the failure messages in ExpectHeard. The role is a plain enum and prints as its number.
std::ostream& operator<<(std::ostream& out, const THeard& heard)
{
    return out << "{role " << heard.Role << ", \"" << heard.Name << "\", label \"" << heard.Label << "\"}";
}

// Maps the Qt object behind each control below the parent to that control, at any depth. The
// parent itself is not entered, so Walk passes through the form without recording it.
void CollectControls(TWinControl& parent, std::map<QObject*, TControl*>& controls)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        // The widget is the key because an accessible interface leads back only to its Qt object,
        // not to the control.
        controls[QtWidgetOf(control)] = control;
        // Only a windowed control can hold others; for the rest the cast gives null and the branch
        // ends.
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            CollectControls(*windowed, controls);
    }
}

// What the reader hears of each control it reaches from the window, by the
// control's name; a table's cells are left to the grid's own tests.
std::map<std::string, THeard> Walk(TForm& form)
{
    std::map<QObject*, TControl*> controls;
    CollectControls(form, controls);
    std::map<std::string, THeard> heard;
    // Interfaces still to visit, used as a stack. The order of visits does not matter, since
    // results are sorted by name in the map.
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(QtWidgetOf(&form))};
    while (!pending.empty()) {
        QAccessibleInterface* face = pending.back();
        pending.pop_back();
        // An interface with no control behind it, such as the window's own, is not recorded, but
        // its children are still visited below.
        if (const auto found = controls.find(face->object()); found != controls.end()) {
            std::string label;
            for (const auto& relation : face->relations(QAccessible::Label)) {
                // A caption with no window of its own is heard by its text.
                if (relation.first->object() == nullptr)
                    label = "'" + relation.first->text(QAccessible::Name).toStdString() + "'";
                // A label that is itself a collected control is given by its component name: Edit1
                // gets "Label3", where cmbHDef gets the quoted text 'Default alignment
                // horizontally'. With several label relations the last one that resolves wins.
                for (const auto& [widget, control] : controls)
                    if (relation.first->object() == widget)
                        label = control->Name().str();
            }
            heard[found->second->Name().str()] = {face->role(), face->text(QAccessible::Name).toStdString(), label};
        }
        // This comes after the recording, so the grid itself is heard as a table and only its
        // children are skipped.
        if (face->role() == QAccessible::Table)
            continue;
        // An interface may return null for a child it counts, so such places are passed over.
        for (int i = 0; i < face->childCount(); ++i)
            if (QAccessibleInterface* child = face->child(i))
                pending.push_back(child);
    }
    return heard;
}

// Compares in both directions. The per-control checks do not stop at a failure, so one run lists
// every difference.
template <typename Form>
void ExpectHeard(const std::map<std::string, THeard>& expected)
{
    auto form = std::make_unique<Form>(nullptr);
    form->AfterConstruction();
    form->ShowForm();
    // The walk needs a window that is really on screen. A failed assertion returns from this
    // function, so nothing is compared then.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(form.get())));
    const std::map<std::string, THeard> heard = Walk(*form);
    // Catches controls that are heard wrongly or not listed; a control added to a form therefore
    // needs an entry in its test.
    for (const auto& [name, what] : heard) {
        const auto found = expected.find(name);
        if (found == expected.end())
            ADD_FAILURE() << name << " is heard but not expected: " << what;
        else
            EXPECT_EQ(what, found->second) << name;
    }
    // The other direction: a listed control the walk never reached would go unnoticed in the loop
    // above.
    for (const auto& [name, what] : expected)
        EXPECT_TRUE(heard.count(name)) << name << " is never reached";
}

}

// Panels that only lay out others go unnamed, as readers expect of such
// containers; the frames, colour and font panels, lists and memos carry the
// names their layout gives them.
TEST(ScreenReaderWalk, TheMainWindowNamesEveryControlAndTiesFieldsToTheirLabels)
{
    // An edit and its up-down share one label: Edit1 and UpDown1 are both "Width:" through Label3.
    // For the combo boxes the name is a choice such as "Left", so what they are for is checked
    // through the label alone.
    ExpectHeard<TfrmMain>({
        {"Bevel1", {QAccessible::Grouping, "Expand/Shrink Size"}},
        {"Bevel2", {QAccessible::Grouping, "Cell Size"}},
        {"Bevel3", {QAccessible::Grouping, "Cell Properties"}},
        {"BitBtn1", {QAccessible::Button, "- Col"}},
        {"BitBtn2", {QAccessible::Button, "+ Col"}},
        {"BitBtn3", {QAccessible::Button, "- Row"}},
        {"BitBtn4", {QAccessible::Button, "+ Row"}},
        {"BitBtn5", {QAccessible::Button, "Set Selected Cell(s)"}},
        {"BitBtn6", {QAccessible::Button, "WebPage"}},
        {"BitBtn7", {QAccessible::Button, "Close"}},
        {"BitBtn8", {QAccessible::Button, "Buy It!"}},
        {"BitBtn9", {QAccessible::Button, "Info"}},
        {"Edit1", {QAccessible::EditableText, "Width:", "Label3"}},
        {"Edit2", {QAccessible::EditableText, "Height:", "Label4"}},
        {"Label1", {QAccessible::StaticText, " Expand/Shrink Size "}},
        {"Label11", {QAccessible::StaticText, "Focused"}},
        {"Label12", {QAccessible::StaticText, "Bk Color"}},
        {"Label14", {QAccessible::StaticText, "Font"}},
        {"Label15", {QAccessible::StaticText, "Default"}},
        {"Label16", {QAccessible::StaticText, "Ident Left"}},
        {"Label17", {QAccessible::StaticText, "Right"}},
        {"Label2", {QAccessible::StaticText, " Cell Size"}},
        {"Label3", {QAccessible::StaticText, "Width:"}},
        {"Label4", {QAccessible::StaticText, "Height:"}},
        {"Label5", {QAccessible::StaticText, " Cell Properties - special for VEvEvozevUduv!"}},
        {"Label6", {QAccessible::StaticText, "Align: Text"}},
        {"Label7", {QAccessible::StaticText, "Number"}},
        {"Label8", {QAccessible::StaticText, "Default"}},
        {"Label9", {QAccessible::StaticText, "Selected"}},
        {"Memo1", {QAccessible::EditableText, "Code of Set Selected Cell(s)"}},
        {"Memo2", {QAccessible::EditableText, "About this demo"}},
        {"Panel1", {QAccessible::Grouping, ""}},
        {"Panel2", {QAccessible::Grouping, ""}},
        {"Panel3", {QAccessible::Grouping, ""}},
        {"Panel4", {QAccessible::Grouping, "Description and code"}}, // its caption never shows
        {"Panel5", {QAccessible::Grouping, ""}},
        {"UpDown1", {QAccessible::Grouping, "Width:", "Label3"}},
        {"UpDown2", {QAccessible::Grouping, "Height:", "Label4"}},
        {"UpDown3", {QAccessible::Grouping, "Ident Left", "Label16"}},
        {"UpDown4", {QAccessible::Grouping, "Right", "Label17"}},
        {"VxStringGrid1", {QAccessible::Table, "Demo grid"}},
        {"ckDisabled", {QAccessible::CheckBox, "Cell Disabled"}},
        {"ckFixed", {QAccessible::CheckBox, "Operate on Headers"}},
        {"cmbHDef", {QAccessible::ComboBox, "Left", "'Default alignment horizontally'"}},
        {"cmbHNr", {QAccessible::ComboBox, "Right", "'Align numbers horizontally'"}},
        {"cmbHText", {QAccessible::ComboBox, "Left", "'Align text horizontally'"}},
        {"cmbVDef", {QAccessible::ComboBox, "Middle", "'Default alignment vertically'"}},
        {"cmbVNr", {QAccessible::ComboBox, "Middle", "'Align numbers vertically'"}},
        {"cmbVText", {QAccessible::ComboBox, "Middle", "'Align text vertically'"}},
        {"edtLIdent", {QAccessible::EditableText, "Ident Left", "Label16"}},
        {"edtRIdent", {QAccessible::EditableText, "Right", "Label17"}},
        {"pnColorDef", {QAccessible::Button, "Default Bk Color"}},
        {"pnColorFocus", {QAccessible::Button, "Focused Bk Color"}},
        {"pnColorSel", {QAccessible::Button, "Selected Bk Color"}},
        {"pnFontDef", {QAccessible::Button, "Default Font"}},
        {"pnFontFocus", {QAccessible::Button, "Focused Font"}},
        {"pnFontSel", {QAccessible::Button, "Selected Font"}},
    });
}

TEST(ScreenReaderWalk, TheInformationWindowNamesEveryControl)
{
    // No entry gives a label, so a label relation on any of these three would fail the comparison.
    ExpectHeard<TfrmInfo>({
        {"BitBtn7", {QAccessible::Button, "Close"}},
        {"Memo1", {QAccessible::EditableText, "Information"}},
        {"Panel1", {QAccessible::Grouping, ""}},
    });
}
