// The panel's snapping to its neighbours and its kept aspect ratio, driven by pointer messages and
// arrow keys on the null window system: where the panel lands, what it says it snapped to, and the
// guides it shows while a snap holds.

#include "MouseMessages.h"
#include "NullWindows.h"
#include "VxPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TBounds {
    int Left, Top, Width, Height;
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

std::ostream& operator<<(std::ostream& out, const TBounds& b)
{
    return out << "(" << b.Left << ", " << b.Top << ", " << b.Width << " x " << b.Height << ")";
}

// A 400 x 300 area with the panel at (100, 100), 60 x 40, snapping within 5 pixels, and the
// panel 'Free' at (210, 50), 80 x 60: its lines at 210, 250 and 290 across, 50, 80 and 110 down.
class Neighbours : public ::testing::Test {
protected:
    Neighbours()
    {
        area->SetBounds(0, 0, 400, 300);
        free->SetParent(area.get());
        free->SetBounds(210, 50, 80, 60);
        free->SetCaption("Free");
        panel->SetParent(area.get());
        panel->SetBounds(100, 100, 60, 40);
        panel->Set_vxSnapToSiblings(5);
        area->Handle();
    }

    void Send(unsigned code, int x, int y, unsigned keys = MK_LBUTTON) { SendMouse(*panel, code, x, y, keys); }
    // Grabs the panel at a point of its own: in its middle a move, on an edge's band a resize.
    void Grab(int x, int y)
    {
        Send(WM_MOUSEMOVE, x, y, 0);
        Send(WM_LBUTTONDOWN, x, y);
    }
    // The pointer at a place in the area, the grip having been taken at (gripX, gripY) of the area.
    void PointerAt(int areaX, int areaY) { Send(WM_MOUSEMOVE, areaX - panel->Left(), areaY - panel->Top()); }
    void Release() { Send(WM_LBUTTONUP, 0, 0, 0); }
    TBounds Bounds() const { return {panel->Left(), panel->Top(), panel->Width(), panel->Height()}; }
    // The guides: the area's controls besides the two panels.
    std::vector<TBounds> Guides() const
    {
        std::vector<TBounds> guides;
        for (int index = 0; index < area->ControlCount(); ++index) {
            const TControl* control = area->Controls(index);
            if (control != panel && control != free)
                guides.push_back({control->Left(), control->Top(), control->Width(), control->Height()});
        }
        return guides;
    }

    NullWindows windows;
    std::unique_ptr<TPanel> area = std::make_unique<TPanel>(nullptr);
    TVxPanel* panel = new TVxPanel(area.get());
    TPanel* free = new TPanel(area.get());
};

// Grabbed in its middle (130, 120 of the area), the panel is dragged so that its Left would be
// `wanted`, and lands at `left` saying `said`.
TEST_F(Neighbours, AMoveSnapsAnEdgeOrTheCentreOntoTheNearestLineWithinTheTolerance)
{
    const struct {
        const char* name;
        int snap;
        int limitRight;
        int wanted;
        int left;
        const char* said;
    } cases[] = {
        {"edge to edge", 0, -1, 147, 150, "right edge to 'Free' left edge"},
        {"edge to edge, from the other side", 0, -1, 154, 150, "right edge to 'Free' left edge"},
        {"centre to centre", 0, -1, 218, 220, "centre to 'Free' centre"},
        {"to the parent's centre", 0, -1, 168, 170, "centre to the parent's centre"},
        {"outside the tolerance", 0, -1, 130, 130, ""},
        {"the neighbour before vxSnap", 8, -1, 147, 150, "right edge to 'Free' left edge"},
        {"vxSnap where no neighbour is near", 8, -1, 122, 120, ""},
        {"a limit wins over the snap", 0, 205, 147, 145, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetBounds(100, 100, 60, 40);
        panel->Set_vxSnap(c.snap);
        panel->Set_vxLimitRight(c.limitRight);
        Grab(30, 20);
        PointerAt(c.wanted + 30, 120);
        EXPECT_EQ(panel->Left(), c.left);
        EXPECT_EQ(panel->Top(), 100) << "no vertical move, no vertical snap";
        EXPECT_EQ(panel->SnapDescription().str(), c.said);
        EXPECT_EQ(Guides().size(), std::string(c.said).empty() ? 0u : 1u);
        Release();
        EXPECT_TRUE(Guides().empty()) << "the guides go with the drag";
        EXPECT_EQ(panel->SnapDescription(), AnsiString());
    }
}

TEST_F(Neighbours, AReaderIsToldWhatTheStepSnappedToWhileItHolds)
{
    panel->SetName("Pane");
    Grab(30, 20);
    PointerAt(177, 120);
    EXPECT_EQ(panel->AccessibleDescription().Description.str(), "Snapped: right edge to 'Free' left edge");
    PointerAt(179, 120);
    PointerAt(186, 120);
    EXPECT_EQ(panel->AccessibleDescription().Description.str(), "");
    PointerAt(177, 120);
    Release();
    EXPECT_EQ(panel->AccessibleDescription().Description.str(), "");
    EXPECT_EQ(windows.Requests({"ApplyAccessibleDescription"}).size(), 4u)
        << "told when it snaps, leaves the line, snaps again and lets go; not on a step that changes nothing";
}

TEST_F(Neighbours, ThePointerKeepsItsGripAndPullingFurtherLeavesTheLine)
{
    Grab(30, 20);
    PointerAt(177, 120);
    EXPECT_EQ(panel->Left(), 150);
    EXPECT_EQ(Guides(), (std::vector<TBounds>{{210, 0, 1, 300}})) << "across the area along the line";
    PointerAt(179, 120);
    EXPECT_EQ(panel->Left(), 150) << "small movements add up against the line";
    PointerAt(186, 120);
    EXPECT_EQ(panel->Left(), 156) << "further than the tolerance";
    EXPECT_TRUE(Guides().empty());
    PointerAt(130, 120);
    EXPECT_EQ(panel->Left(), 100) << "back where the grip took hold";
    Release();
}

TEST_F(Neighbours, AResizeSnapsItsEdgeOrTakesANeighboursSize)
{
    // The right edge's band, dragged; the far edge at 160 to begin with.
    Grab(58, 20);
    ASSERT_EQ(panel->ResizeZone(), vxrzRight);
    PointerAt(175, 120);
    EXPECT_EQ(Bounds(), (TBounds{100, 100, 80, 40}));
    EXPECT_EQ(panel->SnapDescription(), AnsiString("width to 'Free' width"));
    EXPECT_EQ(Guides(), (std::vector<TBounds>{{100, 142, 80, 1}, {210, 112, 80, 1}})) << "a mark below each";
    PointerAt(206, 120);
    EXPECT_EQ(Bounds(), (TBounds{100, 100, 110, 40}));
    EXPECT_EQ(panel->SnapDescription().str(), "right edge to 'Free' left edge");
    Release();

    // The top edge, onto the neighbour's bottom edge, 110.
    Grab(30, 1);
    ASSERT_EQ(panel->ResizeZone(), vxrzTop);
    PointerAt(130, 113);
    EXPECT_EQ(Bounds(), (TBounds{100, 110, 110, 30}));
    EXPECT_EQ(panel->SnapDescription(), AnsiString("top edge to 'Free' bottom edge"));
    Release();
}

TEST_F(Neighbours, AKeysStepSnapsOnwardOnlySoThatTheNextStepLeavesTheLine)
{
    panel->Set_vxKeyboard(true);
    panel->SetBounds(146, 100, 60, 40);
    const auto press = [&](unsigned short key) {
        unsigned short code = key;
        panel->KeyDown(code, TShiftState());
        EXPECT_EQ(code, 0);
    };
    press(VK_RIGHT);
    EXPECT_EQ(panel->Left(), 150) << "onto the line ahead";
    EXPECT_TRUE(Guides().empty()) << "a key's drag ends with its step";
    press(VK_RIGHT);
    EXPECT_EQ(panel->Left(), 151) << "on past the line, not held back by it";
    press(VK_LEFT);
    EXPECT_EQ(panel->Left(), 150);
    press(VK_LEFT);
    EXPECT_EQ(panel->Left(), 149);
}

TEST_F(Neighbours, EscapeTakesTheGuidesAwayWithTheDrag)
{
    panel->Set_vxCancelOnEscape(true);
    Grab(30, 20);
    PointerAt(177, 120);
    ASSERT_EQ(Guides().size(), 1u);
    unsigned short key = VK_ESCAPE;
    panel->KeyDown(key, TShiftState());
    EXPECT_EQ(Bounds(), (TBounds{100, 100, 60, 40}));
    EXPECT_TRUE(Guides().empty());
}

TEST_F(Neighbours, WithTheDefaultsNothingSnapsToTheNeighbours)
{
    panel->Set_vxSnapToSiblings(0);
    Grab(30, 20);
    PointerAt(167, 120);
    EXPECT_EQ(panel->Left(), 137);
    EXPECT_TRUE(Guides().empty());
    Release();
}

// A 100 x 50 panel at (100, 100), whose ratio of 2 a resize keeps.
class AspectRatio : public Neighbours {
protected:
    AspectRatio()
    {
        free->SetVisible(false);
        panel->Set_vxSnapToSiblings(0);
        panel->Set_vxKeepAspectRatio(true);
        panel->SetBounds(100, 100, 100, 50);
    }
};

TEST_F(AspectRatio, EveryZoneKeepsTheRatioWithinTheSizesAndLimits)
{
    const struct {
        const char* name;
        int grabX, grabY;  ///< in the panel
        int dx, dy;        ///< the pointer's way
        int minimum, maximumWidth, maximumHeight, limitRight;
        TBounds bounds;
    } cases[] = {
        {"right edge: the height around the middle", 98, 25, 40, 0, 20, 0, 0, -1, {100, 90, 140, 70}},
        {"bottom edge: the width around the centre", 50, 48, 0, 20, 20, 0, 0, -1, {80, 100, 140, 70}},
        {"left edge", 1, 25, -20, 0, 20, 0, 0, -1, {80, 95, 120, 60}},
        {"top edge", 50, 1, 0, -10, 20, 0, 0, -1, {90, 90, 120, 60}},
        {"bottom right, further across", 98, 48, 40, 5, 20, 0, 0, -1, {100, 100, 140, 70}},
        {"bottom right, further down", 98, 48, 5, 30, 20, 0, 0, -1, {100, 100, 160, 80}},
        {"top left", 1, 1, -40, -5, 20, 0, 0, -1, {60, 80, 140, 70}},
        {"top right", 98, 1, 5, -30, 20, 0, 0, -1, {100, 70, 160, 80}},
        {"bottom left", 1, 48, -20, 3, 20, 0, 0, -1, {80, 100, 120, 60}},
        {"the maximum width", 98, 25, 40, 0, 20, 120, 0, -1, {100, 95, 120, 60}},
        {"the other side's maximum", 98, 25, 40, 0, 20, 0, 55, -1, {100, 98, 110, 55}},
        {"the minimum of the other side", 98, 25, -90, 0, 20, 0, 0, -1, {100, 115, 40, 20}},
        {"a limit cuts the width and the height follows", 98, 25, 100, 0, 20, 0, 0, 180, {100, 105, 80, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetBounds(100, 100, 100, 50);
        panel->Set_vxMinimumWidth(c.minimum);
        panel->Set_vxMinimumHeight(c.minimum);
        panel->Set_vxMaximumWidth(c.maximumWidth);
        panel->Set_vxMaximumHeight(c.maximumHeight);
        panel->Set_vxLimitRight(c.limitRight);
        Grab(c.grabX, c.grabY);
        ASSERT_EQ(panel->DragState(), vxdsResizing);
        // In two steps, so that the second starts from where the first left the panel.
        PointerAt(100 + c.grabX + c.dx / 2, 100 + c.grabY + c.dy / 2);
        PointerAt(100 + c.grabX + c.dx, 100 + c.grabY + c.dy);
        EXPECT_EQ(Bounds(), c.bounds);
        Release();
    }
}

TEST_F(AspectRatio, AKeysResizeKeepsTheRatioToo)
{
    panel->Set_vxKeyboard(true);
    unsigned short key = VK_RIGHT;
    panel->KeyDown(key, TShiftState() << ssShift << ssCtrl);
    EXPECT_EQ(Bounds(), (TBounds{100, 98, 110, 55})) << "10 wider, 5 higher around the middle";
}

}
