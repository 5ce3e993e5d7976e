// The panel playground's own commands, on the window the program shows, read from its layout.

#include "Playground.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

struct Bounds {
    int Left, Top, Width, Height;
    // Compares all four numbers, so one EXPECT_EQ checks place and size together.
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

Bounds BoundsOf(const TControl* control)
{
    return {control->Left(), control->Top(), control->Width(), control->Height()};
}

class PanelPlayground : public ::testing::Test {
protected:
    // The form member is initialised before this body runs, although it is declared further down.
    PanelPlayground() { form->AfterConstruction(); }

    // The order is fixed, so an index into laidOut means the same panel on each call.
    std::array<TVxPanel*, 7> Panels() const
    {
        return {form->pnFree, form->pnLimited, form->pnSideways, form->pnLarge, form->pnKeys, form->pnSnaps,
                form->pnShape};
    }

    // The last child is the one on top. The area needs at least one child, or the index would be
    // -1.
    TControl* Topmost() const { return form->pnArea->Controls(form->pnArea->ControlCount() - 1); }

    std::unique_ptr<TfrmPlayground> form = std::make_unique<TfrmPlayground>(nullptr);
};

TEST_F(PanelPlayground, ResetPutsEveryPanelBackWhereAndAsLargeAsTheLayoutHasIt)
{
    std::array<Bounds, 7> laidOut{};
    for (std::size_t i = 0; i < laidOut.size(); ++i)
        laidOut[i] = BoundsOf(Panels()[i]);
    for (TVxPanel* panel : Panels())
        panel->SetBounds(panel->Left() + 37, panel->Top() + 23, panel->Width() + 11, panel->Height() + 7);

    form->btnReset->Click();
    for (std::size_t i = 0; i < laidOut.size(); ++i)
        EXPECT_EQ(BoundsOf(Panels()[i]), laidOut[i]) << Panels()[i]->Name().c_str();
    EXPECT_EQ(form->memLog->Lines().size(), 1u) << "one line says so";
}

// A press in a panel's middle starts a move, one near its right edge a resize.
TEST_F(PanelPlayground, APanelTakenHoldOfComesUpOverTheOthers)
{
    struct Case {
        // A pointer to member, because the table names a panel and line by line the loop binds it
        // to this test's form.
        TVxPanel* TfrmPlayground::*panel;
        int x;
        const char* event;
    };
    for (const Case& taken : {Case{&TfrmPlayground::pnFree, 100, "vxBeforeMove"},
                              Case{&TfrmPlayground::pnLimited, 155, "vxBeforeResize"}}) {
        TVxPanel* panel = form.get()->*taken.panel;
        // The pointer first moves in without a button, then presses at the same point: only Msg
        // and Keys change between the messages.
        TWMMouse message{WM_MOUSEMOVE, 0, static_cast<std::int16_t>(taken.x), 40};
        panel->Dispatch(&message);
        message.Msg = WM_LBUTTONDOWN;
        message.Keys = MK_LBUTTON;
        panel->Dispatch(&message);
        // Checked while the button is still down, so the press alone has to raise the panel.
        EXPECT_EQ(Topmost(), panel) << panel->Name().c_str();
        ASSERT_FALSE(form->memLog->Lines().empty());
        // The test does not clear the log between cases, so the latest line has to be at the
        // front.
        EXPECT_NE(std::string(form->memLog->Lines().front().c_str()).find(taken.event), std::string::npos);
        // Lets go, so the next case does not begin with this panel still held.
        message.Msg = WM_LBUTTONUP;
        message.Keys = 0;
        panel->Dispatch(&message);
    }
}

// pnSnaps, taken by its middle and pulled 18 up, lands with its top on pnFree's bottom edge, and
// the log's line for the step says so.
TEST_F(PanelPlayground, ASnappingPanelSaysInTheLogWhatItSnappedTo)
{
    TVxPanel* panel = form->pnSnaps;
    // The middle of a panel of 130 by 70.
    TWMMouse message{WM_MOUSEMOVE, 0, 65, 35};
    panel->Dispatch(&message);
    message.Msg = WM_LBUTTONDOWN;
    message.Keys = MK_LBUTTON;
    panel->Dispatch(&message);
    message.Msg = WM_MOUSEMOVE;
    // Positions count from the panel's own corner: 35 - 17 is the pull of 18.
    message.YPos = 17;
    panel->Dispatch(&message);
    EXPECT_EQ(BoundsOf(panel), (Bounds{20, 140, 130, 70}));
    ASSERT_FALSE(form->memLog->Lines().empty());
    EXPECT_EQ(form->memLog->Lines().front().str(),
              "pnSnaps  vxWhileMoving, top edge to 'Free: moves and resizes' bottom edge  (20, 140) 130 \u00D7 70");
    message.Msg = WM_LBUTTONUP;
    message.Keys = 0;
    panel->Dispatch(&message);
}

}
