// The movable, resizable panel, driven by the pointer messages it gets: bounds, anchors, zone,
// cursor, drag state, capture and the order of its events.

#include "Forms.h"
#include "FormReader.h"
#include "VxPanel.h"

#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class PanelMessages : public ::testing::Test {
protected:
    PanelMessages()
    {
        form->SetBounds(0, 0, 600, 400);
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 100, 50);
        auto note = [this](const char* name) { return [this, name](TObject* sender) { Note(sender, name); }; };
        panel->vxBeforeMove = note("BeforeMove");
        panel->vxBeforeResize = note("BeforeResize");
        panel->vxAfterMove = note("AfterMove");
        panel->vxAfterResize = note("AfterResize");
        panel->vxWhileMoving = note("WhileMoving");
        panel->vxWhileResizing = note("WhileResizing");
        panel->vxLimitMoving = note("LimitMoving");
        panel->vxLimitResizing = note("LimitResizing");
        panel->OnClick = note("Click");
        panel->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
            Note(sender, "MouseDown " + std::to_string(x) + "," + std::to_string(y) + (button == mbLeft ? " left" : "") +
                             (shift.Contains(ssShift) ? " shift" : ""));
        };
        panel->OnMouseUp = [this](TObject* sender, TMouseButton, TShiftState, int x, int y) {
            Note(sender, "MouseUp " + std::to_string(x) + "," + std::to_string(y));
        };
        panel->OnMouseMove = [this](TObject* sender, TShiftState, int x, int y) {
            Note(sender, "MouseMove " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    ~PanelMessages() override { ReleaseCapture(); }

    void Note(TObject* sender, const std::string& what)
    {
        EXPECT_EQ(sender, panel) << what;
        events.push_back(what);
    }

    void Send(unsigned code, int x, int y, unsigned keys = MK_LBUTTON)
    {
        TWMMouse message;
        message.Msg = code;
        message.Keys = keys;
        message.XPos = static_cast<std::int16_t>(x);
        message.YPos = static_cast<std::int16_t>(y);
        panel->Dispatch(&message);
    }
    // The idle pointer move that picks the zone, then the press.
    void Grab(int x, int y)
    {
        Send(WM_MOUSEMOVE, x, y, 0);
        Send(WM_LBUTTONDOWN, x, y);
        events.clear();
    }
    // The pointer at a place in the parent, measured from where the panel is now.
    void MoveTo(int parentX, int parentY) { Send(WM_MOUSEMOVE, parentX - panel->Left(), parentY - panel->Top()); }
    std::vector<std::string> Events()
    {
        std::vector<std::string> seen;
        seen.swap(events);
        return seen;
    }
    void ExpectBounds(int left, int top, int width, int height)
    {
        EXPECT_EQ(panel->Left(), left);
        EXPECT_EQ(panel->Top(), top);
        EXPECT_EQ(panel->Width(), width);
        EXPECT_EQ(panel->Height(), height);
    }
    bool Captured() const { return GetCapture() != nullptr && GetCapture() == panel->Handle(); }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TVxPanel* panel = new TVxPanel(form.get());
    std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

}

TEST(VxPanelSettings, StartAtTheirDefaultsAndTheTwoSettersSetTheirGroups)
{
    TVxPanel panel(nullptr);
    EXPECT_EQ(panel.vxSensitivityMargin(), 10);
    EXPECT_EQ(panel.vxMinimumWidth(), 20);
    EXPECT_EQ(panel.vxMinimumHeight(), 20);
    EXPECT_EQ(panel.vxLimitLeft(), -1);
    EXPECT_EQ(panel.vxLimitBottom(), -1);
    EXPECT_TRUE(panel.vxResizeUp() && panel.vxMoveLeft() && panel.vxAllowMove() && panel.vxAllowResize());
    EXPECT_EQ(panel.DragState(), vxdsIdle);
    EXPECT_EQ(panel.ResizeZone(), vxrzNone);
    EXPECT_EQ(panel.AnchorX(), -1);
    EXPECT_EQ(panel.AnchorY(), -1);
    EXPECT_EQ(panel.BevelOuter(), bvRaised) << "a panel's own settings stay as they are";

    panel.Set_vxAllowResize(false);
    EXPECT_FALSE(panel.vxResizeUp() || panel.vxResizeDown() || panel.vxResizeLeft() || panel.vxResizeRight());
    panel.Set_vxResizeLeft(true);
    EXPECT_TRUE(panel.vxResizeLeft());
    EXPECT_FALSE(panel.vxAllowResize());

    panel.Set_vxAllowMove(false);
    EXPECT_FALSE(panel.vxMoveUp() || panel.vxMoveDown() || panel.vxMoveLeft() || panel.vxMoveRight());
    panel.Set_vxAllowMove(true);
    EXPECT_TRUE(panel.vxMoveUp() && panel.vxMoveDown() && panel.vxMoveLeft() && panel.vxMoveRight());
}

TEST(VxPanelSettings, AreStreamedWithTheirDeclaredDefaults)
{
    TForm form(nullptr);
    auto* panel = new TVxPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    std::string text = WriteFormText(WriteComponentTree(&form)).str();
    EXPECT_EQ(text.find("vx"), std::string::npos) << "a default panel writes none of its settings:\n" << text;

    panel->Set_vxLimitRight(300);
    panel->Set_vxAllowMove(false);
    panel->Set_vxResizeUp(false);
    text = WriteFormText(WriteComponentTree(&form)).str();
    TForm copy(nullptr);
    ReadComponentTree(&copy, ParseFormText(text));
    auto* read = dynamic_cast<TVxPanel*>(copy.FindComponent("Panel1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->vxLimitRight(), 300);
    EXPECT_FALSE(read->vxAllowMove());
    EXPECT_FALSE(read->vxMoveUp());
    EXPECT_FALSE(read->vxResizeUp());
    EXPECT_TRUE(read->vxResizeDown());
}

// Reading a switch that is off clears its directions or edges; one turned back on after it must
// still be on when the layout is read again.
TEST(VxPanelSettings, KeepADirectionTurnedBackOnThroughALayout)
{
    TForm form(nullptr);
    auto* panel = new TVxPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    panel->Set_vxAllowMove(false);
    panel->Set_vxMoveUp(true);
    panel->Set_vxAllowResize(false);
    panel->Set_vxResizeLeft(true);

    TForm copy(nullptr);
    ReadComponentTree(&copy, ParseFormText(WriteFormText(WriteComponentTree(&form)).str()));
    auto* read = dynamic_cast<TVxPanel*>(copy.FindComponent("Panel1"));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->vxAllowMove());
    EXPECT_TRUE(read->vxMoveUp());
    EXPECT_FALSE(read->vxMoveDown() || read->vxMoveLeft() || read->vxMoveRight());
    EXPECT_FALSE(read->vxAllowResize());
    EXPECT_TRUE(read->vxResizeLeft());
    EXPECT_FALSE(read->vxResizeUp() || read->vxResizeDown() || read->vxResizeRight());
}

struct TIdleCase {
    const char* Flags;  // which of the edges are off
    int X, Y;
    TCursor Cursor;
    int Zone;
};

class IdleCursors : public PanelMessages, public ::testing::WithParamInterface<TIdleCase> {};

TEST_P(IdleCursors, ShowTheZoneUnderThePointer)
{
    const TIdleCase& point = GetParam();
    const std::string off = point.Flags;
    panel->Set_vxResizeUp(off.find("up") == std::string::npos);
    panel->Set_vxResizeLeft(off.find("left") == std::string::npos);
    panel->SetCursor(crHandPoint);  // the application's cursor goes at the first idle move
    Send(WM_MOUSEMOVE, point.X, point.Y, 0);
    EXPECT_EQ(panel->Cursor(), point.Cursor);
    EXPECT_EQ(panel->ResizeZone(), point.Zone);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    EXPECT_EQ(Events(), Strings{"MouseMove " + std::to_string(point.X) + "," + std::to_string(point.Y)});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(VxPanel, IdleCursors, ::testing::Values(
    TIdleCase{"", 5, 5, crSizeNWSE, vxrzTopLeft}, TIdleCase{"", 50, 5, crSizeNS, vxrzTop}, TIdleCase{"", 95, 5, crSizeNESW, vxrzTopRight},
    TIdleCase{"", 95, 25, crSizeWE, vxrzRight}, TIdleCase{"", 95, 45, crSizeNWSE, vxrzBottomRight}, TIdleCase{"", 50, 45, crSizeNS, vxrzBottom},
    TIdleCase{"", 5, 45, crSizeNESW, vxrzBottomLeft}, TIdleCase{"", 5, 25, crSizeWE, vxrzLeft}, TIdleCase{"", 50, 25, crDefault, vxrzNone},
    // The bands' borders: strict on both sides, the right and bottom bands one pixel narrower.
    TIdleCase{"", 9, 25, crSizeWE, vxrzLeft}, TIdleCase{"", 10, 25, crDefault, vxrzNone}, TIdleCase{"", 90, 25, crDefault, vxrzNone},
    TIdleCase{"", 91, 25, crSizeWE, vxrzRight}, TIdleCase{"", 50, 40, crDefault, vxrzNone}, TIdleCase{"", 50, 41, crSizeNS, vxrzBottom},
    TIdleCase{"", -3, 25, crSizeWE, vxrzLeft},
    TIdleCase{"up", 5, 5, crSizeWE, vxrzLeft}, TIdleCase{"up", 95, 5, crSizeWE, vxrzRight}, TIdleCase{"up", 50, 5, crDefault, vxrzNone},
    TIdleCase{"left", 5, 5, crSizeNS, vxrzTop}, TIdleCase{"left", 5, 45, crSizeNS, vxrzBottom}, TIdleCase{"left", 5, 25, crDefault, vxrzNone},
    TIdleCase{"up left", 5, 5, crDefault, vxrzNone}));
// clang-format on

TEST_F(PanelMessages, APressInABandWithItsEdgeOnResizesAndElsewhereMoves)
{
    struct TPress {
        int X;
        bool Left, Right;
        int State;
    };
    const TPress presses[] = {
        {9, true, false, vxdsResizing}, {10, true, false, vxdsMoving}, {91, false, true, vxdsResizing},
        {90, false, true, vxdsMoving}, {5, false, true, vxdsMoving},  // in the left band with that edge off, outside the top and bottom bands
    };
    for (const TPress& press : presses) {
        SCOPED_TRACE(press.X);
        panel->Set_vxAllowResize(false);
        panel->Set_vxResizeLeft(press.Left);
        panel->Set_vxResizeRight(press.Right);
        Send(WM_LBUTTONDOWN, press.X, 25);
        EXPECT_EQ(panel->DragState(), press.State);
        EXPECT_TRUE(Captured());
        EXPECT_EQ(Events(), (Strings{press.State == vxdsResizing ? "BeforeResize" : "BeforeMove", "MouseDown " +
                                         std::to_string(press.X) + ",25 left", "Click"}));
        if (press.State == vxdsMoving) {
            EXPECT_EQ(panel->Cursor(), crDrag);
        }
        Send(WM_LBUTTONUP, press.X, 25, 0);
        EXPECT_EQ(Events(), (Strings{press.State == vxdsResizing ? "AfterResize" : "AfterMove",
                                     "MouseUp " + std::to_string(press.X) + ",25"}));
        EXPECT_EQ(panel->DragState(), vxdsIdle);
        EXPECT_EQ(panel->Cursor(), crDefault);
        EXPECT_FALSE(Captured());
    }

    // No band inside a panel whose margin is 0 or less.
    panel->Set_vxAllowResize(true);
    for (int margin : {0, -5}) {
        panel->Set_vxSensitivityMargin(margin);
        Send(WM_LBUTTONDOWN, 0, 0);
        EXPECT_EQ(panel->DragState(), vxdsMoving) << margin;
        Send(WM_LBUTTONUP, 0, 0, 0);
    }
}

TEST_F(PanelMessages, APressThatStartsNothingStillCapturesAndReports)
{
    panel->Set_vxMoveUp(false);
    panel->Set_vxMoveDown(false);
    panel->Set_vxMoveLeft(false);
    panel->Set_vxMoveRight(false);
    panel->SetCursor(crHandPoint);
    Send(WM_LBUTTONDOWN, 50, 25, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    EXPECT_EQ(panel->Cursor(), crHandPoint);
    EXPECT_TRUE(Captured());
    EXPECT_EQ(panel->AnchorX(), 50);
    EXPECT_EQ(Events(), (Strings{"MouseDown 50,25 left shift", "Click"}));
    Send(WM_LBUTTONUP, -7, -9, 0);
    EXPECT_EQ(Events(), Strings{"MouseUp -7,-9"});
    EXPECT_EQ(panel->Cursor(), crDefault);
    EXPECT_FALSE(Captured());

    // vxAllowMove itself is tested, whatever the four directions say.
    panel->Set_vxAllowMove(false);
    panel->Set_vxMoveUp(true);
    panel->Set_vxMoveDown(true);
    panel->Set_vxMoveLeft(true);
    panel->Set_vxMoveRight(true);
    Send(WM_LBUTTONDOWN, 50, 25);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
}

TEST_F(PanelMessages, ASecondPressOrADoubleClickStartsNothingNew)
{
    Grab(50, 25);
    ASSERT_EQ(panel->DragState(), vxdsMoving);
    Send(WM_LBUTTONDOWN, 60, 30);
    EXPECT_EQ(panel->DragState(), vxdsMoving);
    EXPECT_EQ(panel->AnchorX(), 50);
    EXPECT_EQ(Events(), (Strings{"MouseDown 60,30 left", "Click"}));
    Send(WM_LBUTTONUP, 60, 30, 0);
    Events();

    // The double click takes the library's path: the standard events, no drag.
    Send(WM_LBUTTONDBLCLK, 5, 25);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    EXPECT_EQ(Events(), Strings{"MouseDown 5,25 left"});
    EXPECT_EQ(panel->AnchorX(), 50);
}

TEST_F(PanelMessages, MovingFollowsThePointerWithinTheLimits)
{
    panel->SetBounds(30, 40, 100, 50);
    panel->Set_vxLimitLeft(20);
    Grab(10, 20);
    Send(WM_MOUSEMOVE, -5, 20);
    EXPECT_EQ(panel->Left(), 20);
    EXPECT_EQ(Events(), (Strings{"LimitMoving", "WhileMoving", "MouseMove -5,20"}));
    MoveTo(24, 60);  // client x 4: the left would be 14
    EXPECT_EQ(panel->Left(), 20);
    EXPECT_EQ(Events(), (Strings{"LimitMoving", "WhileMoving", "MouseMove 4,20"}));
    Send(WM_MOUSEMOVE, 15, 27);
    ExpectBounds(25, 47, 100, 50);
    EXPECT_EQ(panel->AnchorX(), 10) << "the anchors stay while moving";
    EXPECT_EQ(panel->Cursor(), crDrag);
}

TEST_F(PanelMessages, LimitHandlersSeeThePanelBeforeTheCorrectionAndMayMoveTheLimit)
{
    // Moving: the correction reads the limit after the event, so the handler decides where it stops.
    panel->SetBounds(30, 40, 100, 50);
    panel->Set_vxLimitLeft(20);
    panel->vxLimitMoving = [this](TObject*) {
        EXPECT_EQ(panel->Left(), 30);
        panel->Set_vxLimitLeft(25);
    };
    Grab(50, 25);
    Send(WM_MOUSEMOVE, 20, 25);
    EXPECT_EQ(panel->Left(), 25);

    // Resizing: the bounds change only after every correction.
    Send(WM_LBUTTONUP, 20, 25, 0);
    int seen = 0;
    panel->vxLimitResizing = [&](TObject*) {
        ++seen;
        EXPECT_EQ(panel->Width(), 100);
    };
    panel->Set_vxLimitRight(150);
    Grab(95, 25);
    Send(WM_MOUSEMOVE, 200, 25);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(panel->Left() + panel->Width(), 150);
}

TEST_F(PanelMessages, AMoveIntoTheRightLimitThatLeavesZeroOrLessKeepsTheLeft)
{
    struct TStep {
        int Left, Width, Dx, NewLeft;
    };
    for (const TStep& step : {TStep{10, 150, 5, 10}, TStep{3, 100, -2, 3}, TStep{10, 50, 45, 50}}) {
        SCOPED_TRACE(step.Left);
        panel->SetBounds(step.Left, 0, step.Width, 50);
        panel->Set_vxLimitRight(100);
        const int x = step.Width / 2;
        Grab(x, 25);
        Send(WM_MOUSEMOVE, x + step.Dx, 25);
        EXPECT_EQ(panel->Left(), step.NewLeft);
        EXPECT_EQ(Events().front(), "LimitMoving");
        Send(WM_LBUTTONUP, x, 25, 0);
    }
}

TEST_F(PanelMessages, MovingKeepsToTheAllowedDirections)
{
    panel->SetBounds(100, 100, 100, 50);
    panel->Set_vxMoveUp(false);
    panel->Set_vxMoveDown(false);
    panel->Set_vxMoveRight(false);
    Grab(50, 25);
    Send(WM_MOUSEMOVE, 70, 40);
    ExpectBounds(100, 100, 100, 50);
    Send(WM_MOUSEMOVE, 30, 10);
    ExpectBounds(80, 100, 100, 50);
    EXPECT_EQ(Events(), (Strings{"WhileMoving", "MouseMove 70,40", "WhileMoving", "MouseMove 30,10"}));

    // Switched off during the drag, moving stops but the events go on.
    panel->Set_vxAllowMove(false);
    Send(WM_MOUSEMOVE, 0, 0);
    ExpectBounds(80, 100, 100, 50);
    EXPECT_EQ(panel->DragState(), vxdsMoving);
    EXPECT_EQ(Events(), (Strings{"WhileMoving", "MouseMove 0,0"}));
}

TEST_F(PanelMessages, DraggingTheLeftEdgePastTheMinimumPushesThePanel)
{
    panel->SetBounds(100, 50, 60, 40);
    Grab(3, 20);
    ASSERT_EQ(panel->ResizeZone(), vxrzLeft);
    ASSERT_EQ(panel->DragState(), vxdsResizing);
    EXPECT_EQ(panel->Cursor(), crSizeWE) << "the zone's cursor stays through the drag";
    MoveTo(133, 70);
    ExpectBounds(130, 50, 30, 40);
    MoveTo(153, 70);
    ExpectBounds(150, 50, 20, 40);
    MoveTo(143, 70);
    EXPECT_EQ(Events().back(), "MouseMove -7,20");
    ExpectBounds(140, 50, 30, 40);
    EXPECT_EQ(panel->AnchorX(), 3);
    EXPECT_EQ(panel->Cursor(), crSizeWE);
}

TEST_F(PanelMessages, TheRightLimitStopsTheRightEdge)
{
    panel->SetBounds(100, 0, 60, 50);
    panel->Set_vxLimitRight(200);
    Grab(55, 25);
    ASSERT_EQ(panel->ResizeZone(), vxrzRight);
    Send(WM_MOUSEMOVE, 120, 25);
    EXPECT_EQ(panel->Width(), 100);
    EXPECT_EQ(panel->AnchorX(), 120);
    EXPECT_EQ(Events(), (Strings{"LimitResizing", "WhileResizing", "MouseMove 120,25"}));
    Send(WM_MOUSEMOVE, 121, 25);
    EXPECT_EQ(panel->Width(), 100);
    EXPECT_EQ(panel->AnchorX(), 121);
    EXPECT_EQ(Events().front(), "LimitResizing");
    Send(WM_MOUSEMOVE, 110, 25);
    EXPECT_EQ(panel->Width(), 89);
    EXPECT_EQ(Events(), (Strings{"WhileResizing", "MouseMove 110,25"}));
}

TEST_F(PanelMessages, LimitsCorrectTheResizeStepByStep)
{
    struct TDrag {
        const char* Name;
        int Left, Top, Width, Height;
        int Limit;  // applied to the side the name says
        int GrabX, GrabY, Zone, ToX, ToY;
        int NewLeft, NewTop, NewWidth, NewHeight, AnchorX, AnchorY;
    };
    const TDrag drags[] = {
        // The right limit closer than the minimum width.
        {"right", 150, 0, 40, 50, 200, 2, 25, vxrzLeft, 42, 25, 180, 0, 20, 50, 2, 25},
        {"left", 30, 0, 100, 50, 20, 2, 25, vxrzLeft, -13, 25, 20, 0, 100, 50, -13, 25},
        {"top", 100, 100, 60, 40, 90, 57, 3, vxrzTopRight, 70, -20, 100, 90, 73, 40, 70, -20},
        {"bottom", 0, 100, 60, 40, 150, 30, 37, vxrzBottom, 30, 80, 0, 100, 60, 50, 30, 80},
    };
    for (const TDrag& drag : drags) {
        SCOPED_TRACE(drag.Name);
        const std::string side = drag.Name;
        panel->SetBounds(drag.Left, drag.Top, drag.Width, drag.Height);
        panel->Set_vxLimitLeft(side == "left" ? drag.Limit : -1);
        panel->Set_vxLimitRight(side == "right" ? drag.Limit : -1);
        panel->Set_vxLimitTop(side == "top" ? drag.Limit : -1);
        panel->Set_vxLimitBottom(side == "bottom" ? drag.Limit : -1);
        Grab(drag.GrabX, drag.GrabY);
        ASSERT_EQ(panel->ResizeZone(), drag.Zone);
        Send(WM_MOUSEMOVE, drag.ToX, drag.ToY);
        ExpectBounds(drag.NewLeft, drag.NewTop, drag.NewWidth, drag.NewHeight);
        EXPECT_EQ(panel->AnchorX(), drag.AnchorX);
        EXPECT_EQ(panel->AnchorY(), drag.AnchorY);
        EXPECT_EQ(Events().front(), "LimitResizing");
        Send(WM_LBUTTONUP, 0, 0, 0);
    }
}

TEST_F(PanelMessages, AResizeWithNoZoneOnlyKeepsTheMinimum)
{
    panel->SetBounds(0, 0, 15, 50);
    panel->Set_vxResizeLeft(false);
    panel->Set_vxMinimumWidth(10);
    Grab(7, 25);
    EXPECT_EQ(panel->ResizeZone(), vxrzNone) << "the left column wins";
    EXPECT_EQ(panel->DragState(), vxdsResizing) << "x 7 is in the right band too";
    Send(WM_MOUSEMOVE, 30, 40);
    ExpectBounds(0, 0, 15, 50);
    EXPECT_EQ(Events(), (Strings{"WhileResizing", "MouseMove 30,40"}));
    panel->Set_vxMinimumWidth(20);
    Send(WM_MOUSEMOVE, 30, 40);
    ExpectBounds(0, 0, 20, 50);
}

TEST_F(PanelMessages, AnErrorFromAHandlerLeavesTheStateAsFarAsItHadCome)
{
    panel->vxBeforeResize = [](TObject*) { throw Exception("refused"); };
    Send(WM_MOUSEMOVE, 5, 25, 0);
    EXPECT_THROW(Send(WM_LBUTTONDOWN, 5, 25), Exception);
    EXPECT_EQ(panel->DragState(), vxdsResizing);
    EXPECT_TRUE(Captured());
    EXPECT_EQ(Events(), Strings{"MouseMove 5,25"}) << "no MouseDown, no Click";

    // A limit handler that raises keeps the step from happening.
    panel->Set_vxLimitLeft(0);
    panel->vxLimitResizing = [](TObject*) { throw Exception("stop"); };
    EXPECT_THROW(Send(WM_MOUSEMOVE, -20, 25), Exception);
    ExpectBounds(0, 0, 100, 50);
    EXPECT_EQ(panel->AnchorX(), 5);
    EXPECT_TRUE(Events().empty()) << "no OnMouseMove";

    Send(WM_LBUTTONUP, 5, 25, 0);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    EXPECT_FALSE(Captured());
    EXPECT_EQ(Events(), (Strings{"AfterResize", "MouseUp 5,25"}));
}

TEST(VxPanelWindow, FollowsARealDragAndHoldsThePointerOutsideItself)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* panel = new TVxPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(50, 50, 100, 60);
    // Where the drag ends, on top of the panel: it must hear nothing while the panel holds the
    // capture.
    auto* other = new TPanel(&form);
    other->SetParent(&form);
    other->SetBounds(0, 0, 40, 40);
    int otherHeard = 0;
    other->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++otherHeard; };
    other->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++otherHeard; };
    form.ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(&form)));
    // Through the window system, as the pointer's events come: Qt finds the widget under it.
    QWindow* window = QtWidgetOf(&form)->windowHandle();

    int moves = 0;
    panel->vxWhileMoving = [&](TObject*) { ++moves; };
    QTest::mouseMove(window, QPoint(100, 80));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
    EXPECT_EQ(panel->DragState(), vxdsMoving);
    EXPECT_EQ(QtWidgetOf(panel)->cursor().shape(), Qt::DragMoveCursor);
    QTest::mouseMove(window, QPoint(130, 100));
    QTest::mouseMove(window, QPoint(20, 10));  // beyond the panel's old place: still the panel's
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(panel->Left(), 50 - 80);
    EXPECT_EQ(panel->Top(), 50 - 70);
    EXPECT_EQ(QtWidgetOf(panel)->geometry(), QRect(-30, -20, 100, 60));
    EXPECT_GE(moves, 2);
    EXPECT_EQ(otherHeard, 0);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    EXPECT_EQ(GetCapture(), nullptr);

    QTest::mouseMove(window, QPoint(20, 35));
    EXPECT_EQ(otherHeard, 1) << "without the capture, the control under the pointer hears it";
}

TEST(VxPanelWindow, ShowsEachZonesCursorUnderARealPointer)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* panel = new TVxPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(50, 50, 100, 60);
    form.ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(&form)));
    QWindow* window = QtWidgetOf(&form)->windowHandle();
    const std::pair<QPoint, Qt::CursorShape> points[] = {
        {{52, 52}, Qt::SizeFDiagCursor},  {{100, 52}, Qt::SizeVerCursor}, {{148, 52}, Qt::SizeBDiagCursor},
        {{148, 80}, Qt::SizeHorCursor},   {{52, 108}, Qt::SizeBDiagCursor}, {{100, 80}, Qt::ArrowCursor},
    };
    for (const auto& [at, shape] : points) {
        QTest::mouseMove(window, at);
        EXPECT_EQ(QtWidgetOf(panel)->cursor().shape(), shape) << at.x() << "," << at.y();
    }
}
