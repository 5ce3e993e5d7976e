/*
 * Checks what panels and bevels draw and how a panel deals with keys and focus. Drawing goes to a
 * recording device, set on the canvas directly or handed over by `NullWindows`, and the tests
 * compare the recorded calls by position, so the order of drawing counts as much as the
 * rectangles. Where a panel has a window, `NullWindows` also logs what the panel asks of the
 * window system.
 */
#include "ExtCtrls.h"
#include "NullWindows.h"
#include "RecordingDevice.h"

#include <gtest/gtest.h>

namespace {

// Keeps the fills in the order they were drawn, which the tests rely on when they index them: four
// edges for each bevel, the outer one first, then the inside.
std::vector<TRecordedCall> Fills(const TRecordingDevice& device)
{
    std::vector<TRecordedCall> fills;
    for (const TRecordedCall& call : device.DrawCalls()) {
        if (call.Kind == TRecordedCall::Kind::FillRect)
            fills.push_back(call);
    }
    return fills;
}

TEST(Panel, PaintsItsBevelsThenItsColourThenItsCaptionCentred)
{
    TRecordingDevice device;
    TPanel panel(nullptr);
    panel.Canvas()->SetDevice(&device);
    panel.SetBounds(0, 0, 41, 22);
    panel.SetColor(clCream);
    panel.SetBevelInner(bvRaised);
    panel.SetCaption("Click!");
    panel.Paint();

    const auto fills = Fills(device);
    ASSERT_EQ(fills.size(), 9u) << "four edges for each bevel, then the inside";
    EXPECT_EQ(fills[0].Rect, Rect(0, 0, 41, 1));
    EXPECT_EQ(fills[0].Brush.Color, clBtnHighlight);
    EXPECT_EQ(fills[2].Rect, Rect(0, 21, 41, 22));
    EXPECT_EQ(fills[2].Brush.Color, clBtnShadow);
    EXPECT_EQ(fills[4].Rect, Rect(1, 1, 40, 2)) << "the inner bevel inside the outer";
    EXPECT_EQ(fills[8].Rect, Rect(2, 2, 39, 20));
    EXPECT_EQ(fills[8].Brush.Color, clCream);

    // The caption has to be the last call, or the fill of the inside would cover it. Two bevels
    // leave 37 by 18 pixels starting at 2,2, and the text measures 36 by 13 on this device, so
    // integer division puts it at x = 2 + 0 and y = 2 + 2.
    const TRecordedCall caption = device.DrawCalls().back();
    ASSERT_EQ(caption.Kind, TRecordedCall::Kind::TextRect);
    EXPECT_EQ(caption.Text, "Click!");
    EXPECT_EQ(caption.Brush.Style, bsClear);
    EXPECT_EQ(caption.X, 2 + (37 - 36) / 2);
    EXPECT_EQ(caption.Y, 2 + (18 - 13) / 2);
}

// Only the outer bevel is switched off here, so the test also needs a new panel to have no inner
// one.
TEST(Panel, WithoutBevelsOnlyTheColourIsFilled)
{
    TRecordingDevice device;
    TPanel panel(nullptr);
    panel.Canvas()->SetDevice(&device);
    panel.SetBounds(0, 0, 100, 50);
    panel.SetBevelOuter(bvNone);
    panel.Paint();
    const auto fills = Fills(device);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Rect, Rect(0, 0, 100, 50));
    EXPECT_EQ(fills[0].Brush.Color, clBtnFace);
    EXPECT_EQ(device.DrawCalls().size(), 1u) << "no caption, no text";
}

// As the library's panels: only a tab stop is reached by Tab or a click, and only a tab stop
// answers the keys a click does.
TEST(Panel, OnlyATabStopTakesTheFocusAndAnswersSpaceAndEnterAsAClick)
{
    NullWindows windows;
    TPanel panel(nullptr);
    panel.SetName("Swatch");
    int clicks = 0;
    panel.OnClick = [&](TObject*) { ++clicks; };
    // Creates the window while the panel is still plain, so that becoming a tab stop later has to
    // be passed on to an existing window.
    panel.Handle();
    EXPECT_TRUE(windows->Asked("NewPaintedHandle Swatch")) << "no focus for a plain panel";
    const struct {
        unsigned short key;
        TShiftState shift;
        bool clicks;
    } keys[] = {
        {VK_SPACE, {}, true},
        {VK_RETURN, {}, true},
        {VK_SPACE, TShiftState() << ssCtrl, false},
        {'A', {}, false},
    };
    for (const bool tabStop : {false, true}) {
        panel.SetTabStop(tabStop);
        for (const auto& k : keys) {
            SCOPED_TRACE(std::to_string(k.key) + (tabStop ? " tab stop" : " plain"));
            clicks = 0;
            // KeyDown takes the key by reference and sets it to 0 once it has used it, so each
            // round works on a copy and the table's value stays for comparison.
            unsigned short key = k.key;
            panel.KeyDown(key, k.shift);
            const bool clicked = tabStop && k.clicks;
            EXPECT_EQ(clicks, clicked ? 1 : 0);
            EXPECT_EQ(key, clicked ? 0 : k.key) << "a key that clicked is used up";
        }
    }
    EXPECT_EQ(windows.Requests({"ApplyTakesFocus"}),
              (std::vector<std::string>{"ApplyTakesFocus true Swatch"}))
        << "the window follows TabStop; setting it to what it was asks nothing";
}

TEST(Panel, ShowsTheFocusInsideItsBevelsWhileATabStopHasIt)
{
    NullWindows windows;
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 41, 22);
    panel.SetBevelInner(bvRaised);
    panel.Handle();
    // Each call paints on a new device, so the result holds the focus rectangles of that one
    // painting and nothing from earlier ones.
    const auto focusRects = [&] {
        TRecordingDevice device;
        windows->Paint(&panel, device);
        std::vector<TRect> rects;
        for (const TRecordedCall& call : device.DrawCalls()) {
            if (call.Kind == TRecordedCall::Kind::FocusRect)
                rects.push_back(call.Rect);
        }
        return rects;
    };
    panel.SetFocus();
    EXPECT_TRUE(focusRects().empty()) << "a plain panel shows no focus";
    panel.SetTabStop(true);
    panel.SetFocus();
    // The bevels take two pixels from each side of the 41 by 22 panel, leaving Rect(2, 2, 39, 20);
    // one pixel further in gives this rectangle.
    EXPECT_EQ(focusRects(), std::vector<TRect>{Rect(3, 3, 38, 19)}) << "one pixel inside both bevels";
    panel.KillFocus();
    EXPECT_TRUE(focusRects().empty());
}

// Both outlines are 152 by 136, one pixel less than the bevel each way, so that the light one,
// moved by 1,1, still fits. The light one is drawn first, leaving the shadow on top where they
// cross. The bevel's own position of 16,8 does not show, since drawing counts from its own corner.
TEST(Bevel, AFrameIsTwoOutlinesOnePixelApart)
{
    TRecordingDevice device;
    TBevel bevel(nullptr);
    bevel.Canvas()->SetDevice(&device);
    bevel.SetBounds(16, 8, 153, 137);
    bevel.SetShape(bsFrame);
    bevel.Paint();
    const auto fills = Fills(device);
    ASSERT_EQ(fills.size(), 8u);
    EXPECT_EQ(fills[0].Rect, Rect(1, 1, 153, 2));
    EXPECT_EQ(fills[0].Brush.Color, clBtnHighlight);
    EXPECT_EQ(fills[4].Rect, Rect(0, 0, 152, 1));
    EXPECT_EQ(fills[4].Brush.Color, clBtnShadow) << "lowered: the shadow line above the light one";
    for (const TRecordedCall& fill : fills)
        EXPECT_TRUE(fill.Rect.Width() == 1 || fill.Rect.Height() == 1) << "lines only: a frame has no background";
}

}
