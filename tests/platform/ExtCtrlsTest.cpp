#include "ExtCtrls.h"
#include "RecordingDevice.h"

#include <gtest/gtest.h>

namespace {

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

    const TRecordedCall caption = device.DrawCalls().back();
    ASSERT_EQ(caption.Kind, TRecordedCall::Kind::TextRect);
    EXPECT_EQ(caption.Text, "Click!");
    EXPECT_EQ(caption.Brush.Style, bsClear);
    EXPECT_EQ(caption.X, 2 + (37 - 36) / 2);
    EXPECT_EQ(caption.Y, 2 + (18 - 13) / 2);
}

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
