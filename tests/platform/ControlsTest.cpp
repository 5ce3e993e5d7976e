#include "Controls.h"
#include "ExtCtrls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TRect BoundsOf(const TControl& control)
{
    return Rect(control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height());
}

// Three docked panels in a window, as the demonstration lays out its main window: a strip along
// the top, a column on the left below it, and the rest; inside the rest, a strip along the bottom
// and, in a panel filling what is left, a strip along its top above the rest.
class DockedLayout : public ::testing::Test {
protected:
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

TEST_F(DockedLayout, TooSmallAWindowSqueezesTheRestToNothing)
{
    window.SetBounds(0, 0, 300, 100);
    EXPECT_EQ(BoundsOf(*top), Rect(0, 0, 300, 153));
    EXPECT_EQ(left->Height(), 0);
    EXPECT_EQ(rest->Width(), 0);
    EXPECT_EQ(rest->Height(), 0);
    EXPECT_EQ(fill->Height(), 0);
}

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

TEST_F(DockedLayout, EdgesStackInTheOrderTheyStand)
{
    TPanel* second = Docked(window, alTop, 0, 200, 792, 20);
    TPanel* first = Docked(window, alTop, 0, 0, 792, 10);
    EXPECT_EQ(BoundsOf(*first), Rect(0, 0, 792, 10));
    EXPECT_EQ(BoundsOf(*top), Rect(0, 10, 792, 163));
    EXPECT_EQ(BoundsOf(*second), Rect(0, 163, 792, 183));
    EXPECT_EQ(left->Top(), 183);
}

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
    panel.MouseUp(mbLeft, {}, 5, 5);
    EXPECT_EQ(clicks, 0) << "a release without a press is no click";
}

}
