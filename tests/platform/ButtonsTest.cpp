// Bitmaps, and buttons that show them beside their captions, in real offscreen windows.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Resources.h"

#include "ExpectThrow.h"
#include "qt/BitBtnWidget.h"
#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

// Opaque magenta as ARGB. No image colour equals it, so finding it in a grabbed picture means the
// glyph's surround was painted.
constexpr std::uint32_t kKey = 0xFFFF00FF;
// One block colour per image of a glyph: up, disabled, clicked, held.
constexpr std::uint32_t kImageColors[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFF00};

// Images of 16 by 16 pixels side by side, each the key colour around a block of its own colour.
void DrawGlyph(TBitmap& bitmap, int images)
{
    // Holds for one to four images, since kImageColors has four entries and the loop indexes it by
    // image number.
    bitmap.SetSize(16 * images, 16);
    for (int x = 0; x < bitmap.Width(); ++x)
        for (int y = 0; y < 16; ++y) {
            // For example x = 21 lies in image 1 at column 5, so with y = 5 it is a block pixel
            // and gets the second colour. The block spans 4 to 11 both ways, which is 8 by 8.
            const int inImage = x % 16;
            const bool block = inImage >= 4 && inImage < 12 && y >= 4 && y < 12;
            bitmap.SetPixel(x, y, block ? kImageColors[x / 16] : kKey);
        }
}

// Gives the smallest rectangle around the pixels wanted, or nothing if there are none. Uniting a
// null QRect with a pixel yields just that pixel, so the first match needs no special case.
std::optional<QRect> BoxOf(const QImage& image, const std::function<bool(QRgb)>& wanted)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box.isNull() ? std::nullopt : std::optional<QRect>(box);
}

std::optional<QRect> BoxOfColor(const QImage& image, std::uint32_t argb)
{
    // Alpha is masked off on both sides, so only red, green and blue decide.
    return BoxOf(image, [&](QRgb pixel) { return (pixel & 0xFFFFFFu) == (argb & 0xFFFFFFu); });
}

// The black caption's ink; the style's bevel is far lighter.
std::optional<QRect> BoxOfText(const QImage& image)
{
    // All three channels have to be dark. Each image colour has at least one channel at 0xFF, so a
    // glyph's block is not taken for ink.
    return BoxOf(image, [](QRgb pixel) { return qRed(pixel) < 0x50 && qGreen(pixel) < 0x50 && qBlue(pixel) < 0x50; });
}

// A TColor keeps red in its lowest byte and a QRgb keeps blue there, so the channels are taken
// apart and put back in the other order. ColorToRGB first turns system colours such as clBtnShadow
// into real ones.
QRgb ToQRgb(TColor color)
{
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    return qRgb(static_cast<int>(rgb & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                static_cast<int>((rgb >> 16) & 0xFFu));
}

class Bitmap : public ::testing::Test {
protected:
    // Counts notifications, so the tests can tell one change from several and a refused change
    // from a made one.
    Bitmap() { bitmap.OnChange = [this](TObject*) { ++changes; }; }

    TBitmap bitmap;
    int changes = 0;
};

TEST_F(Bitmap, ResizingKeepsThePixelsThatStillFit)
{
    bitmap.SetSize(3, 2);
    bitmap.SetPixel(0, 0, 0xFF102030);
    bitmap.SetPixel(2, 1, 0x80405060);
    // This write and the next lie outside the 3 by 2 picture. They are ignored and do not notify.
    bitmap.SetPixel(3, 0, 0xFF000000);
    bitmap.SetPixel(-1, 0, 0xFF000000);
    EXPECT_EQ(bitmap.Pixel(3, 0), 0u) << "outside the picture";
    EXPECT_EQ(bitmap.Pixel(0, -1), 0u);

    bitmap.SetSize(2, 3);
    EXPECT_EQ(bitmap.Pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(bitmap.Pixel(1, 2), 0xFFFFFFFFu) << "new pixels are opaque white";
    // Column 2 was cut off at width 2, so widening again brings white and not the old 0x80405060.
    bitmap.SetSize(3, 2);
    EXPECT_EQ(bitmap.Pixel(2, 1), 0xFFFFFFFFu) << "a pixel cut off is gone";
    // Three resizes and the two writes inside the picture; the two outside add nothing.
    EXPECT_EQ(changes, 5);

    // One side of zero is enough to make the picture empty, and reading it still gives 0.
    bitmap.SetSize(4, 0);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Pixel(0, 0), 0u);
}

TEST_F(Bitmap, AssignCopiesAnotherBitmapAndRefusesOtherObjects)
{
    TBitmap source;
    DrawGlyph(source, 1);
    bitmap.Assign(&source);
    // The whole copy counts as one change, however many pixels it brings.
    EXPECT_EQ(changes, 1);
    source.SetPixel(5, 5, 0xFF000000);
    EXPECT_EQ(bitmap.Width(), 16);
    EXPECT_EQ(bitmap.Pixel(5, 5), kImageColors[0]) << "the copy has pixels of its own";

    // The refusal has to come before anything is altered: pixels and count stay as the copy left
    // them.
    TFont font;
    EXPECT_THROW_MESSAGE(bitmap.Assign(&font), EConvertError, "Cannot assign a TFont to a TBitmap");
    EXPECT_EQ(bitmap.Pixel(5, 5), kImageColors[0]);
    EXPECT_EQ(changes, 1);
}

TEST_F(Bitmap, LoadsAPictureFromTheProgramsResources)
{
    bitmap.LoadFromResourceName("ButtonsTestPicture");
    ASSERT_EQ(bitmap.Width(), 3);
    ASSERT_EQ(bitmap.Height(), 2);
    // Alpha is kept and the colours are not multiplied by it: the half transparent blue still has
    // 0xFF in its blue channel.
    const std::uint32_t expected[2][3] = {{0xFFFF0000, 0xFF00FF00, 0x800000FF}, {0xFF102030, 0x00000000, 0xFF010203}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bitmap.Pixel(x, y), expected[y][x]) << x << ", " << y;
    EXPECT_EQ(changes, 1);
}

TEST_F(Bitmap, AFailedLoadLeavesThePictureAsItWas)
{
    DrawGlyph(bitmap, 1);
    // Drawing the glyph notified as well, so the count starts afresh for the loads alone.
    changes = 0;
    EXPECT_THROW_MESSAGE(bitmap.LoadFromResourceName("NoSuchPicture"), EResNotFound,
                         "Resource NoSuchPicture not found");
    // A PNG cut off after its header: it starts as a picture does, and is none.
    EXPECT_THROW_MESSAGE(bitmap.LoadFromResourceName("ButtonsTestBrokenPicture"), EInvalidGraphic,
                         "Bitmap image is not valid");
    EXPECT_EQ(bitmap.Width(), 16);
    EXPECT_EQ(bitmap.Pixel(5, 5), kImageColors[0]);
    EXPECT_EQ(changes, 0);
}

TEST(ButtonPlacement, PlacesPictureAndCaptionByLayoutMarginAndSpacing)
{
    // A 16 by 16 picture and a 30 by 13 caption.
    const struct {
        const char* name;
        QSize client;
        TButtonLayout layout;
        // With -1 the pair is centred: 16 + 4 + 30 = 50 of 75 leaves 25, and the odd pixel goes to
        // the picture's side, so the glyph starts at 13. Otherwise it is the distance from the
        // edge on the picture's side: for blGlyphRight and 3, 75 - 3 - 16 = 56.
        int margin;
        // With -1 the gap is worked out. After a margin of 2 the glyph ends at 18, and the caption
        // is centred in the 57 left: 18 + 27 / 2 = 31. With margin -1 too, the free 29 is split in
        // three: 9 before the glyph, 9 after it, caption at 34.
        int spacing;
        QSize text;
        QPoint glyph;
        QPoint caption;
    } cases[] = {
        {"centred", {75, 25}, blGlyphLeft, -1, 4, {30, 13}, {13, 5}, {33, 6}},
        {"centred, right", {75, 25}, blGlyphRight, -1, 4, {30, 13}, {46, 5}, {12, 6}},
        {"centred, top", {75, 60}, blGlyphTop, -1, 4, {30, 13}, {30, 14}, {23, 34}},
        {"centred, bottom", {75, 60}, blGlyphBottom, -1, 4, {30, 13}, {30, 30}, {23, 13}},
        {"margin", {75, 25}, blGlyphLeft, 2, 4, {30, 13}, {2, 5}, {22, 6}},
        {"margin, right", {75, 25}, blGlyphRight, 3, 4, {30, 13}, {56, 5}, {22, 6}},
        {"margin, caption centred beyond", {75, 25}, blGlyphLeft, 2, -1, {30, 13}, {2, 5}, {31, 6}},
        {"free space in thirds", {75, 25}, blGlyphLeft, -1, -1, {30, 13}, {9, 5}, {34, 6}},
        {"no caption: no spacing", {75, 25}, blGlyphLeft, -1, 4, {0, 0}, {30, 5}, {46, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Across the layout's direction each part is centred by itself, again rounding up: in a
        // height of 25 the glyph starts at 5 and the caption at 6.
        const TGlyphPlacement place = PlaceGlyphAndCaption(c.client, {16, 16}, c.text, c.layout, c.margin, c.spacing);
        EXPECT_EQ(place.Glyph, c.glyph);
        EXPECT_EQ(place.Text, c.caption);
    }
}

// A shown panel, and buttons set up before they are put on it, so each makes its window from
// what was set while it had none.
class ButtonOnAPanel : public ::testing::Test {
protected:
    ButtonOnAPanel()
    {
        panel.SetBounds(0, 0, 300, 200);
        panel.Show();
        // The panel becomes the owner here and frees the button. It becomes the parent only in
        // Place(), so until then the button has no window.
        button = new TBitBtn(&panel);
        button->SetBounds(10, 10, 120, 60);
        // BoxOfText looks for near-black pixels, so the caption has to be black whatever the
        // default is.
        button->Font()->SetColor(clBlack);
    }

    // Meant for one call per test, after any setup that should precede the window: it expects that
    // no window exists yet, then parents the button and returns the Qt widget behind it.
    QWidget* Place()
    {
        EXPECT_FALSE(button->HandleAllocated());
        button->SetParent(&panel);
        return QtWidgetOf(button);
    }

    // Renders the button as it is now. The 32-bit format without alpha gives each pixel plain RGB
    // to compare.
    QImage Picture() { return QtWidgetOf(button)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TPanel panel{nullptr};
    TBitBtn* button = nullptr;
};

TEST_F(ButtonOnAPanel, TheCaptionSitsOnTheSideOfThePictureTheLayoutSays)
{
    const struct {
        TButtonLayout layout;
        // The comparisons are strict and QRect's right and bottom are inclusive, so picture and
        // caption may not share a column or row along the layout's direction.
        std::function<bool(const QRect& text, const QRect& block)> inPlace;
    } cases[] = {
        {blGlyphLeft, [](const QRect& text, const QRect& block) { return text.left() > block.right(); }},
        {blGlyphRight, [](const QRect& text, const QRect& block) { return text.right() < block.left(); }},
        {blGlyphTop, [](const QRect& text, const QRect& block) { return text.top() > block.bottom(); }},
        {blGlyphBottom, [](const QRect& text, const QRect& block) { return text.bottom() < block.top(); }},
    };
    DrawGlyph(*button->Glyph(), 1);
    button->SetCaption("Wg");
    Place();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // The window already exists, so each further layout also tests that a change reaches it.
        button->SetLayout(c.layout);
        const QImage picture = Picture();
        EXPECT_FALSE(BoxOfColor(picture, kKey)) << "the key colour is transparent";
        const auto block = BoxOfColor(picture, kImageColors[0]);
        const auto text = BoxOfText(picture);
        ASSERT_TRUE(block && text);
        // The block keeps its 8 by 8 size, so the picture was neither scaled nor clipped.
        EXPECT_EQ(block->size(), QSize(8, 8));
        EXPECT_TRUE(c.inPlace(*text, *block)) << "caption " << text->x() << "," << text->y() << " " << text->width()
                                              << "x" << text->height() << ", picture at " << block->x() << ","
                                              << block->y();
    }
}

TEST_F(ButtonOnAPanel, EachStateShowsItsOwnImageOrFallsBackToTheFirst)
{
    const struct {
        const char* name;
        int numGlyphs;
        bool enabled;
        bool down;
        int shown;  // -1: the first image greyed.
    } cases[] = {
        {"up", 4, true, false, 0},
        {"disabled", 2, false, false, 1},
        {"disabled, no image of its own", 1, false, false, -1},
        {"clicked", 3, true, true, 2},
        {"clicked, no image of its own", 2, true, true, 0},
    };
    auto* widget = static_cast<QPushButton*>(Place());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use one button, so each sets the glyph, the count and both states anew. The
        // picture is taken only once they agree.
        DrawGlyph(*button->Glyph(), c.numGlyphs);
        button->SetNumGlyphs(c.numGlyphs);
        button->SetEnabled(c.enabled);
        // Sets the pressed look directly on the Qt widget, without a click.
        widget->setDown(c.down);
        const QImage picture = Picture();
        EXPECT_FALSE(BoxOfColor(picture, kKey));
        // Exactly the expected image may show. With -1 no index matches, so none of the glyph's
        // own colours may be left.
        for (int image = 0; image < c.numGlyphs; ++image)
            EXPECT_EQ(BoxOfColor(picture, kImageColors[image]).has_value(), image == c.shown) << "image " << image;
        if (c.shown < 0) {
            // Without an image for the disabled state, the first image's block is drawn in the
            // shadow colour at the same place in its shape.
            const auto shadow = BoxOfColor(picture, ToQRgb(clBtnShadow));
            ASSERT_TRUE(shadow);
            EXPECT_EQ(shadow->size(), QSize(8, 8)) << "the block, greyed";
        }
    }
}

TEST_F(ButtonOnAPanel, APressedButtonMovesItsContentOneDownAndRight)
{
    DrawGlyph(*button->Glyph(), 1);
    button->SetCaption("Wg");
    auto* widget = static_cast<QPushButton*>(Place());
    // Up and down are measured on the same button, so the test needs no fixed coordinates, which
    // would depend on style and font.
    const auto upBlock = BoxOfColor(Picture(), kImageColors[0]);
    const auto upText = BoxOfText(Picture());
    widget->setDown(true);
    const auto downBlock = BoxOfColor(Picture(), kImageColors[0]);
    const auto downText = BoxOfText(Picture());
    ASSERT_TRUE(upBlock && upText && downBlock && downText);
    // Picture and caption move by the same (1, 1), so their distance stays as it was.
    EXPECT_EQ(downBlock->topLeft(), upBlock->topLeft() + QPoint(1, 1));
    EXPECT_EQ(downText->topLeft(), upText->topLeft() + QPoint(1, 1));
}

TEST_F(ButtonOnAPanel, TheCaptionIsInTheControlsFontAndGreyWhenDisabled)
{
    button->SetCaption("HH");
    // There is no glyph in this test, so blue pixels can only come from the caption.
    button->Font()->SetColor(clBlue);
    button->Font()->SetStyle(TFontStyles{fsBold});
    Place();
    const QRgb blue = ToQRgb(clBlue);
    const auto small = BoxOfColor(Picture(), blue);
    button->Font()->SetSize(20);
    const auto large = BoxOfColor(Picture(), blue);
    ASSERT_TRUE(small && large);
    // Half as high again is enough to show the new size was used, without tying the test to exact
    // font metrics.
    EXPECT_GT(large->height(), small->height() * 3 / 2);

    button->SetEnabled(false);
    const QImage disabled = Picture();
    EXPECT_FALSE(BoxOfColor(disabled, blue));
    EXPECT_TRUE(BoxOfColor(disabled, ToQRgb(clGrayText)));
}

TEST_F(ButtonOnAPanel, AnAmpersandUnderlinesTheNextLetterAndTwoShowOne)
{
    Place();
    const auto box = [&](const char* caption) {
        // Changes the caption of the placed button and measures its ink. A caption without ink
        // gives an empty QRect of width 0 and not an error.
        button->SetCaption(caption);
        return BoxOfText(Picture()).value_or(QRect());
    };
    const QRect plain = box("HH");
    const QRect marked = box("H&H");
    EXPECT_EQ(marked.width(), plain.width()) << "the marker itself is not drawn";
    EXPECT_GT(marked.height(), plain.height()) << "the letter after it is underlined";
    // "H&&" should show as "H&", which is wider than "H" alone.
    EXPECT_GT(box("H&&").width(), box("H").width()) << "\"&&\" is an ampersand";
}

TEST_F(ButtonOnAPanel, EveryChangeToWhatItShowsRepaintsTheButton)
{
    struct TPaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The comparison adds 1 for a paint event and 0 for others. Returning false lets the
            // button handle the event as usual.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    // Declared outside the table because the lambdas capture it by reference. Its two images go
    // with the later SetNumGlyphs(2).
    TBitmap other;
    DrawGlyph(other, 2);
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a glyph pixel", [&] { button->Glyph()->SetPixel(5, 5, kImageColors[1]); }},
        {"the glyph", [&] { button->SetGlyph(&other); }},
        {"the caption", [&] { button->SetCaption("Other"); }},
        {"the layout", [&] { button->SetLayout(blGlyphTop); }},
        {"the number of images", [&] { button->SetNumGlyphs(2); }},
        {"the spacing", [&] { button->SetSpacing(9); }},
        {"the margin", [&] { button->SetMargin(2); }},
        {"enabled", [&] { button->SetEnabled(false); }},
        {"the font", [&] { button->Font()->SetSize(14); }},
    };
    DrawGlyph(*button->Glyph(), 1);
    Place()->installEventFilter(&counter);
    // Delivers the paints due from placing the button, so they are not counted for the first case.
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counter.paints = 0;
        c.change();
        // A repaint is asked for and then delivered by the event loop, so the count is read only
        // after the events have run. The changes build on one another, each setting something the
        // earlier ones left alone or replacing it.
        QApplication::processEvents();
        EXPECT_GT(counter.paints, 0);
    }
}

}
