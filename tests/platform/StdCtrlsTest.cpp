// The standard controls, with and without their windows.

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include "ExpectThrow.h"
#include "RecordingDevice.h"
#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A shown panel to put controls on, so they get real windows.
class OnAPanel : public ::testing::Test {
protected:
    // The panel is shown before a test places anything on it, so QtWidgetOf has a widget to return
    // as soon as a control gets its parent.
    OnAPanel()
    {
        panel.SetBounds(0, 0, 400, 300);
        panel.Show();
    }

    // The constructor argument makes the panel the owner and SetParent puts the control into its
    // window; both are needed, and the tests never delete what they get back.
    template <typename Control>
    Control* Place()
    {
        auto* control = new Control(&panel);
        control->SetParent(&panel);
        return control;
    }

    TPanel panel{nullptr};
};

TEST_F(OnAPanel, AnEditRaisesOnChangeForEveryChangeOfItsText)
{
    auto* edit = Place<TEdit>();
    std::vector<std::string> seen;
    // The handler stores the text as it stands during the event, so the final list checks the
    // order and number of events as well as their content.
    edit->OnChange = [&](TObject* sender) { seen.push_back(static_cast<TEdit*>(sender)->Text().str()); };
    edit->SetText("64");
    // Setting the same text again is no change: "64" appears only once in the expected list.
    edit->SetText("64");
    auto* widget = static_cast<QLineEdit*>(QtWidgetOf(edit));
    EXPECT_EQ(widget->text(), QString("64"));
    // Clearing adds the empty entry, and the two key strokes add "3" and then "30".
    widget->clear();
    QTest::keyClicks(widget, "30");
    EXPECT_EQ(edit->Text(), AnsiString("30"));
    EXPECT_EQ(seen, (std::vector<std::string>{"64", "", "3", "30"}));
}

TEST_F(OnAPanel, ACheckBoxFollowsClicksAndRaisesOnClick)
{
    auto* box = Place<TCheckBox>();
    box->SetCaption("Operate on Headers");
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    auto* widget = static_cast<QCheckBox*>(QtWidgetOf(box));
    EXPECT_EQ(widget->text(), QString("Operate on Headers"));
    widget->click();
    EXPECT_TRUE(box->Checked());
    // Setting the state in code raises OnClick as a real click does, which makes the expected
    // count two.
    box->SetChecked(false);
    EXPECT_FALSE(widget->isChecked());
    EXPECT_EQ(clicks, 2);
}

TEST_F(OnAPanel, AListRaisesOnChangeOnlyForTheUsersChoice)
{
    auto* list = Place<TComboBox>();
    list->SetStyle(csDropDownList);
    list->SetItems({"Left", "Right", "Center"});
    int changes = 0;
    list->OnChange = [&](TObject*) { ++changes; };
    // Unlike the text of an edit, an index set in code is silent; the handler is already in place,
    // so a stray event would be counted.
    list->SetItemIndex(1);
    EXPECT_EQ(changes, 0);
    auto* widget = static_cast<QComboBox*>(QtWidgetOf(list));
    EXPECT_FALSE(widget->isEditable()) << "a drop-down list offers only its items";
    EXPECT_EQ(widget->currentText(), QString("Right"));
    // Qt emits this signal when the user picks an item. Emitting it by hand does not in itself
    // move the combo's row, so the index 2 has to come from the signal's argument.
    emit widget->activated(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(changes, 1);
    // With three items the last valid index is 2, so 3 is the first one refused. The throw must
    // leave the earlier choice as it was.
    EXPECT_THROW_MESSAGE(list->SetItemIndex(3), ERangeError, "List index out of bounds (3)");
    EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(OnAPanel, ALabelTakesTheSizeOfItsCaption)
{
    auto* label = Place<TLabel>();
    label->SetCaption("Width:");
    const int narrow = label->Width();
    label->SetCaption("Width: and more");
    EXPECT_GT(label->Width(), narrow);
    EXPECT_GT(label->Height(), 0);
    label->SetAutoSize(false);
    // "W" is shorter than "Width:", so a label still sizing itself would now be narrower than the
    // first measurement.
    label->SetCaption("W");
    EXPECT_GT(label->Width(), narrow) << "without AutoSize the size stays";
}

TEST_F(OnAPanel, TheUpArrowStepsTheNumberInTheEdit)
{
    auto* edit = Place<TEdit>();
    auto* arrows = Place<TUpDown>();
    edit->SetText("24");
    // The position is made to agree with the text before the two are linked, so the first step
    // starts at 24 from either side.
    arrows->SetPosition(24);
    arrows->SetAssociate(edit);
    // The order of the children matters: the first button steps up and the second down, so one
    // click on the first and two on the second go 24, 25, 24, 23.
    const auto buttons = QtWidgetOf(arrows)->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[0]->click();
    EXPECT_EQ(edit->Text(), AnsiString("25"));
    EXPECT_EQ(static_cast<QLineEdit*>(QtWidgetOf(edit))->text(), QString("25"));
    buttons[1]->click();
    buttons[1]->click();
    EXPECT_EQ(edit->Text(), AnsiString("23"));

    auto* line = static_cast<QLineEdit*>(QtWidgetOf(edit));
    // The keys go to the edit and not to the arrows, yet they step the same number: 23 to 24, then
    // twice down to 22.
    QTest::keyClick(line, Qt::Key_Up);
    EXPECT_EQ(line->text(), QString("24")) << "the Up key in the edit";
    QTest::keyClick(line, Qt::Key_Down);
    QTest::keyClick(line, Qt::Key_Down);
    EXPECT_EQ(edit->Text(), AnsiString("22"));
    // The digit lands behind the 22, so a step must leave the cursor at the end of the text.
    QTest::keyClicks(line, "5");
    EXPECT_EQ(edit->Text(), AnsiString("225")) << "other keys still type";
}

TEST_F(OnAPanel, AnOpenListIsAsWideAsItsLongestItem)
{
    auto* list = Place<TComboBox>();
    list->SetBounds(10, 10, 57, 21);
    list->SetStyle(csDropDownList);
    list->SetItems({"Top", "Middle", "Bottom", "A much longer item than the box"});
    auto* combo = static_cast<QComboBox*>(QtWidgetOf(list));
    // Qt widens an open list itself only in styles that show it as a popup menu; this one keeps it
    // as wide as the box.
    const std::unique_ptr<QStyle> boxWide(QStyleFactory::create("Windows"));
    ASSERT_NE(boxWide, nullptr);
    // A widget does not take ownership of a style set on it, so boxWide has to stay alive for as
    // long as the combo uses it.
    combo->setStyle(boxWide.get());
    combo->showPopup();
    QAbstractItemView* open = combo->view();
    EXPECT_TRUE(open->isVisible());
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex item = combo->model()->index(row, 0);
        // The viewport is the area left for the items inside the view's frame and scroll bar, so
        // it must hold the widest row by itself.
        EXPECT_GE(open->viewport()->width(), open->sizeHintForIndex(item).width()) << combo->itemText(row).toStdString();
    }
    combo->hidePopup();
    // The combo belongs to the panel and outlives this function, so it has to let go of the style
    // before boxWide deletes it.
    combo->setStyle(nullptr);
}

TEST_F(OnAPanel, AMemoShowsItsLinesAndTakesTheUsersEdits)
{
    auto* memo = Place<TMemo>();
    // The blank at the end of the first line and the empty second line are there to show that
    // neither is trimmed or skipped.
    memo->SetLines({"first line ", "", "third"});
    memo->SetReadOnly(true);
    memo->SetWordWrap(false);
    memo->SetBordered(false);
    auto* widget = static_cast<QPlainTextEdit*>(QtWidgetOf(memo));
    EXPECT_EQ(widget->toPlainText(), QString("first line \n\nthird"));
    EXPECT_TRUE(widget->isReadOnly());
    EXPECT_EQ(widget->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(widget->frameShape(), QFrame::NoFrame);

    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->SetReadOnly(false);
    // Replacing the text in the widget stands in for the user's edit and must count as one change.
    // The closing line break starts one more line, so the memo reports a third, empty one.
    widget->setPlainText("one\ntwo\n");
    EXPECT_EQ(memo->Lines(), (std::vector<AnsiString>{"one", "two", ""}));
    EXPECT_EQ(changes, 1);
}


TEST_F(OnAPanel, EditsAndMemosShowTheirColourBehindTheirText)
{
    auto* edit = Place<TEdit>();
    auto* memo = Place<TMemo>();
    memo->SetBounds(0, 40, 100, 60);
    // The list type is spelled out because edit and memo are different pointer types, from which a
    // bare braced list could not deduce one.
    for (TWinControl* control : std::initializer_list<TWinControl*>{edit, memo}) {
        control->SetColor(clCream);
        // A pixel of the image reads as alpha, red, green and blue from the top byte down. The
        // mask below drops alpha, which leaves FF, FB and F0 to compare for the cream colour.
        const QImage picture = QtWidgetOf(control)->grab().toImage();
        // Well inside, clear of frames and text.
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() - 5) & 0xFFFFFF, 0xFFFBF0u)
            << control->ClassName();
    }
}

TEST(Label, ShowsItsCaptionWithoutTheAcceleratorsMark)
{
    struct TCase {
        const char* Caption;
        bool ShowAccelChar;
        const char* Shown;
    };
    // A single mark is dropped, a doubled one shows as one, and one with nothing after it stays.
    // So "&&&" gives one from the pair and one from the end, two in all. The last caption puts the
    // mark before a letter of two bytes, which must stay together.
    const TCase cases[] = {
        {"&Width:", true, "Width:"},     {"Fish && &Chips", true, "Fish & Chips"},
        {"Save&", true, "Save&"},        {"&&&", true, "&&"},
        {"&Width:", false, "&Width:"},   {"Caf\xC3\xA9 &\xC3\xA9t\xC3\xA9", true, "Caf\xC3\xA9 \xC3\xA9t\xC3\xA9"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        TLabel label(nullptr);
        label.SetShowAccelChar(c.ShowAccelChar);
        label.SetCaption(c.Caption);
        EXPECT_EQ(label.DisplayText(), AnsiString(c.Shown));
        EXPECT_EQ(label.AccessibleDescription().Name, AnsiString(c.Shown));
    }
}

TEST(Label, DrawsItsAcceleratorUnderlined)
{
    TRecordingDevice device;
    TLabel label(nullptr);
    // The device is declared before the label, so the label and its canvas are destroyed first and
    // do not outlive what they draw on.
    label.Canvas()->SetDevice(&device);
    label.SetCaption("Fish && &Chips");
    // Painting writes the caption twice over: first whole and plain, then only the accelerator's
    // letter, underlined, on top of its place in the first text.
    label.Paint();
    std::vector<TRecordedCall> texts;
    for (const TRecordedCall& call : device.DrawCalls())
        if (call.Kind == TRecordedCall::Kind::TextRect)
            texts.push_back(call);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, "Fish & Chips");
    EXPECT_FALSE(texts[0].Font.Style.Contains(fsUnderline));
    EXPECT_EQ(texts[1].Text, "C");
    // Seven characters stand before the C in "Fish & Chips", counted in the shown text where the
    // doubled mark is one character, so the letter starts seven widths in.
    EXPECT_EQ(texts[1].X, 7 * TRecordingDevice::CharacterWidth(texts[1].Font)) << "over the C of the caption";
    EXPECT_TRUE(texts[1].Font.Style.Contains(fsUnderline));

    device.Clear();
    label.SetShowAccelChar(false);
    label.Paint();
    // With the marks switched off the caption is drawn as written, and as the last call is the
    // plain caption, no underlined letter follows it.
    EXPECT_EQ(device.DrawCalls().back().Text, "Fish && &Chips");
    EXPECT_FALSE(device.DrawCalls().back().Font.Style.Contains(fsUnderline));
}

TEST(Label, NamesItsFocusControlUntilEitherGoes)
{
    // Both are held by pointer and have no owner, so that the test can destroy each one while its
    // partner still lives.
    auto label = std::make_unique<TLabel>(nullptr);
    auto edit = std::make_unique<TEdit>(nullptr);
    TUpDown arrows(nullptr);
    arrows.SetAssociate(edit.get());
    label->SetCaption("&Width:");
    label->SetFocusControl(edit.get());
    EXPECT_EQ(edit->AccessibleDescription().Name, AnsiString("Width:"));
    EXPECT_EQ(edit->AccessibleDescription().LabelledBy, label.get());
    EXPECT_EQ(arrows.AccessibleDescription().Name, AnsiString("Width:")) << "the arrows go by their edit";
    // A name set on the edit goes before the label's text, but the link to the label remains and
    // is still reported.
    edit->SetAccessibleName("Cell width");
    EXPECT_EQ(edit->AccessibleDescription().Name, AnsiString("Cell width")) << "the application's name wins";
    EXPECT_EQ(edit->AccessibleDescription().LabelledBy, label.get());

    // The label goes first here. The edit must drop it from its list, or LabelledBy would point to
    // a destroyed object.
    label.reset();
    EXPECT_TRUE(edit->Labels().empty());
    EXPECT_EQ(edit->AccessibleDescription().LabelledBy, nullptr);

    TLabel other(nullptr);
    other.SetFocusControl(edit.get());
    // Now the field goes first, and the label's pointer to it must turn null before the
    // accelerator is pressed.
    edit.reset();
    EXPECT_EQ(other.FocusControl(), nullptr);
    other.AcceleratorPressed();  // nothing left to focus, and nothing breaks
}

TEST_F(OnAPanel, TheAcceleratorFocusesTheFieldItsLabelNames)
{
    // The label's window comes first, before its field has one.
    auto* label = Place<TLabel>();
    label->SetCaption("&Width:");
    // The edit is built without Place so that the label can name it while it has no parent. The
    // link must still work once SetParent gives it a window.
    auto* edit = new TEdit(&panel);
    label->SetFocusControl(edit);
    edit->SetParent(&panel);
    auto* other = Place<TEdit>();
    QWidget* window = QtWidgetOf(&panel);
    // Keyboard focus and shortcuts depend on an active window, so the test stops here if the
    // window does not become active.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Focus is moved away first, so only the accelerator can bring it to the edit.
    other->SetFocus();
    // Alt+W comes from the mark before the W in "&Width:". It is sent to the panel's window, since
    // the label itself holds no focus.
    QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());

    other->SetFocus();
    edit->SetEnabled(false);
    QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(other->Focused()) << "a disabled field takes no focus";

    // The edit is enabled again so that the missing accelerator is the only thing left to keep
    // focus on the other field.
    edit->SetEnabled(true);
    label->SetShowAccelChar(false);
    QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(other->Focused()) << "without its accelerator the label takes no keys";
}

TEST_F(OnAPanel, ScreenReadersHearEachFieldByItsLabel)
{
    auto* width = Place<TLabel>();
    width->SetCaption("&Width:");
    auto* edit = Place<TEdit>();
    width->SetFocusControl(edit);
    auto* arrows = Place<TUpDown>();
    arrows->SetAssociate(edit);
    auto* alignment = Place<TLabel>();
    alignment->SetCaption("Align");
    auto* list = Place<TComboBox>();
    list->SetItems({"Left", "Right"});
    list->SetItemIndex(1);
    auto* unnamed = Place<TComboBox>();
    unnamed->SetItems({"Top"});
    unnamed->SetItemIndex(0);
    alignment->SetFocusControl(list);

    // Qt keeps one interface for each widget and returns it again on later queries, so the
    // comparisons below can go by pointer.
    const auto face = [](TControl* control) { return QAccessible::queryAccessibleInterface(QtWidgetOf(control)); };
    const auto labels = [&](TControl* control) {
        QList<QAccessibleInterface*> found;
        // Each relation is a pair of the related interface and the kind of relation; the query
        // already fixes the kind, so only the interface is kept.
        for (const auto& relation : face(control)->relations(QAccessible::Label))
            found.append(relation.first);
        return found;
    };
    EXPECT_EQ(face(width)->role(), QAccessible::StaticText);
    EXPECT_EQ(face(width)->text(QAccessible::Name), QString("Width:"));
    EXPECT_EQ(face(edit)->text(QAccessible::Name), QString("Width:"));
    EXPECT_EQ(labels(edit), QList<QAccessibleInterface*>{face(width)});
    // A list reads as Qt's own does here: its shown item is its name, its caption a label.
    EXPECT_EQ(face(list)->role(), QAccessible::ComboBox);
    EXPECT_EQ(face(list)->text(QAccessible::Name), QString("Right"));
    EXPECT_EQ(face(list)->text(QAccessible::Value), QString("Right"));
    EXPECT_EQ(labels(list), QList<QAccessibleInterface*>{face(alignment)}) << "one label, not two";
    // Index -1 clears the choice. With no item to read out, the name falls back to the caption,
    // which was only a label before.
    list->SetItemIndex(-1);
    EXPECT_EQ(face(list)->text(QAccessible::Name), QString("Align")) << "a list showing nothing says its caption";
    EXPECT_EQ(face(unnamed)->text(QAccessible::Name), QString("Top"));
    EXPECT_TRUE(labels(unnamed).isEmpty());
    // A name given in code does not replace the shown item as the list's name. It appears as a
    // label with the role of static text, though no TLabel names this list yet.
    unnamed->SetAccessibleName("Vertical");
    EXPECT_EQ(face(unnamed)->text(QAccessible::Name), QString("Top"));
    ASSERT_EQ(labels(unnamed).size(), 1);
    EXPECT_EQ(labels(unnamed).front()->text(QAccessible::Name), QString("Vertical"))
        << "a name given in code is the caption";
    EXPECT_EQ(labels(unnamed).front()->role(), QAccessible::StaticText);
    // The list now has both a name of its own and a label that points to it; it must report one
    // label, and the name from code is the one kept.
    alignment->SetFocusControl(unnamed);
    ASSERT_EQ(labels(unnamed).size(), 1);
    EXPECT_EQ(labels(unnamed).front()->text(QAccessible::Name), QString("Vertical"))
        << "and it stays the caption beside a label";

    // The arrows have no caption, so their name comes through two links: from the arrows to the
    // edit, and from the edit to its label.
    QAccessibleInterface* group = face(arrows);
    EXPECT_EQ(group->text(QAccessible::Name), QString("Width:"));
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(0)->text(QAccessible::Name), QString("Increase"));
    EXPECT_EQ(group->child(1)->text(QAccessible::Name), QString("Decrease"));
    // The buttons are named for what they do, so the field they act on goes into the description.
    EXPECT_EQ(group->child(0)->text(QAccessible::Description), QString("Width:"));
    // No position was ever set on these arrows, so reaching 8 shows that a step starts from the
    // number in the edit.
    edit->SetText("7");
    group->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(edit->Text(), AnsiString("8")) << "the reader's press steps the number";
}

// A panel that acts on a click and is a tab stop reads as a button, which a reader can press, and
// Space presses it under the keyboard too.
TEST_F(OnAPanel, AClickablePanelThatIsATabStopIsAButtonToKeysAndReaders)
{
    auto* swatch = Place<TPanel>();
    swatch->SetAccessibleName("Default Bk Color");
    int clicks = 0;
    swatch->OnClick = [&](TObject*) { ++clicks; };
    // The interface is fetched once and asked again after the change below, so the role has to
    // follow the panel's present state.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QtWidgetOf(swatch));
    EXPECT_EQ(face->role(), QAccessible::Grouping) << "not reached by Tab, so no button";
    EXPECT_EQ(QtWidgetOf(swatch)->focusPolicy(), Qt::NoFocus);

    // The click handler is already set, so the tab stop is the one condition that changes between
    // the two sets of checks.
    swatch->SetTabStop(true);
    EXPECT_EQ(QtWidgetOf(swatch)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(face->role(), QAccessible::Button);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // The reader's press and the Space key must each raise OnClick exactly once, which takes the
    // count from one to two.
    QTest::keyClick(QtWidgetOf(swatch), Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
}

}
