/*
 * Exercises the control classes with small trees of panels built in code: docking, parent and
 * child lists, clicks, tab order, mouse messages, pointer capture and focus. The layout and tab
 * tests build their tree in a fixture, change one property and compare the bounds or order that
 * result. The capture and focus tests first put a `NullWindows` in place, which stands for the
 * window system and logs what controls ask of it. It is declared before the controls, so that it
 * is still there when their windows go.
 */
#include "Controls.h"
#include "ExtCtrls.h"
#include "Handles.h"
#include "NullWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Turns position and size into edges, right and bottom exclusive: `left` at 0,153 sized 353 by 420
// gives Rect(0, 153, 353, 573). The edges count from the parent's corner, so `bottom` starts at
// 336 inside `rest`, not in the window.
TRect BoundsOf(const TControl& control)
{
    return Rect(control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height());
}

// Three docked panels in a window, as the demonstration lays out its main window: a strip along
// the top, a column on the left below it, and the rest; inside the rest, a strip along the bottom
// and, in a panel filling what is left, a strip along its top above the rest.
class DockedLayout : public ::testing::Test {
protected:
    // The numbers already add up, so docking has to leave every panel where it was put: 153 + 420
    // = 573 and 353 + 439 = 792 in the window, 336 + 84 = 420 in `rest`, 89 + 247 = 336 in
    // `inner`. `inner` is docked before `bottom` exists; the bounds tested are those after both
    // have joined.
    DockedLayout()
    {
        window.SetBounds(0, 0, 792, 573);
        top = Docked(window, alTop, 0, 0, 792, 153);
        left = Docked(window, alLeft, 0, 153, 353, 420);
        rest = Docked(window, alClient, 353, 153, 439, 420);
        inner = Docked(*rest, alClient, 0, 0, 439, 336);
        bottom = Docked(*rest, alBottom, 0, 336, 439, 84);
        strip = Docked(*inner, alTop, 0, 0, 439, 89);
        fill = Docked(*inner, alClient, 0, 89, 439, 247);
    }

    // The bounds are set before the panel joins and docks, because where it stands decides its
    // place among panels docked to the same edge. The constructor argument is the window for every
    // panel, however deep; the parent is the control whose area it shares.
    TPanel* Docked(TWinControl& parent, TAlign align, int x, int y, int width, int height)
    {
        auto* panel = new TPanel(&window);
        panel->SetBounds(x, y, width, height);
        panel->SetParent(&parent);
        panel->SetAlign(align);
        return panel;
    }

    TPanel window{nullptr};
    TPanel *top, *left, *rest, *inner, *bottom, *strip, *fill;
};

TEST_F(DockedLayout, KeepsTheDesignedLayoutAtItsDesignSize)
{
    EXPECT_EQ(BoundsOf(*top), Rect(0, 0, 792, 153));
    EXPECT_EQ(BoundsOf(*left), Rect(0, 153, 353, 573));
    EXPECT_EQ(BoundsOf(*rest), Rect(353, 153, 792, 573));
    EXPECT_EQ(BoundsOf(*bottom), Rect(0, 336, 439, 420));
    EXPECT_EQ(BoundsOf(*strip), Rect(0, 0, 439, 89));
    EXPECT_EQ(BoundsOf(*fill), Rect(0, 89, 439, 336));
}

// The outer window alone is resized, and the change has to travel two levels down. `rest` becomes
// 1000 - 353 = 647 wide and 700 - 153 = 547 high; `bottom` keeps its 84 and so moves to 547 - 84 =
// 463, which is also where `fill` now ends.
TEST_F(DockedLayout, FixedEdgesKeepTheirSizeAndTheRestTakesTheChange)
{
    window.SetBounds(0, 0, 1000, 700);
    EXPECT_EQ(BoundsOf(*top), Rect(0, 0, 1000, 153));
    EXPECT_EQ(BoundsOf(*left), Rect(0, 153, 353, 700));
    EXPECT_EQ(BoundsOf(*rest), Rect(353, 153, 1000, 700));
    EXPECT_EQ(BoundsOf(*bottom), Rect(0, 463, 647, 547));
    EXPECT_EQ(BoundsOf(*strip), Rect(0, 0, 647, 89));
    EXPECT_EQ(BoundsOf(*fill), Rect(0, 89, 647, 463));
}

// `top` keeps its 153 pixels although the window is only 100 high. What remains is 100 - 153 in
// height and 300 - 353 in width, both negative, and a size has to stop at 0 instead of going below
// it, in the nested panels too.
TEST_F(DockedLayout, TooSmallAWindowSqueezesTheRestToNothing)
{
    window.SetBounds(0, 0, 300, 100);
    EXPECT_EQ(BoundsOf(*top), Rect(0, 0, 300, 153));
    EXPECT_EQ(left->Height(), 0);
    EXPECT_EQ(rest->Width(), 0);
    EXPECT_EQ(rest->Height(), 0);
    EXPECT_EQ(fill->Height(), 0);
}

// Showing `top` again has to restore its strip, since the next step expects `rest` to begin at
// 153. Once `left` is undocked it takes no part in the layout, so `rest` spreads underneath it and
// the two overlap.
TEST_F(DockedLayout, HidingOrUndockingAnEdgeGivesItsSpaceToTheRest)
{
    top->SetVisible(false);
    EXPECT_EQ(BoundsOf(*left), Rect(0, 0, 353, 573));
    EXPECT_EQ(BoundsOf(*rest), Rect(353, 0, 792, 573));
    top->SetVisible(true);
    left->SetAlign(alNone);
    EXPECT_EQ(BoundsOf(*rest), Rect(0, 153, 792, 573));
    EXPECT_EQ(BoundsOf(*left), Rect(0, 153, 353, 573)) << "an undocked control stays where it was";
}

// The place at docking time sets the order, not the order of creation. `second` comes in at 200
// and goes below `top`; `first` comes in at 0, level with `top`, and the newcomer goes above. The
// tops then add up: 10, 10 + 153 = 163, 163 + 20 = 183.
TEST_F(DockedLayout, EdgesStackInTheOrderTheyStand)
{
    TPanel* second = Docked(window, alTop, 0, 200, 792, 20);
    TPanel* first = Docked(window, alTop, 0, 0, 792, 10);
    EXPECT_EQ(BoundsOf(*first), Rect(0, 0, 792, 10));
    EXPECT_EQ(BoundsOf(*top), Rect(0, 10, 792, 163));
    EXPECT_EQ(BoundsOf(*second), Rect(0, 163, 792, 183));
    EXPECT_EQ(left->Top(), 183);
}

// The child has no owner, so the test deletes it while the parent lives on. Its destructor has to
// take it off the parent's list, which would otherwise keep a pointer to a deleted control.
TEST(ControlTree, ParentsListTheirChildrenAndForgetThemWhenTheyGo)
{
    TPanel parent(nullptr);
    auto child = std::make_unique<TPanel>(nullptr);
    child->SetParent(&parent);
    ASSERT_EQ(parent.ControlCount(), 1);
    EXPECT_EQ(parent.Controls(0), child.get());
    child.reset();
    EXPECT_EQ(parent.ControlCount(), 0);
}

}

namespace {

// One panel serves all the cases, so a press that outlived its case would spoil the next. The
// press is at 5,5 each time; x = 50 lies beyond the width of 41, and y = -1 just above the top
// edge.
TEST(ControlClicks, APressAndAReleaseOverTheControlClickIt)
{
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 41, 22);
    int clicks = 0;
    panel.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &panel);
        ++clicks;
    };
    const struct {
        const char* name;
        TMouseButton button;
        int releaseX, releaseY;
        int expected;
    } cases[] = {
        {"left, released inside", mbLeft, 20, 10, 1},
        {"released outside", mbLeft, 50, 10, 0},
        {"released above", mbLeft, 20, -1, 0},
        {"right button", mbRight, 20, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        panel.MouseDown(c.button, {}, 5, 5);
        panel.MouseUp(c.button, {}, c.releaseX, c.releaseY);
        EXPECT_EQ(clicks, c.expected);
    }
    // The presses before this were each ended by a release, including the ones outside the panel,
    // so none may be left over to pair with this one.
    panel.MouseUp(mbLeft, {}, 5, 5);
    EXPECT_EQ(clicks, 0) << "a release without a press is no click";
}

}

namespace {

// Panels holding edits, numbered as the tab orders will put them.
class TabOrder : public ::testing::Test {
protected:
    // The controls are made in an order that differs from the tab order. An order past the end
    // means last, so `top`, asking for 2 as the only child, gets 0, and once `rest` goes in front
    // it stands at 1. FixupTabList has to bring back the orders asked for.
    TabOrder()
    {
        top = Panel(window, 2);
        left = Panel(window, 1);
        rest = Panel(window, 0);
        restSecond = Edit(*rest, 1);
        restFirst = Edit(*rest, 0);
        leftOnly = Edit(*left, 0);
        topOnly = Edit(*top, 0);
        // The orders were given as each control was made, before its later siblings existed.
        window.FixupTabList();
    }

    // The parent comes before the order, because the order is a place among that parent's
    // children: `rest` and `restFirst` both have 0, each in its own parent.
    TPanel* Panel(TWinControl& parent, int order)
    {
        auto* panel = new TPanel(&window);
        panel->SetParent(&parent);
        panel->SetTabOrder(order);
        return panel;
    }
    TWinControl* Edit(TWinControl& parent, int order)
    {
        // A panel that Tab stops at stands in for an edit: only the flag matters here.
        TPanel* edit = Panel(parent, order);
        edit->SetTabStop(true);
        return edit;
    }

    TPanel window{nullptr};
    TPanel *top, *left, *rest;
    TWinControl *restFirst, *restSecond, *leftOnly, *topOnly;
};

// The list goes depth first, each panel directly followed by what it holds. It also contains
// panels that are no tab stops; FirstFocusable passes over `rest` for that reason and arrives at
// `restFirst`.
TEST_F(TabOrder, VisitsEachParentsControlsInOrderAndThenTheirInsides)
{
    EXPECT_EQ(top->TabOrder(), 2);
    EXPECT_EQ(restFirst->TabOrder(), 0);
    const std::vector<TWinControl*> expected{rest, restFirst, restSecond, left, leftOnly, top, topOnly};
    EXPECT_EQ(window.TabOrderList(), expected);
    EXPECT_EQ(window.FirstFocusable(), restFirst);
}

// The changes add up from step to step: `leftOnly` is reached only because both edits in `rest`
// are already out. `leftOnly` itself stays visible, so its parent's state has to count as well.
// The hidden `left` keeps its place among the three children, which is why last is 2.
TEST_F(TabOrder, TheFirstFocusableSkipsWhatCannotTakeTheFocus)
{
    restFirst->SetVisible(false);
    EXPECT_EQ(window.FirstFocusable(), restSecond);
    restSecond->SetEnabled(false);
    EXPECT_EQ(window.FirstFocusable(), leftOnly);
    left->SetVisible(false);
    EXPECT_EQ(window.FirstFocusable(), topOnly) << "hidden with its parent";
    top->SetTabOrder(0);
    EXPECT_EQ(window.TabOrderList().front(), top);
    top->SetTabOrder(99);
    EXPECT_EQ(top->TabOrder(), 2) << "past the end is last";
}

}

TEST(ControlMessages, PointerMessagesTakeTheLibrarysPathToTheMouseEvents)
{
    TControl control(nullptr);
    control.SetBounds(0, 0, 50, 20);
    std::vector<std::string> seen;
    // Of the shift state only ssDouble and ssShift are written down, so the button flag that a
    // press carries does not show in the expected strings.
    auto note = [&](const char* what, TShiftState shift, int x, int y) {
        seen.push_back(std::string(what) + (shift.Contains(ssDouble) ? " double" : "") +
                       (shift.Contains(ssShift) ? " shift" : "") + " " + std::to_string(x) + "," + std::to_string(y));
    };
    control.OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        note(button == mbLeft ? "down" : button == mbRight ? "right down" : "middle down", shift, x, y);
    };
    control.OnMouseUp = [&](TObject*, TMouseButton, TShiftState shift, int x, int y) { note("up", shift, x, y); };
    control.OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) { note("move", shift, x, y); };
    control.OnClick = [&](TObject*) { seen.push_back("click"); };
    control.OnDblClick = [&](TObject*) { seen.push_back("double click"); };

    // Each row gives the message, its key flags, x and y. The -3 checks that a position left of
    // the control stays negative instead of turning into a large positive number.
    const TWMMouse messages[] = {
        {WM_MOUSEMOVE, MK_SHIFT, -3, 4},
        {WM_LBUTTONDOWN, MK_LBUTTON, 5, 6},
        {WM_LBUTTONUP, 0, 5, 6},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, 7, 8},
        {WM_LBUTTONUP, 0, 60, 8},  // released outside: no click
        {WM_RBUTTONDOWN, MK_RBUTTON, 1, 1},
        {WM_MBUTTONDBLCLK, MK_MBUTTON, 2, 2},
        {0x0100, 0, 0, 0},  // a key message: not a pointer one, nothing here
    };
    // Each message is copied, because the table is const and Dispatch is given a pointer to one
    // that can be written to.
    for (TWMMouse message : messages)
        control.Dispatch(&message);
    // The order is part of the check: the click comes before the "up" of the release that caused
    // it, and the double click before its "down". The middle button's double press is marked as
    // double, yet gives no double click.
    EXPECT_EQ(seen, (std::vector<std::string>{"move shift -3,4", "down 5,6", "click", "up 5,6", "double click",
                                              "down double 7,8", "up 60,8", "right down 1,1",
                                              "middle down double 2,2"}));
}

// Whole sets are compared, so a flag too many fails just as a missing one does.
TEST(ControlMessages, KeysBecomeTheShiftState)
{
    EXPECT_EQ(KeysToShiftState(0), TShiftState());
    EXPECT_EQ(KeysToShiftState(MK_LBUTTON | MK_SHIFT), TShiftState() << ssLeft << ssShift);
    EXPECT_EQ(KeysToShiftState(MK_RBUTTON | MK_MBUTTON | MK_CONTROL), TShiftState() << ssRight << ssMiddle << ssCtrl);
}

namespace {

using Log = std::vector<std::string>;

// The name is what identifies the control in the log, as in "GrabPointer first". Without an owner,
// the unique_ptr alone deletes it.
std::unique_ptr<TWinControl> NamedControl(const char* name)
{
    auto control = std::make_unique<TWinControl>(nullptr);
    control->SetName(name);
    return control;
}

// Capturing twice for the same window asks for a single grab. Passing the capture on releases the
// old window before grabbing for the new one, and releasing with nothing captured succeeds without
// asking for anything.
TEST(ControlCapture, OneWindowHoldsThePointerAtATime)
{
    NullWindows windows;
    const auto first = NamedControl("first");
    const auto second = NamedControl("second");
    SetCapture(first->Handle());
    SetCapture(first->Handle());
    EXPECT_EQ(GetCapture(), first->Handle());
    EXPECT_EQ(windows->PointerGrabbedBy(), first->Handle());
    SetCapture(second->Handle());
    EXPECT_EQ(GetCapture(), second->Handle());
    EXPECT_EQ(windows->PointerGrabbedBy(), second->Handle());
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(windows->PointerGrabbedBy(), nullptr);
    EXPECT_TRUE(ReleaseCapture()) << "also with no window holding it";
    EXPECT_EQ(windows.Requests({"GrabPointer", "ReleasePointer"}),
              (Log{"GrabPointer first", "ReleasePointer first", "GrabPointer second", "ReleasePointer second"}));
}

TEST(ControlCapture, AWindowGoingAwayGivesUpTheCaptureFirst)
{
    using Control = std::unique_ptr<TWinControl>;
    const struct {
        const char* name;
        // Both pointers come by reference, so a case can delete either control. When the parent
        // goes, the child object still belongs to its own unique_ptr, and only its window may go
        // with the parent's.
        void (*takeWindowAway)(Control& parent, Control& child);
    } cases[] = {
        {"the control goes", [](Control&, Control& child) { child.reset(); }},
        {"its parent goes", [](Control& parent, Control&) { parent.reset(); }},
        {"it leaves its parent", [](Control&, Control& child) { child->SetParent(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NullWindows windows;
        auto parent = NamedControl("parent");
        auto child = NamedControl("child");
        child->SetParent(parent.get());
        SetCapture(child->Handle());
        c.takeWindowAway(parent, child);
        EXPECT_EQ(GetCapture(), nullptr);
        // Released while the window is still there to release it.
        const Log requests = windows.Requests({"GrabPointer", "ReleasePointer", "DestroyHandle child"});
        // More requests may follow, so only the first three are compared; this check keeps the
        // indexing below within the log.
        ASSERT_GE(requests.size(), 3u);
        EXPECT_EQ((Log{requests[0], requests[1], requests[2]}),
                  (Log{"GrabPointer child", "ReleasePointer child", "DestroyHandle child"}));
    }
}

// Counts the changes of focus it hears of.
class TFocusNoting : public TWinControl {
public:
    using TWinControl::TWinControl;
    // Passes the call on after counting, so the control still does whatever it normally does on a
    // change.
    void FocusChanged() override
    {
        ++changes;
        TWinControl::FocusChanged();
    }
    int changes = 0;
};

// Before there is a window, Focused answers from what the control was told, and the window system
// knows nothing of it. Calling Handle creates the window, and from then on the window system's
// answer counts, so the earlier SetFocus no longer holds. The counters are cleared just before the
// focus moves, so that the one change counted for `first` is its loss.
TEST(ControlFocus, WithAWindowTheWindowSystemSaysWhoHasTheFocus)
{
    NullWindows windows;
    TFocusNoting first(nullptr);
    TFocusNoting second(nullptr);
    first.SetFocus();
    EXPECT_TRUE(first.Focused()) << "without a window, as the control was told";
    EXPECT_EQ(windows->FocusedWindow(), nullptr);

    first.Handle();
    second.Handle();
    EXPECT_FALSE(first.Focused()) << "a new window has no focus until it is given it";
    first.SetFocus();
    EXPECT_TRUE(first.Focused());
    second.changes = 0;
    first.changes = 0;
    second.SetFocus();
    EXPECT_FALSE(first.Focused());
    EXPECT_TRUE(second.Focused());
    EXPECT_EQ(windows->FocusedWindow(), second.Handle());
    EXPECT_EQ(first.changes, 1) << "the control that lost it hears of it from the window system";
}

}
