/*
 * Checks fonts, brushes, colours and the canvas that draws with them. The font tests set a size or
 * a height and read the other back, so both directions of the conversion are covered. The canvas
 * tests draw into a recording device instead of a screen, then read from its calls which
 * rectangle, text, font and brush it was given. Its text metrics are fixed, so the widths expected
 * here are exact numbers.
 */
#include "Graphics.h"
#include "RecordingDevice.h"

#include "ExpectThrow.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Font, StartsWithTheLibraryDefaults)
{
    TFont font;
    EXPECT_EQ(font.Name(), AnsiString("MS Sans Serif"));
    EXPECT_EQ(font.Size(), 8);
    // 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11; the sign is
    // the opposite of the size's.
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_TRUE(font.Style().Empty());
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(font.Pitch(), fpDefault);
}

TEST(Font, SizeAndHeightConvertAtNinetySixPixelsPerInch)
{
    const struct {
        int size;
        int height;
    } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {72, -96}, {0, 0}, {-8, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height);
        EXPECT_EQ(font.Size(), c.size);
    }
}

// Near int's limits a size converts to a height that int cannot hold, and the other way round the
// sign alone would overflow; each comes to the nearest value that int holds.
TEST(Font, ConversionsAtTheIntLimitsStayInRange)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // The height is minus four thirds of the size: 1610612736 gives exactly -2147483648, int's
    // minimum. One point more would pass it and is held there, so it reads back as 1610612736. On
    // the other side the limit is 2147483647, and three quarters of that is 1610612735.25, hence
    // the -1610612735.
    const struct {
        const char* name;
        int size;
        int height;
        int sizeBack;
    } bySize[] = {
        {"the largest size whose height fits", 1610612736, kMin, 1610612736},
        {"one point larger", 1610612737, kMin, 1610612736},
        {"the largest int", kMax, kMin, 1610612736},
        {"a size whose height is one past the largest int", -1610612736, kMax, -1610612735},
        {"the most negative size whose height fits", -1610612735, kMax, -1610612735},
        {"the smallest int", kMin, kMax, -1610612735},
    };
    for (const auto& c : bySize) {
        SCOPED_TRACE(c.name);
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height);
        EXPECT_EQ(font.Size(), c.sizeBack);
    }

    // On the way back to a size, halves round away from zero: a height of 2 is -1.5 points and
    // gives -2, while -1 is 0.75 and gives 1.
    const struct {
        int height;
        int size;
    } byHeight[] = {{kMin, 1610612736}, {kMin + 1, 1610612735}, {kMax, -1610612735}, {-1, 1}, {1, -1}, {2, -2}};
    for (const auto& c : byHeight) {
        SCOPED_TRACE(c.height);
        TFont font;
        font.SetHeight(c.height);
        EXPECT_EQ(font.Size(), c.size);
    }
}

TEST(Font, AssignCopiesEveryAttributeAndNotifiesOnce)
{
    TFont source;
    source.SetName("Courier New");
    source.SetSize(14);
    source.SetColor(clRed);
    source.SetStyle(TFontStyles{fsBold, fsItalic});
    source.SetCharset(ANSI_CHARSET);
    source.SetPitch(fpFixed);

    TFont target;
    int changes = 0;
    target.SetOnChange([&](TObject* sender) {
        EXPECT_EQ(sender, &target);
        ++changes;
    });
    target.Assign(&source);
    // One report for the whole copy, not one for each attribute that changed.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.Data(), source.Data());
    EXPECT_EQ(target.Name(), AnsiString("Courier New"));

    // A copy, not a share: changing the source afterwards leaves the target alone.
    source.SetColor(clBlue);
    EXPECT_EQ(target.Color(), clRed);
}

TEST(Font, AssignFromAnotherClassIsRefused)
{
    TFont font;
    TBrush brush;
    EXPECT_THROW_MESSAGE(font.Assign(&brush), EConvertError, "Cannot assign a TBrush to a TFont");
}

TEST(Brush, AColourMakesAClearBrushSolid)
{
    TBrush brush;
    EXPECT_EQ(brush.Style(), bsSolid);
    EXPECT_EQ(brush.Color(), clWhite);
    brush.SetStyle(bsClear);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), bsSolid);
    EXPECT_EQ(brush.Color(), clRed);

    // A hatched brush, unlike a clear one, keeps its style when the colour changes.
    brush.SetStyle(bsCross);
    brush.SetColor(clBlue);
    EXPECT_EQ(brush.Style(), bsCross);
    EXPECT_EQ(sizeof(TBrushStyle), 1u);
}

TEST(Colors, NamedAndSystemColours)
{
    // Colours hold red in the lowest byte and blue in the third, so navy's 0x80 of blue is
    // 0x800000, and cream is red 0xFF, green 0xFB, blue 0xF0.
    EXPECT_EQ(static_cast<std::int32_t>(clNavy), 0x800000);
    EXPECT_EQ(static_cast<std::int32_t>(clCream), 0xF0FBFF);
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_FALSE(IsSystemColor(clWhite));
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    EXPECT_FALSE(IsSystemColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
}

TEST(Canvas, HandsEachCallToTheDeviceWithTheStateInForce)
{
    TRecordingDevice device;
    TCanvas canvas(&device);
    canvas.Brush()->SetColor(clYellow);
    canvas.Font()->SetStyle(TFontStyles{fsBold});
    canvas.FillRect(Rect(1, 2, 30, 40));
    // Changed between the two calls: the first record must still show the solid yellow brush, so a
    // recorded call has to keep the brush as it was then.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextRect(Rect(0, 0, 10, 10), 3, 4, "abc");

    const auto calls = device.DrawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Kind, TRecordedCall::Kind::FillRect);
    EXPECT_EQ(calls[0].Rect, Rect(1, 2, 30, 40));
    EXPECT_EQ(calls[0].Brush, (TBrushData{clYellow, bsSolid}));
    EXPECT_EQ(calls[1].Kind, TRecordedCall::Kind::TextRect);
    EXPECT_EQ(calls[1].Rect, Rect(0, 0, 10, 10));
    EXPECT_EQ(calls[1].X, 3);
    EXPECT_EQ(calls[1].Y, 4);
    EXPECT_EQ(calls[1].Text, "abc");
    EXPECT_EQ(calls[1].Brush.Style, bsClear);
    EXPECT_TRUE(calls[1].Font.Style.Contains(fsBold));
}

TEST(Canvas, MeasuresWithTheDevicesDocumentedMetrics)
{
    TRecordingDevice device;
    TCanvas canvas(&device);
    // Five characters at 6 pixels each; bold makes it 7, and bold at 12 points 9. The height does
    // not depend on the text, so an empty one still has 13.
    EXPECT_EQ(canvas.TextWidth("12345"), 30);
    EXPECT_EQ(canvas.TextHeight("12345"), 13);
    EXPECT_EQ(canvas.TextWidth(""), 0);
    EXPECT_EQ(canvas.TextHeight(""), 13);
    EXPECT_EQ(canvas.TextWidth("\xC3\xA9t\xC3\xA9"), 18) << "three characters, five bytes";
    canvas.Font()->SetStyle(TFontStyles{fsBold});
    EXPECT_EQ(canvas.TextWidth("12345"), 35);
    canvas.Font()->SetSize(12);
    EXPECT_EQ(canvas.TextWidth("ab"), 18);
    EXPECT_EQ(canvas.TextHeight("ab"), 18);
}

TEST(Canvas, WithoutADeviceDrawsNothingAndMeasuresNothing)
{
    TCanvas canvas;
    canvas.FillRect(Rect(0, 0, 5, 5));
    canvas.TextRect(Rect(0, 0, 5, 5), 0, 0, "x");
    // With no device even the height is 0, unlike the 13 that an empty text has with one.
    EXPECT_EQ(canvas.TextWidth("text"), 0);
    EXPECT_EQ(canvas.TextHeight("text"), 0);
}

}
