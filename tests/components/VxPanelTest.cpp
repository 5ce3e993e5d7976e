// The movable, resizable panel, driven by the pointer messages it gets: bounds, anchors, zone,
// cursor, drag state, capture and the order of its events.

#include "Forms.h"
#include "FormReader.h"
#include "VxPanel.h"

#include "qt/AccessibilityEvents.h"
#include "MouseMessages.h"
#include "NullWindows.h"
#include "RecordingDevice.h"
#include "StdCtrls.h"
#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Drives a 100 x 50 panel at the origin of a form by sending it pointer messages directly, in the
// panel's own client coordinates. Each handler appends a line to one shared list, so a test can
// compare the order of the drag's events with that of the ordinary mouse events. The form owns the
// panel, so the raw pointer is good as long as the form lives.
class PanelMessages : public ::testing::Test {
protected:
    PanelMessages()
    {
        form->SetBounds(0, 0, 600, 400);
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 100, 50);
        // Makes a handler that records a fixed name. It keeps only the pointer to the name, so the
        // names must be string literals.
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
        // Gives texts such as "MouseDown 50,25 left shift"; the tests compare them whole, so the
        // spelling and the order of the parts matter.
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
    // The capture outlives a single panel, and some tests end in the middle of a drag. It is let
    // go here, before the members are destroyed and the form takes the panel with it.
    ~PanelMessages() override { ReleaseCapture(); }

    // Checks as well that the event names the panel as its sender, so every recorded event is
    // tested for that without a line in the test.
    void Note(TObject* sender, const std::string& what)
    {
        EXPECT_EQ(sender, panel) << what;
        events.push_back(what);
    }

    void Send(unsigned code, int x, int y, unsigned keys = MK_LBUTTON) { SendMouse(*panel, code, x, y, keys); }
    // The idle pointer move that picks the zone, then the press.
    void Grab(int x, int y)
    {
        // The press decides between moving and resizing, but the edges that a resize drags are the
        // ones the last idle move picked. Without this move the press would work with the zone of
        // an earlier pointer position. The list is emptied afterwards, so a test sees only what
        // follows the press.
        Send(WM_MOUSEMOVE, x, y, 0);
        Send(WM_LBUTTONDOWN, x, y);
        events.clear();
    }
    // The pointer at a place in the parent, measured from where the panel is now.
    void MoveTo(int parentX, int parentY) { Send(WM_MOUSEMOVE, parentX - panel->Left(), parentY - panel->Top()); }
    // Hands over the events since the last call and leaves the list empty. A call whose result is
    // dropped is used to discard what a test does not care about.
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
    // The null test comes first: asking for the panel's Handle could make a window just to compare
    // it with nothing.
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

    // The switch writes its four edges, but an edge's own setter writes only that edge. So the
    // left edge can be on while vxAllowResize still reads false, as the next lines check.
    panel.Set_vxAllowResize(false);
    EXPECT_FALSE(panel.vxResizeUp() || panel.vxResizeDown() || panel.vxResizeLeft() || panel.vxResizeRight());
    panel.Set_vxResizeLeft(true);
    EXPECT_TRUE(panel.vxResizeLeft());
    EXPECT_FALSE(panel.vxAllowResize());

    panel.Set_vxAllowMove(false);
    EXPECT_FALSE(panel.vxMoveUp() || panel.vxMoveDown() || panel.vxMoveLeft() || panel.vxMoveRight());
    // Turning the switch on is not a return to earlier choices: it sets all four directions,
    // whatever they were before.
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
    // The search is for a small v, so the class name TVxPanel in the same text does not match.
    EXPECT_EQ(text.find("vx"), std::string::npos) << "a default panel writes none of its settings:\n" << text;

    panel->Set_vxLimitRight(300);
    panel->Set_vxAllowMove(false);
    // An edge turned off under a switch that stays on: the switch is at its default and the edge
    // is not, so the edge has to be written for itself.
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
    // True is also this direction's default, so a writer that simply left out defaults would drop
    // it. Reading "vxAllowMove = False" clears all four directions, and upwards would then be
    // lost. It has to be written, and read after the switch. The left edge below is the same case
    // for resizing.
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

// One pointer position over the fixture's 100 x 50 panel with the cursor and the zone expected
// there. With the default margin of 10, the left band is x below 10, the right one x above 90, the
// top one y below 10 and the bottom one y above 40.
struct TIdleCase {
    const char* Flags;  // which of the edges are off
    int X, Y;
    TCursor Cursor;
    int Zone;
};

// Joins the recording fixture with the table below, so each row runs on a new panel with no zone
// left over from the row before.
class IdleCursors : public PanelMessages, public ::testing::WithParamInterface<TIdleCase> {};

TEST_P(IdleCursors, ShowTheZoneUnderThePointer)
{
    const TIdleCase& point = GetParam();
    const std::string off = point.Flags;
    // Flags is searched for each word, so "up left" turns both edges off. A corner with one of its
    // edges off falls back to the other: at (5, 5) without "up" the zone is the left edge, and
    // without both there is none.
    panel->Set_vxResizeUp(off.find("up") == std::string::npos);
    panel->Set_vxResizeLeft(off.find("left") == std::string::npos);
    panel->SetCursor(crHandPoint);  // the application's cursor goes at the first idle move
    Send(WM_MOUSEMOVE, point.X, point.Y, 0);
    EXPECT_EQ(panel->Cursor(), point.Cursor);
    EXPECT_EQ(panel->ResizeZone(), point.Zone);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    // An idle move reports itself and nothing else; choosing a zone raises no event of the drag.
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
    // The y of 25 lies between the top and bottom bands, so x alone decides. With a margin of 10
    // on a width of 100, 9 and 91 are inside the side bands and 10 and 90 just outside.
    for (const TPress& press : presses) {
        SCOPED_TRACE(press.X);
        // Clears all four edges so that the two setters below leave on only what the row names.
        // The switch stays false through the loop, and the rows at 9 and 91 still resize: a press
        // asks the edge, not vxAllowResize.
        panel->Set_vxAllowResize(false);
        panel->Set_vxResizeLeft(press.Left);
        panel->Set_vxResizeRight(press.Right);
        Send(WM_LBUTTONDOWN, press.X, 25);
        EXPECT_EQ(panel->DragState(), press.State);
        EXPECT_TRUE(Captured());
        // The click is reported with the press, after MouseDown, and not with the release. The
        // before event comes first, when state and capture are already set.
        EXPECT_EQ(Events(), (Strings{press.State == vxdsResizing ? "BeforeResize" : "BeforeMove", "MouseDown " +
                                         std::to_string(press.X) + ",25 left", "Click"}));
        if (press.State == vxdsMoving) {
            EXPECT_EQ(panel->Cursor(), crDrag);
        }
        Send(WM_LBUTTONUP, press.X, 25, 0);
        // At the release the order is the other way round from what one might expect of a pair:
        // the drag's after event first, then MouseUp.
        EXPECT_EQ(Events(), (Strings{press.State == vxdsResizing ? "AfterResize" : "AfterMove",
                                     "MouseUp " + std::to_string(press.X) + ",25"}));
        EXPECT_EQ(panel->DragState(), vxdsIdle);
        EXPECT_EQ(panel->Cursor(), crDefault);
        EXPECT_FALSE(Captured());
    }

    // No band inside a panel whose margin is 0 or less.
    panel->Set_vxAllowResize(true);
    // With a margin of 0 the left band would be x below 0 and the right one x above 100; with -5
    // they lie further out still. The corner pixel (0, 0) is therefore in no band, and the press
    // moves even though every edge is on.
    for (int margin : {0, -5}) {
        panel->Set_vxSensitivityMargin(margin);
        Send(WM_LBUTTONDOWN, 0, 0);
        EXPECT_EQ(panel->DragState(), vxdsMoving) << margin;
        Send(WM_LBUTTONUP, 0, 0, 0);
    }
}

TEST_F(PanelMessages, APressThatStartsNothingStillCapturesAndReports)
{
    // All directions off stops a move from starting although vxAllowMove itself is still true, so
    // a press needs the switch and at least one direction.
    panel->Set_vxMoveUp(false);
    panel->Set_vxMoveDown(false);
    panel->Set_vxMoveLeft(false);
    panel->Set_vxMoveRight(false);
    panel->SetCursor(crHandPoint);
    Send(WM_LBUTTONDOWN, 50, 25, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    // Only a drag that starts changes the cursor on a press. The release below sets crDefault in
    // either case, so the application's cursor is gone after any click.
    EXPECT_EQ(panel->Cursor(), crHandPoint);
    EXPECT_TRUE(Captured());
    EXPECT_EQ(panel->AnchorX(), 50);
    EXPECT_EQ(Events(), (Strings{"MouseDown 50,25 left shift", "Click"}));
    Send(WM_LBUTTONUP, -7, -9, 0);
    // No AfterMove, because no BeforeMove went out: the after events pair with a drag and not with
    // a press.
    EXPECT_EQ(Events(), Strings{"MouseUp -7,-9"});
    EXPECT_EQ(panel->Cursor(), crDefault);
    EXPECT_FALSE(Captured());

    // vxAllowMove itself is tested, whatever the four directions say.
    panel->Set_vxAllowMove(false);
    // The direction setters do not turn the switch back on, so this leaves it false with all four
    // directions true, the opposite of the case above.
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
    // The second press reports itself but raises no second BeforeMove, and the anchor stays at 50
    // instead of going to 60. Taking the new point would make the panel jump by 10 at the next
    // move.
    Send(WM_LBUTTONDOWN, 60, 30);
    EXPECT_EQ(panel->DragState(), vxdsMoving);
    EXPECT_EQ(panel->AnchorX(), 50);
    EXPECT_EQ(Events(), (Strings{"MouseDown 60,30 left", "Click"}));
    Send(WM_LBUTTONUP, 60, 30, 0);
    Events();

    // The double click takes the library's path: the standard events, no drag.
    Send(WM_LBUTTONDBLCLK, 5, 25);
    // A single press at x 5 would start a resize from the left band. The double click gives only
    // MouseDown, with no Click, and leaves the anchor of the earlier press.
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    EXPECT_EQ(Events(), Strings{"MouseDown 5,25 left"});
    EXPECT_EQ(panel->AnchorX(), 50);
}

TEST_F(PanelMessages, MovingFollowsThePointerWithinTheLimits)
{
    panel->SetBounds(30, 40, 100, 50);
    panel->Set_vxLimitLeft(20);
    Grab(10, 20);
    // The pointer went from 10 to -5, so Left would be 30 - 15 = 15, and the limit holds it at 20.
    // The limit event comes before the correction, WhileMoving after the step, and the ordinary
    // mouse event last.
    Send(WM_MOUSEMOVE, -5, 20);
    EXPECT_EQ(panel->Left(), 20);
    EXPECT_EQ(Events(), (Strings{"LimitMoving", "WhileMoving", "MouseMove -5,20"}));
    MoveTo(24, 60);  // client x 4: the left would be 14
    EXPECT_EQ(panel->Left(), 20);
    EXPECT_EQ(Events(), (Strings{"LimitMoving", "WhileMoving", "MouseMove 4,20"}));
    // The panel moves by the distance from the grip at (10, 20): 5 across and 7 down, from (20,
    // 40) to (25, 47). The earlier overrun is forgotten because each step starts from where the
    // panel is.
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
        // The handler still finds the old Left of 30, though the step asks for 30 - 30 = 0.
        EXPECT_EQ(panel->Left(), 30);
        panel->Set_vxLimitLeft(25);
    };
    Grab(50, 25);
    Send(WM_MOUSEMOVE, 20, 25);
    EXPECT_EQ(panel->Left(), 25);

    // Resizing: the bounds change only after every correction.
    Send(WM_LBUTTONUP, 20, 25, 0);
    // The pointer goes 105 to the right of its grip, asking for a width of 205 and a right edge at
    // 230. The limit of 150 leaves 125 for a panel at 25. The handler runs before that is applied
    // and so sees 100.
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
    // The limit is 100, and correcting gives Left = 100 - Width. For 150 that is -50 and for 100
    // it is 0, so both keep their old Left, even though the second moves to the left. For 50 it is
    // 50, which is above zero and is taken instead of the 55 asked for.
    for (const TStep& step : {TStep{10, 150, 5, 10}, TStep{3, 100, -2, 3}, TStep{10, 50, 45, 50}}) {
        SCOPED_TRACE(step.Left);
        panel->SetBounds(step.Left, 0, step.Width, 50);
        panel->Set_vxLimitRight(100);
        // The middle of each width is outside the side bands, so every row moves and none resizes.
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
    // Asks for 20 right and 15 down, both switched off, so nothing moves. The next move asks for
    // 20 left and 15 up, and only the left part is carried out. WhileMoving is raised both times:
    // it tells of a step in the drag, not of a change of place.
    Send(WM_MOUSEMOVE, 70, 40);
    ExpectBounds(100, 100, 100, 50);
    Send(WM_MOUSEMOVE, 30, 10);
    ExpectBounds(80, 100, 100, 50);
    EXPECT_EQ(Events(), (Strings{"WhileMoving", "MouseMove 70,40", "WhileMoving", "MouseMove 30,10"}));

    // Switched off during the drag, moving stops but the events go on.
    panel->Set_vxAllowMove(false);
    // The switch is read at every step and not just at the press. Turning it off stops the
    // movement but leaves the state, so the drag still needs its release.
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
    // The grip is at x 3. The pointer at 133 is 30 past it, so Left goes to 130 and the width to
    // 30, with the right edge still at 160. At 153 the width would be 10; the minimum makes it 20,
    // and the right edge is pushed to 170. Going back to 143 widens the panel to 30 again from
    // there, so the push is not undone.
    MoveTo(133, 70);
    ExpectBounds(130, 50, 30, 40);
    MoveTo(153, 70);
    ExpectBounds(150, 50, 20, 40);
    MoveTo(143, 70);
    EXPECT_EQ(Events().back(), "MouseMove -7,20");
    ExpectBounds(140, 50, 30, 40);
    // Dragging the left edge moves the origin of the client coordinates along with it, so the grip
    // keeps its x and the anchor must not change.
    EXPECT_EQ(panel->AnchorX(), 3);
    EXPECT_EQ(panel->Cursor(), crSizeWE);
}

// A corner dragged moves and sizes the panel in one change, which its window shows at once.
TEST(VxPanelBounds, EachStepOfACornerDragIsOneChangeOfBounds)
{
    // The null window system records what the library asks of a window, so the number of changes
    // can be counted without a screen.
    NullWindows windows;
    TVxPanel panel(nullptr);
    panel.SetName("Pane");
    panel.SetBounds(100, 50, 60, 40);
    // The window has to exist before the drag, or there would be nothing to receive the changes.
    panel.Handle();
    SendMouse(panel, WM_MOUSEMOVE, 2, 2, 0);
    SendMouse(panel, WM_LBUTTONDOWN, 2, 2);
    ASSERT_EQ(panel.ResizeZone(), vxrzTopLeft);
    // Drops what making the window, the idle move and the press asked for; only the one step is
    // counted.
    windows->ClearRequests();
    // The pointer goes 10 left and 5 up from (2, 2), so both the place and the size change.
    // Setting Left, Top, Width and Height one after another would ask for several changes, and the
    // window would show the states in between.
    SendMouse(panel, WM_MOUSEMOVE, -8, -3);
    EXPECT_EQ((std::vector<int>{panel.Left(), panel.Top(), panel.Width(), panel.Height()}),
              (std::vector<int>{90, 45, 70, 45}));
    EXPECT_EQ(windows.Requests({"ApplyBounds"}), (Strings{"ApplyBounds Pane"}));
}

TEST_F(PanelMessages, TheRightLimitStopsTheRightEdge)
{
    panel->SetBounds(100, 0, 60, 50);
    panel->Set_vxLimitRight(200);
    Grab(55, 25);
    ASSERT_EQ(panel->ResizeZone(), vxrzRight);
    // The pointer goes from 55 to 120, asking for a width of 125 and a right edge at 225; the
    // limit of 200 leaves 100. Dragging the right edge does not move the origin, so the anchor
    // follows the pointer to 120 and the next step counts from there.
    Send(WM_MOUSEMOVE, 120, 25);
    EXPECT_EQ(panel->Width(), 100);
    EXPECT_EQ(panel->AnchorX(), 120);
    EXPECT_EQ(Events(), (Strings{"LimitResizing", "WhileResizing", "MouseMove 120,25"}));
    Send(WM_MOUSEMOVE, 121, 25);
    EXPECT_EQ(panel->Width(), 100);
    EXPECT_EQ(panel->AnchorX(), 121);
    EXPECT_EQ(Events().front(), "LimitResizing");
    // From the anchor at 121 back to 110 is 11 less, so the width is 89 at once. The pointer does
    // not first have to return to where the edge met the limit.
    Send(WM_MOUSEMOVE, 110, 25);
    EXPECT_EQ(panel->Width(), 89);
    EXPECT_EQ(Events(), (Strings{"WhileResizing", "MouseMove 110,25"}));
}

TEST_F(PanelMessages, LimitsCorrectTheResizeStepByStep)
{
    // One resize step under a limit: the panel before it, the grip, the zone that the grip must
    // give, the pointer's new place, and the bounds and anchors after it.
    struct TDrag {
        const char* Name;
        int Left, Top, Width, Height;
        int Limit;  // applied to the side the name says
        int GrabX, GrabY, Zone, ToX, ToY;
        int NewLeft, NewTop, NewWidth, NewHeight, AnchorX, AnchorY;
    };
    // In the first row the left edge moves 40 and leaves no width. The minimum makes it 20, which
    // would end at 210, so the panel is put at 180. In the "left" row Left stops at 20 instead of
    // 15 and the width stays 100; in the "top" row Top stops at 90 and the height stays 40. In the
    // last, 43 further down is cut to a height of 50 by the limit at 150.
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
        // A limit of -1 is none, so each row tests its own side without what the row before had
        // set.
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
    // With a width of 15 and a margin of 10 the left band is x below 10 and the right one x above
    // 5, so x 7 is in both. The zone comes from the left band, whose edge is off, while the press
    // finds the right band with its edge on.
    panel->SetBounds(0, 0, 15, 50);
    panel->Set_vxResizeLeft(false);
    // Below the width of 15, so that the first step has nothing to correct and shows that the
    // pointer itself changes nothing.
    panel->Set_vxMinimumWidth(10);
    Grab(7, 25);
    EXPECT_EQ(panel->ResizeZone(), vxrzNone) << "the left column wins";
    EXPECT_EQ(panel->DragState(), vxdsResizing) << "x 7 is in the right band too";
    Send(WM_MOUSEMOVE, 30, 40);
    ExpectBounds(0, 0, 15, 50);
    EXPECT_EQ(Events(), (Strings{"WhileResizing", "MouseMove 30,40"}));
    // Raised above the width, the minimum takes effect at the next step, although no edge is being
    // dragged.
    panel->Set_vxMinimumWidth(20);
    Send(WM_MOUSEMOVE, 30, 40);
    ExpectBounds(0, 0, 20, 50);
}

TEST_F(PanelMessages, AnErrorFromAHandlerLeavesTheStateAsFarAsItHadCome)
{
    panel->vxBeforeResize = [](TObject*) { throw Exception("refused"); };
    Send(WM_MOUSEMOVE, 5, 25, 0);
    // The state and the capture are set before the event, so they remain when the handler raises.
    // What would have come after it, MouseDown and Click, is missing.
    EXPECT_THROW(Send(WM_LBUTTONDOWN, 5, 25), Exception);
    EXPECT_EQ(panel->DragState(), vxdsResizing);
    EXPECT_TRUE(Captured());
    EXPECT_EQ(Events(), Strings{"MouseMove 5,25"}) << "no MouseDown, no Click";

    // A limit handler that raises keeps the step from happening.
    panel->Set_vxLimitLeft(0);
    panel->vxLimitResizing = [](TObject*) { throw Exception("stop"); };
    // The left edge would go to -25, past the limit of 0, so the limit event comes and its error
    // ends the step before bounds or anchor change. A later step can therefore start again from
    // the same grip.
    EXPECT_THROW(Send(WM_MOUSEMOVE, -20, 25), Exception);
    ExpectBounds(0, 0, 100, 50);
    EXPECT_EQ(panel->AnchorX(), 5);
    EXPECT_TRUE(Events().empty()) << "no OnMouseMove";

    // The drag that the failed handler left open ends like any other, with its after event and
    // with the capture given up.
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
    // Made after the panel and so above it: where the two overlap, Qt would give the pointer to
    // this one if nothing held the capture.
    other->SetParent(&form);
    other->SetBounds(0, 0, 40, 40);
    int otherHeard = 0;
    other->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++otherHeard; };
    other->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++otherHeard; };
    form.ShowForm();
    // The window needs to be on screen before events are sent to it, and its native window is
    // needed for the calls below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(&form)));
    // Through the window system, as the pointer's events come: Qt finds the widget under it.
    QWindow* window = QtWidgetOf(&form)->windowHandle();

    int moves = 0;
    panel->vxWhileMoving = [&](TObject*) { ++moves; };
    // The panel is at (50, 50), so this takes hold of it at (50, 30) of its own, outside every
    // band.
    QTest::mouseMove(window, QPoint(100, 80));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
    EXPECT_EQ(panel->DragState(), vxdsMoving);
    EXPECT_EQ(QtWidgetOf(panel)->cursor().shape(), Qt::DragMoveCursor);
    QTest::mouseMove(window, QPoint(130, 100));
    QTest::mouseMove(window, QPoint(20, 10));  // beyond the panel's old place: still the panel's
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    // The pointer ends at (20, 10) of the form with the grip still at (50, 30), which puts the
    // panel at (-30, -20). Without limits a negative place is allowed.
    EXPECT_EQ(panel->Left(), 50 - 80);
    EXPECT_EQ(panel->Top(), 50 - 70);
    EXPECT_EQ(QtWidgetOf(panel)->geometry(), QRect(-30, -20, 100, 60));
    EXPECT_GE(moves, 2);
    EXPECT_EQ(otherHeard, 0);
    EXPECT_EQ(panel->DragState(), vxdsIdle);
    EXPECT_EQ(GetCapture(), nullptr);

    // The panel now reaches down to y 40 and lies under this point too, but the other panel is
    // above it and the capture is gone.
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
    // The points are in the form; taking away the panel's (50, 50) gives its own: (2, 2) is the
    // top-left corner, (98, 30) the right edge, (2, 58) the bottom-left corner, and (50, 30) the
    // middle, where the cursor is the plain arrow.
    const std::pair<QPoint, Qt::CursorShape> points[] = {
        {{52, 52}, Qt::SizeFDiagCursor},  {{100, 52}, Qt::SizeVerCursor}, {{148, 52}, Qt::SizeBDiagCursor},
        {{148, 80}, Qt::SizeHorCursor},   {{52, 108}, Qt::SizeBDiagCursor}, {{100, 80}, Qt::ArrowCursor},
    };
    for (const auto& [at, shape] : points) {
        QTest::mouseMove(window, at);
        EXPECT_EQ(QtWidgetOf(panel)->cursor().shape(), shape) << at.x() << "," << at.y();
    }
}

namespace {

// Kept outside the test because the listener is a plain function and has no other place to leave
// what it hears.
std::vector<QObject*> movedObjects;

void RecordLocation(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::LocationChanged)
        movedObjects.push_back(event->object());
}

}

TEST(VxPanelWindow, ShowsAScreenReaderAPaneWithItsPlaceAndWhatTheUserMayDo)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* panel = new TVxPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(50, 40, 100, 60);
    panel->SetCaption("Notes");
    form.ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(&form)));
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(QtWidgetOf(panel));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->role(), QAccessible::Pane);
    EXPECT_EQ(pane->text(QAccessible::Name), QString("Notes"));
    // Assistive technology gets screen coordinates, so the place in the form is added to where the
    // form's widget begins.
    const QPoint origin = QtWidgetOf(&form)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(pane->rect(), QRect(origin + QPoint(50, 40), QSize(100, 60)));

    // What the user may do depends on the directions and edges as well as on the switches. With
    // every direction off the pane is not movable although vxAllowMove is true; with one edge left
    // it is still sizeable.
    const struct {
        const char* name;
        std::function<void(TVxPanel&)> set;
        bool movable, sizeable;
    } cases[] = {
        {"by default", [](TVxPanel&) {}, true, true},
        {"moving off", [](TVxPanel& p) { p.Set_vxAllowMove(false); }, false, true},
        {"no direction", [](TVxPanel& p) {
             p.Set_vxMoveUp(false); p.Set_vxMoveDown(false); p.Set_vxMoveLeft(false); p.Set_vxMoveRight(false);
         }, false, true},
        {"resizing off", [](TVxPanel& p) { p.Set_vxAllowResize(false); }, true, false},
        {"one edge left", [](TVxPanel& p) {
             p.Set_vxResizeUp(false); p.Set_vxResizeDown(false); p.Set_vxResizeLeft(false);
         }, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a panel with the defaults, and its settings are then copied to the
        // shown one. That way nothing remains on the shown panel from the case before.
        TVxPanel settings(nullptr);
        c.set(settings);
        // The switch has to be copied before its directions, because setting it writes all four.
        // In the other order the "no direction" case would turn them all on again. The edges below
        // follow their switch for the same reason.
        panel->Set_vxAllowMove(settings.vxAllowMove());
        panel->Set_vxMoveUp(settings.vxMoveUp());
        panel->Set_vxMoveDown(settings.vxMoveDown());
        panel->Set_vxMoveLeft(settings.vxMoveLeft());
        panel->Set_vxMoveRight(settings.vxMoveRight());
        panel->Set_vxAllowResize(settings.vxAllowResize());
        panel->Set_vxResizeUp(settings.vxResizeUp());
        panel->Set_vxResizeDown(settings.vxResizeDown());
        panel->Set_vxResizeLeft(settings.vxResizeLeft());
        panel->Set_vxResizeRight(settings.vxResizeRight());
        // The interface was fetched once, before the settings changed, so its state has to be
        // worked out at each question and not kept from the start.
        EXPECT_EQ(pane->state().movable, c.movable);
        EXPECT_EQ(pane->state().sizeable, c.sizeable);
    }

    movedObjects.clear();
    Qtaccessibility::SetListener(RecordLocation);
    panel->SetBounds(70, 45, 120, 60);
    Qtaccessibility::SetListener(nullptr);
    // Looks for the panel among all the objects that reported a new place, since the change of
    // bounds may be reported for others too.
    EXPECT_NE(std::find(movedObjects.begin(), movedObjects.end(), QtWidgetOf(panel)), movedObjects.end())
        << "a move is announced";
    EXPECT_EQ(pane->rect(), QRect(origin + QPoint(70, 45), QSize(120, 60)));
}

// ---- Settings of our own: keys, cancel on Escape, snapping, maximum sizes. ----

TEST(VxPanelSettings, OurOwnStartOffAndAreStreamedByTheirNames)
{
    TForm form(nullptr);
    auto* panel = new TVxPanel(&form);
    EXPECT_FALSE(panel->vxKeyboard());
    EXPECT_FALSE(panel->vxCancelOnEscape());
    EXPECT_EQ(panel->vxSnap(), 0);
    EXPECT_EQ(panel->vxMaximumWidth(), 0);
    EXPECT_EQ(panel->vxMaximumHeight(), 0);
    EXPECT_EQ(panel->vxSnapToSiblings(), 0);
    EXPECT_FALSE(panel->vxKeepAspectRatio());
    EXPECT_FALSE(panel->DragCancelled());

    panel->SetName("Panel1");
    panel->SetParent(&form);
    // Every value differs from its default, so all of them have to be written. The numbers differ
    // from each other as well, so two settings exchanged on the way would show.
    panel->Set_vxKeyboard(true);
    panel->Set_vxCancelOnEscape(true);
    panel->Set_vxSnap(8);
    panel->Set_vxMaximumWidth(300);
    panel->Set_vxMaximumHeight(200);
    panel->Set_vxSnapToSiblings(6);
    panel->Set_vxKeepAspectRatio(true);
    const std::string text = WriteFormText(WriteComponentTree(&form)).str();
    for (const char* line : {"vxKeyboard = True", "vxCancelOnEscape = True", "vxSnap = 8", "vxMaximumWidth = 300",
                             "vxMaximumHeight = 200", "vxSnapToSiblings = 6", "vxKeepAspectRatio = True"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
    TForm copy(nullptr);
    ReadComponentTree(&copy, ParseFormText(text));
    auto* read = dynamic_cast<TVxPanel*>(copy.FindComponent("Panel1"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->vxKeyboard());
    EXPECT_TRUE(read->vxCancelOnEscape());
    EXPECT_EQ(read->vxSnap(), 8);
    EXPECT_EQ(read->vxMaximumWidth(), 300);
    EXPECT_EQ(read->vxMaximumHeight(), 200);
    EXPECT_EQ(read->vxSnapToSiblings(), 6);
    EXPECT_TRUE(read->vxKeepAspectRatio());
}

TEST(VxPanelSettings, TheFocusRectangleShowsInsideTheBevelsOnlyWithTheKeyboardAndTheFocus)
{
    TVxPanel panel(nullptr);  // no window: the focus is what SetFocus and KillFocus said
    panel.SetBounds(0, 0, 100, 50);
    TRecordingDevice device;
    panel.Canvas()->SetDevice(&device);
    // Forgets earlier drawing, paints the panel once and returns the focus rectangles of that
    // painting alone.
    const auto focusRects = [&] {
        device.Clear();
        panel.Paint();
        std::vector<TRect> rects;
        for (const TRecordedCall& call : device.DrawCalls()) {
            if (call.Kind == TRecordedCall::Kind::FocusRect)
                rects.push_back(call.Rect);
        }
        return rects;
    };
    panel.SetFocus();
    EXPECT_TRUE(focusRects().empty()) << "without vxKeyboard";
    panel.Set_vxKeyboard(true);
    EXPECT_EQ(focusRects(), (std::vector<TRect>{TRect{2, 2, 98, 48}})) << "one pixel inside the raised bevel";
    panel.SetBevelInner(bvLowered);
    panel.SetBevelWidth(2);
    // Two bevels of width 2 take 4 pixels on each side, and the rectangle lies one further in, at
    // 5. With the single bevel of width 1 above it was at 2.
    EXPECT_EQ(focusRects(), (std::vector<TRect>{TRect{5, 5, 95, 45}}));
    panel.KillFocus();
    EXPECT_TRUE(focusRects().empty());
    panel.SetFocus();
    panel.Set_vxKeyboard(false);
    EXPECT_FALSE(panel.Focused()) << "switched off, the panel gives the focus up";
    // The device is declared after the panel and so is destroyed before it. The canvas must let go
    // of it while it still exists.
    panel.Canvas()->SetDevice(nullptr);
}

namespace {

// Bounds compared as one value, so a failed check prints the whole rectangle and not just one side
// of it.
struct TBox {
    int Left, Top, Width, Height;
    friend bool operator==(const TBox&, const TBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TBox& box)
    {
        return out << "(" << box.Left << ", " << box.Top << ") " << box.Width << " x " << box.Height;
    }
};

// The panel's messages with keys: each key checked against the pointer's drag it stands for.
class PanelKeys : public PanelMessages {
protected:
    static constexpr TBox kStart{30, 40, 100, 50};

    // Every setting back at its default, vxKeyboard on, the panel at its starting place.
    void Reset()
    {
        // Setting the two switches also turns on their directions and edges, which is why none of
        // those appears here. Handlers are left as they are: a test that replaces them has to set
        // them again itself.
        panel->Set_vxAllowMove(true);
        panel->Set_vxAllowResize(true);
        panel->Set_vxSensitivityMargin(10);
        panel->Set_vxMinimumWidth(20);
        panel->Set_vxMinimumHeight(20);
        panel->Set_vxMaximumWidth(0);
        panel->Set_vxMaximumHeight(0);
        panel->Set_vxLimitLeft(-1);
        panel->Set_vxLimitTop(-1);
        panel->Set_vxLimitRight(-1);
        panel->Set_vxLimitBottom(-1);
        panel->Set_vxSnap(0);
        panel->Set_vxKeyboard(true);
        panel->Set_vxCancelOnEscape(false);
        panel->SetBounds(kStart.Left, kStart.Top, kStart.Width, kStart.Height);
        events.clear();
    }
    // The drag's own events, without the pointer's.
    Strings DragEvents()
    {
        Strings drag;
        for (const std::string& event : Events()) {
            // The search from position 0 tests only the beginning of the name, so "MouseMove 5,5"
            // is dropped. The list behind it is emptied as well, because the events are taken
            // through Events().
            if (event.rfind("Mouse", 0) != 0 && event != "Click")
                drag.push_back(event);
        }
        return drag;
    }
    // Returns what the panel left of the key: 0 when it used it, or the key itself when it did
    // not. KeyDown changes its argument, and the parameter here is a copy, so the caller's
    // constant is not touched.
    unsigned short Press(unsigned short key, const std::string& modifiers)
    {
        TShiftState shift;
        if (modifiers.find("shift") != std::string::npos)
            shift << ssShift;
        if (modifiers.find("ctrl") != std::string::npos)
            shift << ssCtrl;
        if (modifiers.find("alt") != std::string::npos)
            shift << ssAlt;
        panel->KeyDown(key, shift);
        return key;
    }
    TBox Bounds() const { return {panel->Left(), panel->Top(), panel->Width(), panel->Height()}; }
};

}

// Each arrow is the pointer's drag by its step: a press in the middle for a move, on the right or
// bottom edge for a resize. A key the panel does not use is left as it came and does nothing.
TEST_F(PanelKeys, EachArrowIsThePointersDragByItsStep)
{
    using Setup = std::function<void(TVxPanel&)>;
    const Setup none = [](TVxPanel&) {};
    const Strings moved{"BeforeMove", "WhileMoving", "AfterMove"};
    const Strings movedToALimit{"BeforeMove", "LimitMoving", "WhileMoving", "AfterMove"};
    const Strings resized{"BeforeResize", "WhileResizing", "AfterResize"};
    const Strings resizedToALimit{"BeforeResize", "LimitResizing", "WhileResizing", "AfterResize"};
    // A key with the pointer's drag that should have the same result. For a key that is not used
    // the drag is 0, 0 and the bounds stay at the start.
    struct TKey {
        const char* Name;
        unsigned short Key;
        const char* Modifiers;
        Setup Settings;
        bool Used;
        int DragX, DragY;  // the pointer's drag that the key stands for
        TBox After;
        Strings Events;
    };
    // From (30, 40) 100 x 50.
    const TKey keys[] = {
        {"right", VK_RIGHT, "", none, true, 1, 0, {31, 40, 100, 50}, moved},
        {"ctrl left", VK_LEFT, "ctrl", none, true, -10, 0, {20, 40, 100, 50}, moved},
        {"up", VK_UP, "", none, true, 0, -1, {30, 39, 100, 50}, moved},
        {"ctrl down", VK_DOWN, "ctrl", none, true, 0, 10, {30, 50, 100, 50}, moved},
        {"right, rightwards off", VK_RIGHT, "", [](TVxPanel& p) { p.Set_vxMoveRight(false); }, true, 1, 0,
         {30, 40, 100, 50}, moved},
        {"up, only upwards on", VK_UP, "ctrl", [](TVxPanel& p) {
             p.Set_vxAllowMove(false);
             p.Set_vxMoveUp(true);
         }, false, 0, 0, {30, 40, 100, 50}, {}},  // vxAllowMove itself is off
        {"left, moving off", VK_LEFT, "", [](TVxPanel& p) { p.Set_vxAllowMove(false); }, false, 0, 0,
         {30, 40, 100, 50}, {}},
        {"ctrl left into the left limit", VK_LEFT, "ctrl", [](TVxPanel& p) { p.Set_vxLimitLeft(25); }, true, -10, 0,
         {25, 40, 100, 50}, movedToALimit},
        {"ctrl down into the bottom limit", VK_DOWN, "ctrl", [](TVxPanel& p) { p.Set_vxLimitBottom(95); }, true, 0, 10,
         {30, 45, 100, 50}, movedToALimit},
        {"shift right", VK_RIGHT, "shift", none, true, 1, 0, {30, 40, 101, 50}, resized},
        {"shift ctrl left", VK_LEFT, "shift ctrl", none, true, -10, 0, {30, 40, 90, 50}, resized},
        {"shift down", VK_DOWN, "shift", none, true, 0, 1, {30, 40, 100, 51}, resized},
        {"shift ctrl up to the minimum", VK_UP, "shift ctrl", [](TVxPanel& p) { p.Set_vxMinimumHeight(45); }, true, 0,
         -10, {30, 40, 100, 45}, resized},
        {"shift ctrl left to the minimum", VK_LEFT, "shift ctrl", [](TVxPanel& p) { p.Set_vxMinimumWidth(95); }, true,
         -10, 0, {30, 40, 95, 50}, resized},
        {"shift ctrl right to the maximum", VK_RIGHT, "shift ctrl", [](TVxPanel& p) { p.Set_vxMaximumWidth(105); },
         true, 10, 0, {30, 40, 105, 50}, resized},
        {"shift ctrl down to the maximum", VK_DOWN, "shift ctrl", [](TVxPanel& p) { p.Set_vxMaximumHeight(55); },
         true, 0, 10, {30, 40, 100, 55}, resized},
        {"shift ctrl right into the right limit", VK_RIGHT, "shift ctrl",
         [](TVxPanel& p) { p.Set_vxLimitRight(135); }, true, 10, 0, {30, 40, 105, 50}, resizedToALimit},
        {"shift ctrl down into the bottom limit", VK_DOWN, "shift ctrl",
         [](TVxPanel& p) { p.Set_vxLimitBottom(93); }, true, 0, 10, {30, 40, 100, 53}, resizedToALimit},
        {"shift right, right edge off", VK_RIGHT, "shift", [](TVxPanel& p) { p.Set_vxResizeRight(false); }, false, 0,
         0, {30, 40, 100, 50}, {}},
        {"shift up, resizing off", VK_UP, "shift", [](TVxPanel& p) { p.Set_vxAllowResize(false); }, false, 0, 0,
         {30, 40, 100, 50}, {}},
        {"shift down, only the left edge on", VK_DOWN, "shift", [](TVxPanel& p) {
             // Clears the four edges, after which only the left one is on. Shift with an arrow
             // drags the right or the bottom edge, so the left one does not help and the key is
             // passed on.
             p.Set_vxAllowResize(false);
             p.Set_vxResizeLeft(true);
         }, false, 0, 0, {30, 40, 100, 50}, {}},
        {"alt right", VK_RIGHT, "alt", none, false, 0, 0, {30, 40, 100, 50}, {}},
        {"home", VK_HOME, "", none, false, 0, 0, {30, 40, 100, 50}, {}},
        {"escape, no drag", VK_ESCAPE, "", [](TVxPanel& p) { p.Set_vxCancelOnEscape(true); }, false, 0, 0,
         {30, 40, 100, 50}, {}},
        {"right, keyboard off", VK_RIGHT, "", [](TVxPanel& p) { p.Set_vxKeyboard(false); }, false, 0, 0,
         {30, 40, 100, 50}, {}},
        // With snapping, the step reaches the next multiple in its direction.
        {"right, snap 8", VK_RIGHT, "", [](TVxPanel& p) { p.Set_vxSnap(8); }, true, 2, 0, {32, 40, 100, 50}, moved},
        {"ctrl right, snap 8", VK_RIGHT, "ctrl", [](TVxPanel& p) { p.Set_vxSnap(8); }, true, 10, 0, {40, 40, 100, 50},
         moved},
        {"left, snap 8", VK_LEFT, "", [](TVxPanel& p) { p.Set_vxSnap(8); }, true, -6, 0, {24, 40, 100, 50}, moved},
        {"up, snap 8", VK_UP, "", [](TVxPanel& p) { p.Set_vxSnap(8); }, true, 0, -8, {30, 32, 100, 50}, moved},
        {"shift right, snap 8", VK_RIGHT, "shift", [](TVxPanel& p) { p.Set_vxSnap(8); }, true, 4, 0,
         {30, 40, 104, 50}, resized},
        {"ctrl right, snap 8, into a limit off the multiples", VK_RIGHT, "ctrl", [](TVxPanel& p) {
             // Ten to the right reaches 40, already a multiple of 8, but the right edge would be
             // at 140. The limit of 135 puts Left at 35, which is no multiple: the limit comes
             // after the rounding and wins.
             p.Set_vxSnap(8);
             p.Set_vxLimitRight(135);
         }, true, 10, 0, {35, 40, 100, 50}, movedToALimit},
        {"shift ctrl down, snap 8, past a maximum off the multiples", VK_DOWN, "shift ctrl", [](TVxPanel& p) {
             // Ten more than 50 is 60, and the next multiple of 8 downwards on the screen is 64,
             // so the pointer's drag for it is 14. The maximum of 57 then cuts the height.
             p.Set_vxSnap(8);
             p.Set_vxMaximumHeight(57);
         }, true, 0, 14, {30, 40, 100, 57}, resized},
    };
    for (const TKey& key : keys) {
        SCOPED_TRACE(key.Name);
        const std::string modifiers = key.Modifiers;
        const bool resize = modifiers.find("shift") != std::string::npos;
        // Unused keys have no pointer's drag to compare with. For the others the pointer goes
        // first, so a wrong expectation in the table shows up apart from a fault in the key.
        if (key.Used) {
            // The pointer's drag: the idle move that picks the zone, the press, one move, the release.
            Reset();
            key.Settings(*panel);
            const bool vertical = key.DragY != 0;
            // One pixel inside the right or bottom edge, and the middle of the other side: (99,
            // 25) or (50, 49). That gives a single edge and no corner. A move takes hold at (50,
            // 25), outside the bands.
            const int grabX = resize && !vertical ? kStart.Width - 1 : kStart.Width / 2;
            const int grabY = resize && vertical ? kStart.Height - 1 : kStart.Height / 2;
            Send(WM_MOUSEMOVE, grabX, grabY, 0);
            Send(WM_LBUTTONDOWN, grabX, grabY);
            ASSERT_EQ(panel->DragState(), resize ? vxdsResizing : vxdsMoving);
            Send(WM_MOUSEMOVE, grabX + key.DragX, grabY + key.DragY);
            Send(WM_LBUTTONUP, grabX + key.DragX, grabY + key.DragY, 0);
            EXPECT_EQ(Bounds(), key.After) << "the pointer";
            EXPECT_EQ(DragEvents(), key.Events) << "the pointer";
        }

        // The key, with another window holding the capture and the zone, anchors and cursor that
        // the pointer left: the key's drag leaves them all as they were.
        Reset();
        key.Settings(*panel);
        // Leaves traces for the key to disturb: the press puts the anchors at (5, 25), and the
        // second idle move picks a zone near the opposite corner. There is no move between press
        // and release, so the panel stays at its start.
        Send(WM_MOUSEMOVE, 5, 25, 0);
        Send(WM_LBUTTONDOWN, 5, 25);
        Send(WM_LBUTTONUP, 5, 25, 0);
        Send(WM_MOUSEMOVE, 95, 45, 0);
        Events();
        // Read and not assumed, since the row's settings may have turned off an edge at that
        // corner.
        const int zone = panel->ResizeZone();
        panel->SetCursor(crHandPoint);
        // Set after the pointer's drag, whose release would have given the capture up. A key's
        // drag must work without taking it from whoever has it.
        SetCapture(form->Handle());
        const unsigned short left = Press(key.Key, modifiers);
        EXPECT_EQ(left, key.Used ? 0 : key.Key);
        EXPECT_EQ(Bounds(), key.After) << "the key";
        // The unfiltered list is compared here: a key raises the drag's events but no mouse event
        // and no click.
        EXPECT_EQ(Events(), key.Events) << "the key";
        EXPECT_EQ(panel->DragState(), vxdsIdle);
        EXPECT_EQ(panel->ResizeZone(), zone);
        EXPECT_EQ(panel->AnchorX(), 5);
        EXPECT_EQ(panel->AnchorY(), 25);
        EXPECT_EQ(panel->Cursor(), crHandPoint);
        EXPECT_EQ(GetCapture(), form->Handle());
        // The next row begins with a pointer's drag and must not find the form holding the
        // capture.
        ReleaseCapture();
    }
}

// Handlers see the key's drag as they see the pointer's, and may change what a step reads.
TEST_F(PanelKeys, HandlersSeeAKeysDragAsAPointersAndAnErrorEndsIt)
{
    Reset();
    // Ctrl with the left arrow asks for 20, below this limit. The handler then moves the limit to
    // 27, and the correction, which reads it after the event, stops there.
    panel->Set_vxLimitLeft(25);
    int seen = 0;
    panel->vxBeforeMove = [&](TObject*) { EXPECT_EQ(panel->DragState(), vxdsMoving); };
    panel->vxLimitMoving = [&](TObject*) {
        ++seen;
        EXPECT_EQ(panel->Left(), 30);
        panel->Set_vxLimitLeft(27);
    };
    EXPECT_EQ(Press(VK_LEFT, "ctrl"), 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(panel->Left(), 27) << "the limit the handler moved";
    Events();

    // The zone is the bottom edge although no pointer has been near it: the key sets it for the
    // time of its drag, and it is back at none below.
    panel->vxBeforeResize = [&](TObject* sender) {
        Note(sender, "BeforeResize");
        EXPECT_EQ(panel->DragState(), vxdsResizing);
        EXPECT_EQ(panel->ResizeZone(), vxrzBottom);
    };
    panel->vxWhileResizing = [](TObject*) { throw Exception("refused"); };
    EXPECT_THROW(Press(VK_DOWN, "shift"), Exception);
    // The height is already 51, so the while event comes after the step has been made and its
    // error does not take the step back. Unlike a pointer's drag, the key's has no release to end
    // it later, so state and zone are cleared in spite of the error.
    ExpectBounds(27, 40, 100, 51);
    EXPECT_EQ(panel->DragState(), vxdsIdle) << "no release to wait for";
    EXPECT_EQ(panel->ResizeZone(), vxrzNone);
    EXPECT_EQ(Events(), Strings{"BeforeResize"}) << "no after event";

    // An arrow during the pointer's drag is left alone.
    panel->vxWhileResizing = nullptr;
    // The pointer's drag is still open at this point; a second drag inside it would disturb its
    // state, so the arrow comes back unused and no event is raised.
    Grab(50, 25);
    EXPECT_EQ(Press(VK_RIGHT, ""), VK_RIGHT);
    ExpectBounds(27, 40, 100, 51);
    EXPECT_TRUE(Events().empty());
}

// Escape during the pointer's drag puts the panel back where the press found it, ends the drag
// and says so with the after event; what handlers refused or changed on the way does not matter.
TEST_F(PanelKeys, EscapeCancelsAPointersDrag)
{
    // A pointer's drag up to the moment before Escape. During is where the path should have
    // brought the panel, which proves that there was something to undo.
    struct TEscape {
        const char* Name;
        bool Cancel;  // vxCancelOnEscape
        int GrabX, GrabY;
        std::function<void()> Settings;
        std::vector<std::pair<int, int>> Path;  // client points; a step may raise
        TBox During;
        bool AfterRaises;
        Strings Events;
    };
    const auto nothing = [] {};
    const TEscape escapes[] = {
        {"a move", true, 50, 25, nothing, {{80, 45}}, {60, 60, 100, 50}, false, {"AfterMove"}},
        {"a resize", true, 99, 25, nothing, {{120, 25}, {130, 25}}, {30, 40, 131, 50}, false, {"AfterResize"}},
        {"a top-left resize", true, 2, 2, nothing, {{-8, -8}}, {20, 30, 110, 60}, false, {"AfterResize"}},
        {"a move whose limit handler refused a step", true, 50, 25,
         [this] {
             // The first step takes Left to 50. The second asks for 0, past the limit, and is
             // refused, so the panel waits at 50; Escape still takes it back to 30 and not to the
             // last step.
             panel->Set_vxLimitLeft(25);
             panel->vxLimitMoving = [](TObject*) { throw Exception("refused"); };
         },
         {{70, 25}, {0, 25}}, {50, 40, 100, 50}, false, {"AfterMove"}},
        {"a resize whose limit handler moved the limit inside the start", true, 99, 25,
         [this] {
             // The step asks for a right edge at 231 and ends at 200, so it used the limit as it
             // was before the handler changed it. The start, with its right edge at 130, is now
             // outside the new limit of 110, and Escape restores it all the same.
             panel->Set_vxLimitRight(200);
             panel->vxLimitResizing = [this](TObject*) { panel->Set_vxLimitRight(110); };
         },
         {{200, 25}}, {30, 40, 170, 50}, false, {"AfterResize"}},
        {"a move whose after handler refuses", true, 50, 25,
         [this] {
             // Replaces the checking handler set below for every row, since the row's settings run
             // after it. It records itself before raising, so the event can still be counted.
             panel->vxAfterMove = [this](TObject* sender) {
                 Note(sender, "AfterMove");
                 throw Exception("refused");
             };
         },
         {{80, 45}}, {60, 60, 100, 50}, true, {"AfterMove"}},
        {"a move, cancel off", false, 50, 25, nothing, {{80, 45}}, {60, 60, 100, 50}, false, {}},
    };
    for (const TEscape& escape : escapes) {
        SCOPED_TRACE(escape.Name);
        Reset();
        // Set again in each round, because rows put their own handlers in their place and Reset
        // leaves handlers alone.
        panel->vxLimitMoving = [this](TObject* sender) { Note(sender, "LimitMoving"); };
        panel->vxLimitResizing = [this](TObject* sender) { Note(sender, "LimitResizing"); };
        panel->vxAfterMove = [this](TObject* sender) {
            Note(sender, "AfterMove");
            // By the time the after event comes, the panel must be back in its place and the
            // cancelling noted. The handler can tell from DragCancelled that this end is not an
            // ordinary release.
            EXPECT_TRUE(panel->DragCancelled());
            EXPECT_EQ(panel->DragState(), vxdsIdle);
            ExpectBounds(kStart.Left, kStart.Top, kStart.Width, kStart.Height);
        };
        panel->vxAfterResize = [this](TObject* sender) {
            Note(sender, "AfterResize");
            EXPECT_TRUE(panel->DragCancelled());
            ExpectBounds(kStart.Left, kStart.Top, kStart.Width, kStart.Height);
        };
        panel->Set_vxCancelOnEscape(escape.Cancel);
        // Has to come after the handlers above, or a row's own handler would be overwritten, and
        // before the press, so that the whole drag runs under the row's settings.
        escape.Settings();
        Grab(escape.GrabX, escape.GrabY);
        EXPECT_FALSE(panel->DragCancelled());
        for (const auto& [x, y] : escape.Path) {
            try {
                Send(WM_MOUSEMOVE, x, y);
            } catch (const Exception&) {
                // As the event bridge would show it; the drag goes on.
            }
        }
        EXPECT_EQ(Bounds(), escape.During);
        Events();
        if (escape.AfterRaises) {
            // The handler's error passes out through the key press, so there is no returned key to
            // check. The checks below still apply: the drag was over before the handler ran.
            EXPECT_THROW(Press(VK_ESCAPE, ""), Exception);
        } else {
            EXPECT_EQ(Press(VK_ESCAPE, ""), escape.Cancel ? 0 : VK_ESCAPE);
        }
        EXPECT_EQ(Events(), escape.Events);
        if (!escape.Cancel) {
            // The row without cancelling is a move, and the unused Escape leaves it going, capture
            // included.
            EXPECT_EQ(panel->DragState(), vxdsMoving);
            EXPECT_TRUE(Captured());
            // Its handler expects a cancelled drag at the starting place, which an ordinary
            // release does not give.
            panel->vxAfterMove = nullptr;
            Send(WM_LBUTTONUP, 80, 45, 0);
            continue;
        }
        ExpectBounds(kStart.Left, kStart.Top, kStart.Width, kStart.Height);
        EXPECT_EQ(panel->DragState(), vxdsIdle);
        EXPECT_TRUE(panel->DragCancelled());
        EXPECT_FALSE(Captured());
        EXPECT_EQ(panel->Cursor(), crDefault);
        // The anchors are put back too. In the right edge's row they had followed the pointer to
        // 130, and the press was at 99.
        EXPECT_EQ(panel->AnchorX(), escape.GrabX);
        EXPECT_EQ(panel->AnchorY(), escape.GrabY);
        // The release that follows only reports itself, and the next drag starts afresh.
        Send(WM_LBUTTONUP, 80, 45, 0);
        // No second after event: Escape has already sent the one that belongs to this drag.
        EXPECT_EQ(Events(), Strings{"MouseUp 80,45"});
        ExpectBounds(kStart.Left, kStart.Top, kStart.Width, kStart.Height);
        panel->vxAfterMove = nullptr;
        Grab(50, 25);
        // The mark of a cancelled drag stays after its release and is cleared by the next press.
        EXPECT_FALSE(panel->DragCancelled());
        Send(WM_LBUTTONUP, 50, 25, 0);
    }
}

// Rounded before the minimum, the maximum and the limits, which still hold to the pixel.
TEST_F(PanelKeys, SnappingRoundsWhatTheDragProducesBeforeTheLimits)
{
    // One step with a snap of 10. Limited says whether a limit event is expected, which tells a
    // stop at a limit from one at a minimum or maximum.
    struct TSnap {
        const char* Name;
        std::function<void(TVxPanel&)> Settings;
        int StartLeft;
        int GrabX, GrabY, ToX, ToY;  // client points
        TBox After;
        bool Limited;
    };
    // A move of 7 from 30 gives 37 and so 40, and 35 goes up to 40. From 23 a step of 1 gives 24,
    // whose nearest multiple of 20 lies backwards, so Left stays at 23. The right edge 7 further
    // gives 107 and so 110. On the left edge 24 becomes 20, and the width grows to 110 so that the
    // right edge stays at 130.
    const TSnap snaps[] = {
        {"a move rounds Left and Top", [](TVxPanel&) {}, 30, 50, 25, 57, 29, {40, 40, 100, 50}, false},
        {"a move halfway rounds upwards", [](TVxPanel&) {}, 30, 50, 25, 55, 25, {40, 40, 100, 50}, false},
        {"a move never rounds against the pointer", [](TVxPanel&) {}, 23, 50, 25, 51, 25, {23, 40, 100, 50}, false},
        {"a move onto a left limit off the multiples", [](TVxPanel& p) { p.Set_vxLimitLeft(23); }, 30, 50, 25, 36, 25,
         {23, 40, 100, 50}, true},
        {"a move onto a right limit off the multiples", [](TVxPanel& p) { p.Set_vxLimitRight(147); }, 30, 50, 25, 66,
         25, {47, 40, 100, 50}, true},
        {"a move short of a right limit", [](TVxPanel& p) { p.Set_vxLimitRight(147); }, 30, 50, 25, 64, 25,
         {40, 40, 100, 50}, false},
        {"the right edge rounds the width", [](TVxPanel&) {}, 30, 99, 25, 106, 25, {30, 40, 110, 50}, false},
        {"the right edge onto a limit off the multiples", [](TVxPanel& p) { p.Set_vxLimitRight(143); }, 30, 99, 25,
         114, 25, {30, 40, 113, 50}, true},
        {"the left edge rounds the left, the right edge stays", [](TVxPanel&) {}, 30, 1, 25, -5, 25, {20, 40, 110, 50},
         false},
        {"the left edge onto a limit off the multiples", [](TVxPanel& p) { p.Set_vxLimitLeft(27); }, 30, 1, 25, -5, 25,
         {27, 40, 100, 50}, true},
        {"the bottom edge to a minimum off the multiples", [](TVxPanel& p) { p.Set_vxMinimumHeight(43); }, 30, 50, 49,
         50, 43, {30, 40, 100, 43}, false},
        {"the bottom edge to a maximum off the multiples", [](TVxPanel& p) { p.Set_vxMaximumHeight(57); }, 30, 50, 49,
         50, 55, {30, 40, 100, 57}, false},
        {"the top-left corner", [](TVxPanel&) {}, 30, 2, 2, -2, -3, {30, 40, 100, 50}, false},
        {"the top-left corner, further", [](TVxPanel&) {}, 30, 2, 2, -4, -6, {20, 30, 110, 60}, false},
    };
    for (const TSnap& snap : snaps) {
        SCOPED_TRACE(snap.Name);
        Reset();
        panel->Set_vxSnap(10);
        snap.Settings(*panel);
        // Comes after Reset, which puts the panel at 30, and before the press, which takes the
        // grip from where the panel is.
        panel->SetLeft(snap.StartLeft);
        Grab(snap.GrabX, snap.GrabY);
        Send(WM_MOUSEMOVE, snap.ToX, snap.ToY);
        EXPECT_EQ(Bounds(), snap.After);
        const Strings seen = DragEvents();
        // Grab has dropped the before event, so a limit event, if there is one, is the first that
        // remains. The test for an empty list guards the call of front().
        EXPECT_EQ(!seen.empty() && seen.front().rfind("Limit", 0) == 0, snap.Limited);
        Send(WM_LBUTTONUP, 0, 0, 0);
    }
}

// What rounding keeps from a step is not lost: the pointer keeps its grip on the edge.
TEST_F(PanelKeys, SnappingKeepsThePointersGrip)
{
    Reset();
    panel->Set_vxSnap(10);
    Grab(99, 25);
    ASSERT_EQ(panel->ResizeZone(), vxrzRight);
    // The grip is one pixel inside the edge, so the width before rounding is the pointer's x plus
    // 1: 103 gives 100, 106 gives 110, 115 gives 120, 105 gives 110 again and 94 gives 90.
    // Counting each step from the rounded width would lose the remainder: from 110 at x 110, four
    // more pixels would give 114 and fall back to 110.
    const std::pair<int, int> steps[] = {{102, 100}, {105, 110}, {108, 110}, {110, 110}, {114, 120}, {104, 110},
                                         {93, 90}};
    for (const auto& [client, width] : steps) {
        SCOPED_TRACE(client);
        Send(WM_MOUSEMOVE, client, 25);  // the origin stays while the right edge is dragged
        EXPECT_EQ(panel->Width(), width);
    }
    Send(WM_LBUTTONUP, 93, 25, 0);

    // A move reads where the pointer is, so no rounding adds up either.
    Reset();
    panel->Set_vxSnap(10);
    Grab(50, 25);
    // One pixel at a time, Left would be 30 plus the step. It stays at 30 up to 34 and goes to 40
    // from 35 on, where 42 at the last step still rounds to it.
    for (int step = 1; step <= 12; ++step) {
        MoveTo(30 + 50 + step, 40 + 25);
        EXPECT_EQ(panel->Left(), step < 5 ? 30 : 40) << step;
    }
    Send(WM_LBUTTONUP, 0, 0, 0);
}

// The counterparts of the minimum size, corrected where it is and as it is.
TEST_F(PanelKeys, TheMaximumSizeHoldsInBothDimensions)
{
    struct TMaximum {
        const char* Name;
        int MaxWidth, MaxHeight, MinWidth;
        int GrabX, GrabY, Zone, ToX, ToY;
        TBox After;
    };
    // The top-left corner goes 30 outwards each way, to (0, 10). The size of 130 x 80 is cut to
    // 110 x 60 while that corner stays with the pointer, so the opposite one is drawn in. In the
    // last row 50 is cut to the maximum of 10 and then raised to the minimum of 20: the minimum is
    // applied last and wins.
    const TMaximum drags[] = {
        {"bottom-right corner past both", 110, 60, 20, 99, 49, vxrzBottomRight, 129, 79, {30, 40, 110, 60}},
        {"bottom-right corner within both", 110, 60, 20, 99, 49, vxrzBottomRight, 104, 54, {30, 40, 105, 55}},
        {"top-left corner past both pulls the panel", 110, 60, 20, 1, 1, vxrzTopLeft, -29, -29, {0, 10, 110, 60}},
        {"the right edge, width only", 110, 0, 20, 99, 25, vxrzRight, 199, 25, {30, 40, 110, 50}},
        {"the bottom edge, height only", 0, 60, 20, 50, 49, vxrzBottom, 50, 149, {30, 40, 100, 60}},
        {"a maximum below the minimum", 10, 0, 20, 99, 25, vxrzRight, 49, 25, {30, 40, 20, 50}},
    };
    for (const TMaximum& drag : drags) {
        SCOPED_TRACE(drag.Name);
        Reset();
        // A maximum of 0 is none, which the rows with one dimension use to leave the other free.
        panel->Set_vxMaximumWidth(drag.MaxWidth);
        panel->Set_vxMaximumHeight(drag.MaxHeight);
        panel->Set_vxMinimumWidth(drag.MinWidth);
        Grab(drag.GrabX, drag.GrabY);
        ASSERT_EQ(panel->ResizeZone(), drag.Zone);
        Send(WM_MOUSEMOVE, drag.ToX, drag.ToY);
        EXPECT_EQ(Bounds(), drag.After);
        EXPECT_EQ(Events(), (Strings{"WhileResizing", "MouseMove " + std::to_string(drag.ToX) + "," +
                                                          std::to_string(drag.ToY)}))
            << "no limit event: the maximum is no limit";
        Send(WM_LBUTTONUP, 0, 0, 0);
    }

    // A resize with no zone keeps the maximum as it keeps the minimum.
    Reset();
    panel->SetBounds(0, 0, 15, 50);
    // As in the test of the minimum, x 7 is in both bands of this narrow panel. The left edge is
    // off, so the press resizes with no zone, and the only change is the cut from 15 to 12.
    panel->Set_vxResizeLeft(false);
    panel->Set_vxMinimumWidth(10);
    panel->Set_vxMaximumWidth(12);
    Grab(7, 25);
    ASSERT_EQ(panel->ResizeZone(), vxrzNone);
    Send(WM_MOUSEMOVE, 30, 40);
    ExpectBounds(0, 0, 12, 50);
}

// In a real window: the focus from a click and from Tab only with vxKeyboard, the arrows through
// the window system, the focus rectangle on screen, and Escape heard under the capture by a panel
// that has no focus.
TEST(VxPanelWindow, TakesTheFocusOnlyWithTheKeyboardAndHearsEscapeUnderTheCapture)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    // Gives the focus a place to be, so that a panel which takes it or leaves it alone can be told
    // apart.
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 250, 100, 21);
    auto* plain = new TVxPanel(&form);
    plain->SetParent(&form);
    plain->SetBounds(50, 50, 100, 60);
    plain->Set_vxCancelOnEscape(true);
    auto* keyed = new TVxPanel(&form);
    keyed->SetParent(&form);
    keyed->SetBounds(200, 50, 100, 60);
    keyed->Set_vxKeyboard(true);
    form.ShowForm();
    QWidget* window = QtWidgetOf(&form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Qt gives a widget the focus only in the active window, so without this the checks of Focused
    // below would fail.
    QApplication::setActiveWindow(window);
    edit->SetFocus();
    ASSERT_TRUE(edit->Focused());
    QWindow* native = window->windowHandle();
    // Counts the dark pixels in row 2 of the control as drawn, where the top of the focus
    // rectangle lies inside a bevel of width 1. On a panel 100 wide that line is about 96 long,
    // and being dotted it darkens only part of them, hence the check for more than 40.
    const auto dots = [](TControl* control) {
        const QImage image = QtWidgetOf(control)->grab().toImage();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, 2)) < 64 ? 1 : 0;
        return count;
    };

    // The plain panel takes no focus from its press, yet Escape reaches it under the capture.
    QTest::mouseMove(native, QPoint(100, 80));
    QTest::mousePress(native, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
    EXPECT_TRUE(edit->Focused());
    QTest::mouseMove(native, QPoint(130, 100));
    EXPECT_EQ(plain->Left(), 80);
    // The edit has the focus, but the widget's pointer grab takes the keyboard along, so the key
    // comes to the panel.
    QTest::keyClick(native, Qt::Key_Escape);
    EXPECT_EQ(plain->Left(), 50);
    EXPECT_EQ(plain->Top(), 50);
    EXPECT_EQ(plain->DragState(), vxdsIdle);
    EXPECT_EQ(GetCapture(), nullptr);
    // The button was still down when Escape ended the drag. Its release must not move the panel
    // again.
    QTest::mouseRelease(native, Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
    EXPECT_EQ(QtWidgetOf(plain)->geometry(), QRect(50, 50, 100, 60));
    EXPECT_TRUE(edit->Focused());
    // With the capture the keyboard grab is gone as well, so keys follow the focus again.
    QTest::keyClick(native, Qt::Key_Right);
    EXPECT_EQ(plain->Left(), 50) << "the key went to the edit, which has the focus";

    // Tab reaches the keyed panel, which shows the focus rectangle and moves with the arrows.
    EXPECT_EQ(dots(keyed), 0);
    // The plain panel comes between the edit and this one in order of creation, but it takes no
    // focus and Tab passes over it.
    QTest::keyClick(native, Qt::Key_Tab);
    ASSERT_TRUE(keyed->Focused());
    EXPECT_GT(dots(keyed), 40);
    QTest::keyClick(native, Qt::Key_Right);
    QTest::keyClick(native, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(native, Qt::Key_Down, Qt::ShiftModifier);
    // From 200 one to the right and ten to the left gives 191, and Shift with the down arrow makes
    // the height 61.
    EXPECT_EQ(QtWidgetOf(keyed)->geometry(), QRect(191, 50, 100, 61));

    // Away and back by a click.
    edit->SetFocus();
    EXPECT_FALSE(keyed->Focused());
    EXPECT_EQ(dots(keyed), 0);
    // The point is (49, 30) of the panel, its middle. The click starts and ends a move with no way
    // between, so it takes the focus and leaves the bounds alone.
    QTest::mouseClick(native, Qt::LeftButton, Qt::NoModifier, QPoint(240, 80));
    EXPECT_TRUE(keyed->Focused());
    EXPECT_EQ(QtWidgetOf(keyed)->geometry(), QRect(191, 50, 100, 61));

    // Switched off, it gives the focus up and takes it no more.
    keyed->Set_vxKeyboard(false);
    EXPECT_FALSE(keyed->Focused());
    QTest::mouseClick(native, Qt::LeftButton, Qt::NoModifier, QPoint(240, 80));
    EXPECT_FALSE(keyed->Focused());
}
