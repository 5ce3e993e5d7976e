#include "qt/QtCanvasDevice.h"

#include "qt/FontFaces.h"
#include "qt/QtStrings.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(ToQRgb(color));
}

QRgb ToQRgb(TColor color)
{
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    return qRgb(static_cast<int>(rgb & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                static_cast<int>((rgb >> 16) & 0xFFu));
}

namespace {

// The default font's 8 points at ScreenPixelsPerInch, for a height of 0.
constexpr int kDefaultPixelSize = 11;

// Names of Windows fonts whose class fontconfig may not know when the font itself is missing.
// Every name not listed here is taken for a sans-serif font, as the default "MS Sans Serif" is.
constexpr std::array<std::string_view, 7> kMonospacedNames = {
    "courier new", "courier", "consolas", "lucida console", "fixedsys", "terminal", "ms gothic",
};
constexpr std::array<std::string_view, 6> kSerifNames = {
    "times new roman", "times", "ms serif", "georgia", "cambria", "book antiqua",
};

bool Listed(std::string_view name, const auto& list)
{
    return std::any_of(list.begin(), list.end(), [&](std::string_view listed) { return SameFontName(name, listed); });
}

QFont::StyleHint ClassOf(std::string_view name, TFontPitch pitch)
{
    if (pitch == fpFixed || Listed(name, kMonospacedNames))
        return QFont::Monospace;
    if (Listed(name, kSerifNames))
        return QFont::Serif;
    return QFont::SansSerif;
}

int ClampPixelSize(long long size)
{
    return static_cast<int>(std::clamp<long long>(size, 1, TQtCanvasDevice::MaxPixelSize));
}

QFont MakeFont(const TFontData& data)
{
    const std::string_view name = data.Name ? data.Name->view() : std::string_view();
    QFont font(ToQString(name));
    // The stand-in first; without it, a font of the name itself; without that, one of its class.
    if (const std::string_view face = StandInFace(name); face != name)
        font.setFamilies({ToQString(face), ToQString(name)});
    font.setStyleHint(ClassOf(name, data.Pitch));
    font.setBold(data.Style.Contains(fsBold));
    font.setItalic(data.Style.Contains(fsItalic));
    font.setUnderline(data.Style.Contains(fsUnderline));
    font.setStrikeOut(data.Style.Contains(fsStrikeOut));

    const long long height = data.Height;
    if (height < 0) {
        font.setPixelSize(ClampPixelSize(-height));
    } else if (height == 0) {
        font.setPixelSize(kDefaultPixelSize);
    } else {
        // A cell height: measure the cell this family gives at that em size and scale by it.
        const int emSize = ClampPixelSize(height);
        font.setPixelSize(emSize);
        const int cellHeight = QFontMetrics(font).height();
        if (cellHeight > 0)
            font.setPixelSize(ClampPixelSize(std::llround(static_cast<double>(emSize) * emSize / cellHeight)));
    }
    return font;
}

// Only for a rectangle that is not empty, so Right - 1 and Bottom - 1 cannot overflow.
QRect ToQRect(long long left, long long top, long long right, long long bottom)
{
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
}

QRect ToQRect(const TRect& rect)
{
    return ToQRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

// Qt's pattern names agree with the library's: Qt::FDiagPattern's lines run from the top left down
// to the bottom right ("\"), as bsFDiagonal's do, and Qt::BDiagPattern's rise to the right ("/").
Qt::BrushStyle HatchOf(TBrushStyle style)
{
    switch (style) {
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
    case bsClear:
        break;
    }
    return Qt::SolidPattern;
}

bool HasLineSeparator(std::string_view text)
{
    return text.find("\xE2\x80\xA8") != std::string_view::npos;
}

}

std::size_t TQtCanvasDevice::TFontKeyHash::operator()(const TFontKey& key) const noexcept
{
    std::size_t hash = std::hash<const void*>{}(key.Name);
    const auto mix = [&](std::size_t value) { hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); };
    mix(std::hash<int>{}(key.Height));
    mix(key.Style.ToBits());
    mix(key.Charset);
    mix(key.Pitch);
    return hash;
}

TQtCanvasDevice::TResolvedFont::TResolvedFont(const QFont& font, std::uint64_t serial)
    : Font(font), Metrics(font), Height(Metrics.height()), Ascent(Metrics.ascent()), Serial(serial),
      Raw(QRawFont::fromFont(font))
{
    Run.setRawFont(Raw);
}

TQtCanvasDevice::TQtCanvasDevice(QPainter* painter) : painter_(painter) {}

TQtCanvasDevice::~TQtCanvasDevice()
{
    Flush();
}

void TQtCanvasDevice::SetPainter(QPainter* painter)
{
    Flush();
    painter_ = painter;
    penKnown_ = false;
    fontOnPainter_ = 0;
}

QFont TQtCanvasDevice::QtFont(const TFontData& font)
{
    return Resolve(font).Font;
}

void TQtCanvasDevice::Flush()
{
    if (!fillHeld_)
        return;
    fillHeld_ = false;
    if (CanPaint())
        painter_->fillRect(heldRect_, QColor::fromRgb(heldColor_));
}

void TQtCanvasDevice::FillRect(const TRect& rect, const TBrushData& brush)
{
    if (rect.IsEmpty() || brush.Style == bsClear || !CanPaint())
        return;
    const QRgb color = ToQRgb(brush.Color);
    const Qt::BrushStyle style = HatchOf(brush.Style);
    const QRect area = ToQRect(rect);
    if (style == Qt::SolidPattern) {
        // An opaque fill over the whole held-back one hides it: that one need never be painted.
        if (!(fillHeld_ && area.contains(heldRect_)))
            Flush();
        fillHeld_ = true;
        heldRect_ = area;
        heldColor_ = color;
        return;
    }
    Flush();
    // The painter's background mode is left transparent, so a hatch leaves the gaps untouched. The
    // pattern starts at the rectangle's corner, so a filled cell looks the same wherever it is:
    // moved by a scroll or painted afresh there.
    painter_->setBrushOrigin(area.topLeft());
    painter_->fillRect(area, QBrush(QColor::fromRgb(color), style));
}

void TQtCanvasDevice::DrawFocusRect(const TRect& rect)
{
    if (rect.IsEmpty() || !CanPaint())
        return;
    Flush();
    // Every other pixel of a one-pixel frame, drawn with a brush so the pen the device keeps for
    // text stays as it is.
    const QBrush dots(Qt::black, Qt::Dense4Pattern);
    painter_->setBrushOrigin(rect.Left, rect.Top);
    const long long right = rect.Right;
    const long long bottom = rect.Bottom;
    painter_->fillRect(ToQRect(rect.Left, rect.Top, right, rect.Top + 1LL), dots);
    painter_->fillRect(ToQRect(rect.Left, bottom - 1, right, bottom), dots);
    painter_->fillRect(ToQRect(rect.Left, rect.Top, rect.Left + 1LL, bottom), dots);
    painter_->fillRect(ToQRect(right - 1, rect.Top, right, bottom), dots);
}

void TQtCanvasDevice::TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                               const TBrushData& brush)
{
    if (clip.IsEmpty() || !CanPaint())
        return;
    TResolvedFont& resolved = Resolve(font);
    const TTextCache::TEntry& entry = Lookup(resolved, text);

    // The opaque background is the text's cell only, cut to the clip rectangle.
    if (brush.Style != bsClear) {
        const long long left = std::max<long long>(x, clip.Left);
        const long long top = std::max<long long>(y, clip.Top);
        const long long right = std::min<long long>(static_cast<long long>(x) + entry.Width, clip.Right);
        const long long bottom =
            std::min<long long>(static_cast<long long>(y) + resolved.Height, clip.Bottom);
        if (left < right && top < bottom) {
            const QRect background = ToQRect(left, top, right, bottom);
            const QRgb color = ToQRgb(brush.Color);
            // Inside a held-back fill of the same colour the background is already that colour.
            if (!(fillHeld_ && heldColor_ == color && heldRect_.contains(background))) {
                Flush();
                painter_->fillRect(background, QColor::fromRgb(color));
            }
        }
    }
    if (text.empty())
        return;
    Flush();

    const TRect& ink = entry.InkBox;
    const bool overflows = static_cast<long long>(x) + ink.Left < clip.Left ||
                           static_cast<long long>(x) + ink.Right > clip.Right ||
                           static_cast<long long>(y) + ink.Top < clip.Top ||
                           static_cast<long long>(y) + ink.Bottom > clip.Bottom;

    UseFont(resolved);
    UsePen(ToQRgb(font.Color));
    // An owner's clip must survive: intersect with it and restore it after, at the price of a save.
    const bool ownerClips = overflows && painter_->hasClipping();
    if (ownerClips) {
        painter_->save();
        painter_->setClipRect(ToQRect(clip), Qt::IntersectClip);
    } else if (overflows) {
        painter_->setClipRect(ToQRect(clip));
    }

    if (!entry.GlyphIndexes.empty()) {
        // The arrays outlive the drawing; the run only points at them.
        resolved.Run.setRawData(entry.GlyphIndexes.data(), entry.GlyphPositions.data(),
                                static_cast<int>(entry.GlyphIndexes.size()));
        resolved.Run.setFlags(entry.Flags);
        painter_->drawGlyphRun(QPointF(x, y), resolved.Run);
    } else if (entry.PlainText.isNull()) {
        for (const QGlyphRun& run : entry.Runs)
            painter_->drawGlyphRun(QPointF(x, y), run);
    } else {
        painter_->drawText(QPointF(x, static_cast<double>(y) + resolved.Ascent), entry.PlainText);
    }

    if (ownerClips)
        painter_->restore();
    else if (overflows)
        painter_->setClipping(false);
}

TSize TQtCanvasDevice::TextExtent(std::string_view text, const TFontData& font)
{
    const TResolvedFont& resolved = Resolve(font);
    return TSize{Lookup(resolved, text).Width, resolved.Height};
}

TQtCanvasDevice::TResolvedFont& TQtCanvasDevice::Resolve(const TFontData& font)
{
    const TFontKey key{font.Name, font.Height, font.Style, font.Charset, font.Pitch};
    if (lastFont_ && key == lastKey_)
        return *lastFont_;

    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        if (fonts_.size() >= FontCacheLimit)
            fonts_.clear();
        found = fonts_.try_emplace(key, MakeFont(font), nextSerial_++).first;
    }
    lastKey_ = key;
    lastFont_ = &found->second;
    return found->second;
}

const TTextCache::TEntry& TQtCanvasDevice::Lookup(const TResolvedFont& font, std::string_view text)
{
    // A cell's text is measured, then drawn: the same text again, which needs no hashing.
    if (lastText_ && lastText_->FontSerial == font.Serial && lastText_->Text == text)
        return *lastText_;

    const std::uint64_t hash = std::hash<std::string_view>{}(text) ^ (font.Serial * 0x9E3779B97F4A7C15ull);
    if (const TTextCache::TEntry* found = texts_.Find(font.Serial, hash, text)) {
        lastText_ = found;
        return *found;
    }
    TTextCache::TEntry& entry = texts_.Insert(font.Serial, hash, text);
    LayOut(font, text, entry);
    lastText_ = &entry;
    return entry;
}

void TQtCanvasDevice::LayOut(const TResolvedFont& font, std::string_view text, TTextCache::TEntry& entry)
{
    if (text.empty())
        return;
    const QString string = ToQString(text);
    const int ascent = font.Ascent;
    QRectF bounds;
    if (HasLineSeparator(text)) {
        entry.Width = font.Metrics.horizontalAdvance(string);
        entry.PlainText = string;
        // Qt promises the bounding rectangle covers every pixel the text touches.
        bounds = QRectF(font.Metrics.boundingRect(string)).translated(0, ascent);
    } else {
        // One shaping serves the width, the ink box and every later drawing of the text. The
        // layout keeps it through endLayout, so that glyphRuns reads it rather than shaping the
        // text a second time.
        QTextLayout layout(string, font.Font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        entry.Width = qRound(line.horizontalAdvance());
        QList<QGlyphRun> runs = line.glyphRuns();
        for (const QGlyphRun& run : runs)
            bounds |= run.boundingRect();
        if (runs.size() == 1 && runs.front().rawFont() == font.Raw) {
            const QGlyphRun& run = runs.front();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            entry.GlyphIndexes.assign(indexes.begin(), indexes.end());
            entry.GlyphPositions.assign(positions.begin(), positions.end());
            entry.Flags = run.flags();
        } else {
            entry.Runs = std::move(runs);
        }
    }
    // Widened by a pixel each side against rounding. Underline and strike-out lines span the
    // advance, which the glyphs' box may not.
    TRect ink{static_cast<int>(std::floor(bounds.left())) - 1, static_cast<int>(std::floor(bounds.top())) - 1,
              static_cast<int>(std::ceil(bounds.right())) + 1, static_cast<int>(std::ceil(bounds.bottom())) + 1};
    if (bounds.isNull())
        ink = TRect{};
    if (font.Font.underline() || font.Font.strikeOut()) {
        ink.Left = std::min(ink.Left, 0);
        ink.Top = std::min(ink.Top, 0);
        ink.Right = std::max(ink.Right, entry.Width);
        ink.Bottom = std::max(ink.Bottom, font.Height);
    }
    entry.InkBox = ink;
}

bool TQtCanvasDevice::CanPaint() const
{
    return painter_ && painter_->isActive();
}

void TQtCanvasDevice::UsePen(QRgb color)
{
    if (penKnown_ && pen_ == color)
        return;
    painter_->setPen(QColor::fromRgb(color));
    pen_ = color;
    penKnown_ = true;
}

void TQtCanvasDevice::UseFont(const TResolvedFont& font)
{
    if (fontOnPainter_ == font.Serial)
        return;
    painter_->setFont(font.Font);
    fontOnPainter_ = font.Serial;
}
