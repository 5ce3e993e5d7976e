#include "qt/QtCanvasDevice.h"

#include "Graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// No test colour is this, so a pixel of it was never painted.
constexpr QRgb kUntouched = 0xFF123456u;

QRgb ToRgb(TColor color)
{
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    return qRgb(static_cast<int>(rgb & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                static_cast<int>((rgb >> 16) & 0xFFu));
}

// An image painted through a canvas with the device; reading the image ends the painting.
class TSurface {
public:
    explicit TSurface(int width, int height) : image_(width, height, QImage::Format_RGB32)
    {
        image_.fill(kUntouched);
        painter_.begin(&image_);
    }

    TCanvas& Canvas() { return canvas_; }
    QPainter& Painter() { return painter_; }

    const QImage& Image()
    {
        if (painter_.isActive()) {
            device_.Flush();
            painter_.end();
        }
        return image_;
    }

    // The smallest rectangle holding every painted pixel; null when nothing was painted.
    QRect InkBounds()
    {
        const QImage& image = Image();
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kUntouched)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    int Count(const QRect& area, QRgb color)
    {
        const QImage& image = Image();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) == color)
                    ++count;
            }
        }
        return count;
    }

private:
    QImage image_;
    QPainter painter_;
    TQtCanvasDevice device_{&painter_};
    TCanvas canvas_{&device_};
};

QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

TEST(QtCanvasDeviceFill, SolidFillCoversTheRectangleWithRightAndBottomExclusive)
{
    TSurface surface(30, 20);
    // Three different channels, so swapping red and blue shows.
    surface.Canvas().Brush()->SetColor(TColor(0x336699));
    surface.Canvas().FillRect(Rect(3, 4, 13, 14));

    const QImage& image = surface.Image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= 3 && x < 13 && y >= 4 && y < 14;
            ASSERT_EQ(image.pixel(x, y), inside ? qRgb(0x99, 0x66, 0x33) : kUntouched) << x << "," << y;
        }
    }
}

TEST(QtCanvasDeviceFill, SystemColoursResolveThroughColorToRGB)
{
    for (const TColor color : {clBtnFace, clHighlight, clInfoBk}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(color));
        TSurface surface(10, 10);
        surface.Canvas().Brush()->SetColor(color);
        surface.Canvas().FillRect(Rect(0, 0, 10, 10));
        EXPECT_EQ(surface.Count(QRect(0, 0, 10, 10), ToRgb(color)), 100);
    }
}

TEST(QtCanvasDeviceFill, ClearBrushesAndEmptyRectanglesDrawNothing)
{
    const struct {
        const char* name;
        TRect rect;
        TBrushStyle style;
    } cases[] = {
        {"clear brush", Rect(2, 2, 12, 12), bsClear},
        {"no width", Rect(5, 2, 5, 12), bsSolid},
        {"no height", Rect(2, 5, 12, 5), bsSolid},
        {"right edge before the left", Rect(12, 2, 2, 12), bsSolid},
        {"bottom edge above the top", Rect(2, 12, 12, 2), bsCross},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSurface surface(16, 16);
        surface.Canvas().Brush()->SetColor(clRed);
        surface.Canvas().Brush()->SetStyle(c.style);
        surface.Canvas().FillRect(c.rect);
        EXPECT_TRUE(surface.InkBounds().isNull());
    }
}

// Each hatch is checked by the directions its lines run in: every inked pixel continues along at
// least one of them, and each of them is taken somewhere.
TEST(QtCanvasDeviceFill, HatchesDrawLinesInTheBrushColourOverTheUntouchedBackground)
{
    struct TStep {
        int dx;
        int dy;
    };
    const struct {
        const char* name;
        TBrushStyle style;
        std::vector<TStep> directions;
    } cases[] = {
        {"horizontal", bsHorizontal, {{1, 0}}},
        {"vertical", bsVertical, {{0, 1}}},
        {"forward diagonal runs down to the right", bsFDiagonal, {{1, 1}}},
        {"backward diagonal runs down to the left", bsBDiagonal, {{-1, 1}}},
        {"cross", bsCross, {{1, 0}, {0, 1}}},
        {"diagonal cross", bsDiagCross, {{1, 1}, {-1, 1}}},
    };
    const QRect area(4, 4, 32, 32);
    const QRgb ink = qRgb(0x99, 0x66, 0x33);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSurface surface(40, 40);
        surface.Canvas().Brush()->SetColor(TColor(0x336699));
        surface.Canvas().Brush()->SetStyle(c.style);
        surface.Canvas().FillRect(Rect(area.left(), area.top(), area.right() + 1, area.bottom() + 1));

        // The hatch starts at the area's corner; its lines need not start at every edge.
        EXPECT_TRUE(area.contains(surface.InkBounds()));
        const int inked = surface.Count(area, ink);
        const int untouched = surface.Count(area, kUntouched);
        EXPECT_GT(inked, 0);
        EXPECT_GT(untouched, 0);
        EXPECT_EQ(inked + untouched, area.width() * area.height())
            << "a hatch is one colour on a transparent background";

        const QImage& image = surface.Image();
        std::vector<bool> taken(c.directions.size(), false);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != ink)
                    continue;
                bool continues = false;
                bool atEdge = false;
                for (std::size_t d = 0; d < c.directions.size(); ++d) {
                    const QPoint next(x + c.directions[d].dx, y + c.directions[d].dy);
                    if (!area.contains(next)) {
                        atEdge = true;
                        continue;
                    }
                    if (image.pixel(next) == ink) {
                        continues = true;
                        taken[d] = true;
                    }
                }
                EXPECT_TRUE(continues || atEdge) << "inked pixel " << x << "," << y << " starts no line";
            }
        }
        for (std::size_t d = 0; d < taken.size(); ++d)
            EXPECT_TRUE(taken[d]) << "no line along direction " << d;
    }
}

class QtCanvasDeviceText : public ::testing::Test {
protected:
    static constexpr int kX = 20;
    static constexpr int kY = 10;
    static constexpr QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);

    // A surface whose canvas draws black 20-pixel text with the given brush.
    static std::unique_ptr<TSurface> Surface(TBrushStyle style, TColor color = clYellow)
    {
        auto surface = std::make_unique<TSurface>(240, 60);
        TCanvas& canvas = surface->Canvas();
        canvas.Font()->SetHeight(-20);
        canvas.Font()->SetColor(clBlack);
        canvas.Brush()->SetColor(color);
        canvas.Brush()->SetStyle(style);
        return surface;
    }
};

TEST_F(QtCanvasDeviceText, DrawsTheTextAsOneLineFromTheTopLeftCornerOfItsCell)
{
    // Neither a newline nor a Unicode line separator breaks the line, and markup is text like
    // any other.
    for (const AnsiString text : {"Hg", "ab\ncd\xE2\x80\xA8" "ef", "<b>x</b>"}) {
        SCOPED_TRACE(text.c_str());
        auto surface = Surface(bsClear);
        const TSize extent = surface->Canvas().TextExtent(text);
        surface->Canvas().TextRect(Rect(0, 0, 240, 60), kX, kY, text);

        const QRect ink = surface->InkBounds();
        ASSERT_FALSE(ink.isNull());
        // Drawn from the baseline instead, the ink would rise above the cell.
        EXPECT_GE(ink.top(), kY);
        EXPECT_LT(ink.bottom(), kY + extent.cy);
        EXPECT_GE(ink.left(), kX - 1);
        EXPECT_LE(ink.right(), kX + extent.cx);
        // Text drawn with fewer characters than were measured ends short of the middle.
        EXPECT_GT(ink.right(), kX + extent.cx / 2);
    }
}

// The device shapes a text once and keeps what the shaping gave; what it draws and measures must be
// what a fresh layout of the same text gives, for text that shaping changes most.
TEST_F(QtCanvasDeviceText, DrawsAndMeasuresWhatAFreshLayoutGives)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"digits", "1234567.89"},
        {"a kerning pair", "AVATAR Wa To"},
        {"a combining mark", "cafe\xCC\x81 n\xCC\x83o"},
        {"right-to-left text", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D abc"},
        {"a line separator", "ab\xE2\x80\xA8" "cd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto surface = Surface(bsClear);
        TCanvas& canvas = surface->Canvas();
        // Measured first, so that the drawing comes from what the measuring kept.
        const TSize extent = canvas.TextExtent(c.text);
        canvas.TextRect(Rect(0, 0, 240, 60), kX, kY, c.text);

        TQtCanvasDevice device;
        const QFont font = device.QtFont(canvas.Font()->Data());
        const QString string = QString::fromUtf8(c.text);
        QImage fresh(240, 60, QImage::Format_RGB32);
        fresh.fill(kUntouched);
        QPainter painter(&fresh);
        painter.setPen(QColor(Qt::black));
        int width = 0;
        if (string.contains(QChar(0x2028))) {
            // Drawn as plain text: a layout would break the line there.
            painter.setFont(font);
            painter.drawText(QPointF(kX, kY + QFontMetrics(font).ascent()), string);
            width = QFontMetrics(font).horizontalAdvance(string);
        } else {
            QTextLayout layout(string, font);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : line.glyphRuns())
                painter.drawGlyphRun(QPointF(kX, kY), run);
            width = qRound(line.horizontalAdvance());
        }
        painter.end();
        EXPECT_EQ(extent.cx, width);
        EXPECT_TRUE(surface->Image() == fresh) << "the drawing differs from a fresh layout's";
    }
}

TEST_F(QtCanvasDeviceText, UnderlineAndStrikeOutSpanTheWholeAdvance)
{
    // Rows of ink that run across most of the text: only a line through the gaps between the
    // letters makes one.
    const auto rowsAcross = [](TSurface& surface, const QRect& area) {
        const QImage& image = surface.Image();
        int rows = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int inked = 0;
            for (int x = area.left(); x <= area.right(); ++x)
                inked += image.pixel(x, y) != kUntouched ? 1 : 0;
            rows += inked >= area.width() * 3 / 4 ? 1 : 0;
        }
        return rows;
    };
    for (const TFontStyles style : {TFontStyles{}, TFontStyles{fsUnderline}, TFontStyles{fsStrikeOut}}) {
        SCOPED_TRACE(style.ToBits());
        auto surface = Surface(bsClear);
        surface->Canvas().Font()->SetStyle(style);
        const TSize extent = surface->Canvas().TextExtent("i i i");
        surface->Canvas().TextRect(Rect(0, 0, 240, 60), kX, kY, "i i i");
        const int rows = rowsAcross(*surface, QRect(kX, kY, extent.cx, extent.cy));
        if (style.Empty())
            EXPECT_EQ(rows, 0);
        else
            EXPECT_GE(rows, 1);
    }
}

TEST(QtCanvasDeviceFill, AFillHiddenByTheNextOneLeavesTheSamePicture)
{
    // The second fill covers the first, the text background lies inside it in its colour, and a
    // fill outside it must still show: the picture is what the calls say, in their order.
    TSurface surface(100, 40);
    TCanvas& canvas = surface.Canvas();
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(Rect(10, 10, 30, 30));
    canvas.Brush()->SetColor(clBlue);
    canvas.FillRect(Rect(5, 5, 40, 35));
    canvas.TextRect(Rect(5, 5, 40, 35), 8, 8, "");
    canvas.Brush()->SetColor(clLime);
    canvas.FillRect(Rect(60, 5, 90, 35));
    canvas.Brush()->SetColor(clYellow);
    canvas.FillRect(Rect(70, 10, 80, 20));

    EXPECT_EQ(surface.Count(QRect(0, 0, 100, 40), ToRgb(clRed)), 0);
    EXPECT_EQ(surface.Count(QRect(5, 5, 35, 30), ToRgb(clBlue)), 35 * 30);
    EXPECT_EQ(surface.Count(QRect(60, 5, 30, 30), ToRgb(clLime)), 30 * 30 - 10 * 10);
    EXPECT_EQ(surface.Count(QRect(70, 10, 10, 10), ToRgb(clYellow)), 100);
}

TEST_F(QtCanvasDeviceText, InksInTheFontColourResolvingSystemColours)
{
    auto surface = Surface(bsClear);
    TFont* font = surface->Canvas().Font();
    font->SetHeight(-40);
    font->SetStyle(TFontStyles{fsBold});
    font->SetColor(clHighlight);
    surface->Canvas().TextRect(Rect(0, 0, 240, 60), 4, 4, "HM");

    // Thick stems cover whole pixels, which take the colour unblended.
    EXPECT_GT(surface->Count(QRect(0, 0, 240, 60), ToRgb(clHighlight)), 0);
}

TEST_F(QtCanvasDeviceText, FillsTheCellUnlessTheBrushIsClear)
{
    for (const TBrushStyle style : {bsSolid, bsCross, bsClear}) {
        SCOPED_TRACE(static_cast<int>(style));
        auto surface = Surface(style);
        const TSize extent = surface->Canvas().TextExtent("Hg");
        const QRect cell(kX, kY, extent.cx, extent.cy);
        surface->Canvas().TextRect(Rect(5, 5, 200, 55), kX, kY, "Hg");

        // The clip rectangle around the cell stays as it was: only the cell is the text's.
        EXPECT_TRUE(cell.contains(surface->InkBounds()));
        if (style == bsClear) {
            EXPECT_EQ(surface->Count(cell, kYellow), 0);
            EXPECT_GT(surface->Count(cell, kUntouched), 0);
        } else {
            EXPECT_EQ(surface->Count(cell, kUntouched), 0);
            EXPECT_GT(surface->Count(cell, kYellow), 0);
        }
    }
}

TEST_F(QtCanvasDeviceText, NothingFallsOutsideAClipThatCutsTheText)
{
    const AnsiString text = "Hello, gjy world";
    // Italics lean out of their advance; underlines run along it.
    for (const TFontStyles fontStyle : {TFontStyles{}, TFontStyles{fsItalic, fsUnderline}}) {
        SCOPED_TRACE(fontStyle.Empty() ? "regular" : "italic, underlined");
        // Where the text inks when nothing cuts it, so that clips can miss the ink by one pixel.
        QRect ink;
        {
            auto reference = Surface(bsClear);
            reference->Canvas().Font()->SetStyle(fontStyle);
            reference->Canvas().TextRect(Rect(0, 0, 240, 60), kX, kY, text);
            ink = reference->InkBounds();
        }
        ASSERT_FALSE(ink.isNull());
        const int left = ink.left();
        const int top = ink.top();
        const int right = ink.right() + 1;
        const int bottom = ink.bottom() + 1;
        const struct {
            const char* name;
            TRect clip;
        } cases[] = {
            // Open on the other sides, so that only the side cut decides.
            {"one column short on the left", Rect(left + 1, 0, 240, 60)},
            {"one column short on the right", Rect(0, 0, right - 1, 60)},
            {"one row short at the top", Rect(0, top + 1, 240, 60)},
            {"one row short at the bottom", Rect(0, 0, 240, bottom - 1)},
            {"cut through the middle", Rect(0, 0, (left + right) / 2, 60)},
            {"a window inside", Rect(left + 20, top + 5, left + 60, bottom - 5)},
            {"just the ink", Rect(left, top, right, bottom)},
        };
        for (const TBrushStyle style : {bsSolid, bsClear}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (style == bsClear ? ", clear" : ", opaque"));
                auto surface = Surface(style);
                surface->Canvas().Font()->SetStyle(fontStyle);
                surface->Canvas().TextRect(c.clip, kX, kY, text);

                const QRect drawn = surface->InkBounds();
                ASSERT_FALSE(drawn.isNull());
                EXPECT_TRUE(ToQRect(c.clip).contains(drawn)) << "ink reaches " << drawn.left() << "," << drawn.top()
                                                             << " to " << drawn.right() << "," << drawn.bottom();
            }
        }
    }
}

TEST_F(QtCanvasDeviceText, LiftsItsClipAfterwardsAndKeepsThePaintersOwn)
{
    const QRect whole(0, 0, 240, 60);
    const TRect cutting = Rect(kX + 5, kY, kX + 25, kY + 10);
    const QRgb red = qRgb(0xFF, 0, 0);
    {
        SCOPED_TRACE("no clip of the painter's own");
        auto surface = Surface(bsSolid);
        surface->Canvas().TextRect(cutting, kX, kY, "Hello, world");
        surface->Canvas().Brush()->SetColor(clRed);
        surface->Canvas().FillRect(Rect(0, 0, 240, 60));
        EXPECT_EQ(surface->Count(whole, red), whole.width() * whole.height());
    }
    {
        SCOPED_TRACE("the painter's owner clips");
        auto surface = Surface(bsSolid);
        const QRect owners(0, 0, kX + 15, 60);
        surface->Painter().setClipRect(owners);
        surface->Canvas().TextRect(cutting, kX, kY, "Hello, world");
        surface->Canvas().Brush()->SetColor(clRed);
        surface->Canvas().FillRect(Rect(0, 0, 240, 60));
        EXPECT_EQ(surface->Count(owners, red), owners.width() * owners.height());
        EXPECT_EQ(surface->InkBounds(), owners);
    }
}

TEST(QtCanvasDeviceExtent, GrowsWithTheTextAndTheFontSize)
{
    TQtCanvasDevice device;
    TFont font;
    const TSize empty = device.TextExtent("", font.Data());
    const TSize one = device.TextExtent("a", font.Data());
    const TSize two = device.TextExtent("aa", font.Data());
    const TSize four = device.TextExtent("aaaa", font.Data());
    EXPECT_EQ(empty.cx, 0);
    EXPECT_GT(empty.cy, 0);
    EXPECT_EQ(one.cy, empty.cy);
    EXPECT_LT(0, one.cx);
    EXPECT_LT(one.cx, two.cx);
    EXPECT_LT(two.cx, four.cx);

    font.SetHeight(-22);
    const TSize larger = device.TextExtent("aaaa", font.Data());
    EXPECT_GT(larger.cx, four.cx);
    EXPECT_GT(larger.cy, four.cy);
}

TEST(QtCanvasDeviceExtent, HeightsFollowTheirSign)
{
    TQtCanvasDevice device;
    const auto extent = [&](int height) {
        TFont font;
        font.SetHeight(height);
        return device.TextExtent("Hello", font.Data());
    };

    EXPECT_EQ(extent(0), extent(-11)) << "zero is the default 8 points";
    // A positive height is the whole cell, so it gives a smaller font than the same character
    // height does; the cell comes as close as whole pixel sizes allow.
    for (const int height : {12, 20, 31, 48}) {
        SCOPED_TRACE(height);
        EXPECT_NEAR(extent(height).cy, height, 1);
        EXPECT_GT(extent(-height).cy, extent(height).cy);
        EXPECT_GT(extent(-height).cx, extent(height).cx);
    }
    // Heights no screen shows are clamped, not passed on to overflow.
    for (const int height : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(height);
        EXPECT_GT(extent(height).cy, 0);
    }
}

TEST(QtCanvasDeviceExtent, AFontChangedInPlaceIsMeasuredAnew)
{
    TQtCanvasDevice device;
    TCanvas canvas(&device);
    const AnsiString text = "Hello, world";
    const int regular = canvas.TextWidth(text);

    canvas.Font()->SetSize(16);
    const TSize larger = canvas.TextExtent(text);
    EXPECT_GT(larger.cx, regular);

    canvas.Font()->SetSize(8);
    EXPECT_EQ(canvas.TextWidth(text), regular);

    canvas.Font()->SetStyle(TFontStyles{fsBold});
    EXPECT_GE(canvas.TextWidth(text), regular);
}

TEST(QtCanvasDeviceExtent, StaysRightWhenTheTextsOutgrowTheCache)
{
    TQtCanvasDevice device;
    TFont font;
    const QFontMetrics metrics(device.QtFont(font.Data()));
    const auto textOf = [](std::size_t index) { return std::string(index % 13 + 1, 'm') + std::to_string(index); };
    const std::size_t count = 2 * TQtCanvasDevice::TextCacheLimit + 100;
    // Twice round, so the second pass meets texts still kept and texts long dropped.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t index = 0; index < count; index += pass + 1) {
            const std::string text = textOf(index);
            const int expected = metrics.horizontalAdvance(QString::fromStdString(text));
            ASSERT_EQ(device.TextExtent(text, font.Data()).cx, expected) << text;
        }
    }
}

// The family a bare generic name gives here, for the substitutes to be compared with.
QString GenericFamily(const char* generic)
{
    return QFontInfo(QFont(QString::fromLatin1(generic))).family();
}

// The class library's names, whatever their case, are drawn in the metric-compatible faces the
// layouts need, never in what fontconfig would alias them to on this machine; the faces' own
// names, which the font dialog hands back, are used as they are.
TEST(QtCanvasDeviceFonts, TheLibrarysNamesAreDrawnInTheirStandInFaces)
{
    const struct {
        const char* name;
        const char* face;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Liberation Sans", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"COURIER NEW", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    TQtCanvasDevice device;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(c.face)))
            << "fonts-liberation2 is missing; scripts/install-packages.sh installs it";
        TFont font;
        font.SetName(c.name);
        const QFontInfo regular(device.QtFont(font.Data()));
        EXPECT_EQ(regular.family(), QString::fromLatin1(c.face));
        EXPECT_EQ(regular.pixelSize(), 11);
        EXPECT_FALSE(regular.bold());
        font.SetStyle(TFontStyles{fsBold, fsItalic});
        const QFontInfo boldItalic(device.QtFont(font.Data()));
        EXPECT_EQ(boldItalic.family(), QString::fromLatin1(c.face));
        EXPECT_TRUE(boldItalic.bold());
        EXPECT_TRUE(boldItalic.italic());
    }
}

TEST(QtCanvasDeviceFonts, MissingFamiliesAreReplacedWithinTheirClass)
{
    const QString sans = GenericFamily("sans-serif");
    const QString serif = GenericFamily("serif");
    const QString monospace = GenericFamily("monospace");
    if (sans == serif || sans == monospace || serif == monospace)
        GTEST_SKIP() << "this machine's fonts do not tell sans-serif, serif and monospaced apart";

    const struct {
        const char* name;
        TFontPitch pitch;
        const QString& expected;
    } cases[] = {
        {"Segoe UI", fpDefault, sans},
        {"Vx No Such Face", fpDefault, sans},
        {"Lucida Console", fpDefault, monospace},
        {"CONSOLAS", fpDefault, monospace},
        {"Vx No Such Face", fpFixed, monospace},
        {"MS Serif", fpDefault, serif},
        {"Georgia", fpDefault, serif},
    };
    TQtCanvasDevice device;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (QFontDatabase::hasFamily(QString::fromLatin1(c.name)))
            continue;  // Installed, so used as it is.
        TFont font;
        font.SetName(c.name);
        font.SetPitch(c.pitch);
        EXPECT_EQ(QFontInfo(device.QtFont(font.Data())).family(), c.expected);
        EXPECT_EQ(QFontInfo(device.QtFont(font.Data())).pixelSize(), 11);
    }
}

}
