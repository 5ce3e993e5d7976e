// Forms as real, offscreen windows.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// A fresh form of 300 x 200 for each test. It has no owner, so the unique_ptr alone frees it,
// while the controls the tests put on it name the form as their owner and are not deleted here.
class FormWindow : public ::testing::Test {
protected:
    FormWindow() { form->SetBounds(0, 0, 300, 200); }

    QWidget* Window() { return QtWidgetOf(form.get()); }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
};

TEST_F(FormWindow, ShowsItsCaptionCentredWhenAskedTo)
{
    form->SetCaption("Information...");
    form->SetPosition(poScreenCenter);
    form->ShowForm();
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->windowTitle(), QString("Information..."));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The area need not start at 0, so its own origin is added: one 800 wide from 0 gives (800 -
    // 300) / 2 = 250, the same one starting at 100 gives 350.
    EXPECT_EQ(form->Left(), area.left() + (area.width() - 300) / 2);
    EXPECT_EQ(form->Top(), area.top() + (area.height() - 200) / 2);
}

TEST_F(FormWindow, ConstraintsAndFixedBordersLimitTheSize)
{
    // The limit is the outer width: 800 leaves 792 for the client area inside a sizeable frame.
    form->SetConstraints(TSizeConstraints{800, 0, 0, 0});
    EXPECT_EQ(form->Width(), 792);
    form->SetWidth(500);
    EXPECT_EQ(form->Width(), 792) << "no narrower than the minimum";
    form->ShowForm();
    // A 0 in the constraints means no limit, so the maximum height stays at Qt's own largest value
    // while the minimum width reaches the window.
    EXPECT_EQ(Window()->minimumWidth(), 792);
    EXPECT_EQ(Window()->maximumHeight(), QWIDGETSIZE_MAX) << "any height";

    auto fixed = std::make_unique<TForm>(nullptr);
    fixed->SetBounds(0, 0, 492, 573);
    fixed->SetBorderStyle(bsSingle);
    fixed->ShowForm();
    QWidget* window = QtWidgetOf(fixed.get());
    EXPECT_EQ(window->minimumSize(), QSize(492, 573));
    EXPECT_EQ(window->maximumSize(), QSize(492, 573)) << "a single border cannot be dragged";
}

TEST_F(FormWindow, CloseAsksOnCloseWhichMayKeepTheWindowOpen)
{
    // The handler captures answer by reference, so one handler first refuses and later allows the
    // close. The action arrives preset to caHide, so a handler that leaves it alone lets the form
    // hide.
    TCloseAction answer = caNone;
    int asked = 0;
    form->OnClose = [&](TObject* sender, TCloseAction& action) {
        EXPECT_EQ(sender, form.get());
        EXPECT_EQ(action, caHide);
        action = answer;
        ++asked;
    };
    form->ShowForm();
    Window()->close();
    EXPECT_TRUE(Window()->isVisible()) << "caNone keeps it open";
    answer = caHide;
    form->Close();
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(asked, 2);
}

TEST_F(FormWindow, ShowModalReturnsTheResultOrCancelWhenClosed)
{
    // ShowModal does not return until the form has a result, so what ends it is queued first and
    // runs from the event loop inside it.
    QTimer::singleShot(0, [&] { form->SetModalResult(mrOk); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(Window()->isVisible());

    int closes = 0;
    form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    QTimer::singleShot(0, [&] { Window()->close(); });
    EXPECT_EQ(form->ShowModal(), mrCancel) << "closed by its title bar";
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Window()->isVisible());

    // The run before ended with mrCancel; that old result must not end this one.
    QTimer::singleShot(0, [&] { form->SetModalResult(mrOk); });
    EXPECT_EQ(form->ShowModal(), mrOk) << "the same window shows again";
}

TEST(ApplicationForms, TheFirstFormCreatedIsTheMainForm)
{
    TApplication application(nullptr);
    TForm* first = nullptr;
    TForm* second = nullptr;
    application.CreateForm(first);
    application.CreateForm(second);
    EXPECT_EQ(application.MainForm(), first);
    EXPECT_EQ(first->Owner(), &application);
    EXPECT_FALSE(second->Visible()) << "forms start hidden";
}

TEST_F(FormWindow, AButtonWithAModalResultClosesTheModalFormAfterItsOnClick)
{
    auto* close = new TBitBtn(form.get());
    close->SetParent(form.get());
    close->SetCaption("Close");
    close->SetModalResult(mrOk);
    std::vector<std::string> order;
    close->OnClick = [&](TObject*) { order.push_back("click"); };
    form->OnClose = [&](TObject*, TCloseAction&) { order.push_back("close"); };
    auto* button = static_cast<QPushButton*>(QtWidgetOf(close));
    EXPECT_EQ(button->text(), QString("Close"));
    QTimer::singleShot(0, [&] { button->click(); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(order, std::vector<std::string>{"click"}) << "a modal result hides the form without OnClose";

    // Shown without modality, the form stays: the result means nothing there.
    form->ShowForm();
    button->click();
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(FormWindow, ShowingGivesTheFocusToTheFirstControlInTabOrder)
{
    auto* second = new TEdit(form.get());
    second->SetParent(form.get());
    // Made second, it would come after the other edit in tab order; position 0 puts it ahead, so
    // creation order cannot pass for tab order.
    auto* first = new TEdit(form.get());
    first->SetParent(form.get());
    first->SetTabOrder(0);
    form->ShowForm();
    // Qt gives the keyboard focus only to a widget in the active window, so the window is made
    // active before the focus is checked.
    QApplication::setActiveWindow(Window());
    form->ShowForm();
    EXPECT_TRUE(first->Focused());
    QTest::keyClick(QtWidgetOf(first), Qt::Key_Tab);
    EXPECT_TRUE(second->Focused()) << "Tab goes on in tab order";
}

// Three panels over one another, each made after and so stacked above the one before it. The
// topmost at a point all three cover is the one a click there reaches and the one seen there.
class Stacking : public FormWindow {
protected:
    Stacking()
    {
        for (int i = 0; i < 3; ++i) {
            auto* panel = new TPanel(form.get());
            panel->SetParent(form.get());
            // Panel i covers 10i to 10i + 99 both ways, so the three share 20 to 99, and the point
            // 50, 50 lies in all of them.
            panel->SetBounds(10 * i, 10 * i, 100, 100);
            panels.push_back(panel);
        }
    }

    TControl* TopmostWhereAllOverlap()
    {
        QWidget* client = QtWidgetOf(panels[0])->parentWidget();
        QWidget* widget = client->childAt(50, 50);
        // childAt gives the deepest child, which may lie inside a panel, so this climbs until the
        // widget is a direct child of client. With nothing at the point it is null from the start,
        // and so is the result.
        while (widget && widget->parentWidget() != client)
            widget = widget->parentWidget();
        for (TPanel* panel : panels) {
            if (QtWidgetOf(panel) == widget)
                return panel;
        }
        return nullptr;
    }

    std::vector<TPanel*> Order() const
    {
        std::vector<TPanel*> order;
        // Controls gives the stacking order from the bottom up. The cast needs the form to hold
        // nothing but panels.
        for (int i = 0; i < form->ControlCount(); ++i)
            order.push_back(static_cast<TPanel*>(form->Controls(i)));
        return order;
    }

    std::vector<TPanel*> panels;
};

TEST_F(Stacking, BringToFrontRaisesTheWindowAndMakesTheControlTheLastOfItsParents)
{
    form->ShowForm();
    ASSERT_EQ(TopmostWhereAllOverlap(), panels[2]);
    panels[0]->BringToFront();
    EXPECT_EQ(TopmostWhereAllOverlap(), panels[0]);
    EXPECT_EQ(Order(), (std::vector<TPanel*>{panels[1], panels[2], panels[0]}));
    EXPECT_EQ(panels[0]->TabOrder(), 0) << "the tab order is not the stacking order";

    panels[0]->BringToFront();
    EXPECT_EQ(TopmostWhereAllOverlap(), panels[0]) << "the topmost stays on top";
    EXPECT_EQ(Order(), (std::vector<TPanel*>{panels[1], panels[2], panels[0]}));
}

TEST_F(Stacking, AControlBroughtToFrontBeforeItHasAWindowGetsOneOnTop)
{
    ASSERT_FALSE(form->HandleAllocated());
    // The middle panel tells the cases apart: creation order would leave panel 2 on top, and the
    // reverse order panel 0.
    panels[1]->BringToFront();
    form->ShowForm();
    EXPECT_EQ(TopmostWhereAllOverlap(), panels[1]);
}

}
