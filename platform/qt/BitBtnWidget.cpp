#include "qt/BitBtnWidget.h"

#include "qt/QtWindowSystem.h"
#include "qt/EventBridge.h"
#include "qt/QtCanvasDevice.h"
#include "qt/QtStrings.h"
#include "qt/WidgetHandle.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace {

// The look of a disabled button whose glyph has no disabled image: every pixel that is neither
// transparent nor white becomes a shadow-coloured shape with a highlight below and to the right,
// as if etched into the face. White drops out, so light detail does not turn into a blot.
QImage Etched(const QImage& image)
{
    QImage etched(image.width() + 1, image.height() + 1, QImage::Format_ARGB32);
    etched.fill(Qt::transparent);
    const QRgb highlight = ToQColor(clBtnHighlight).rgb();
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    const auto inked = [&](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return qAlpha(pixel) >= 0x80 && (pixel & 0xFFFFFFu) != 0xFFFFFFu;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(x, y))
                etched.setPixel(x + 1, y + 1, highlight);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(x, y))
                etched.setPixel(x, y, shadow);
    return etched;
}

}

TGlyphPlacement PlaceGlyphAndCaption(QSize client, QSize glyph, QSize text, TButtonLayout layout, int margin,
                                     int spacing)
{
    TGlyphPlacement place;
    const bool across = layout == blGlyphLeft || layout == blGlyphRight;
    // Along the layout's axis picture and caption follow each other; across it each is centred.
    const int clientLength = across ? client.width() : client.height();
    const int glyphLength = across ? glyph.width() : glyph.height();
    const int textLength = across ? text.width() : text.height();
    if (across) {
        place.Glyph.setY((client.height() - glyph.height() + 1) / 2);
        place.Text.setY((client.height() - text.height() + 1) / 2);
    } else {
        place.Glyph.setX((client.width() - glyph.width() + 1) / 2);
        place.Text.setX((client.width() - text.width() + 1) / 2);
    }

    if (glyphLength == 0 || textLength == 0)
        spacing = 0;
    if (margin < 0) {
        if (spacing < 0) {
            margin = (clientLength - glyphLength - textLength) / 3;
            spacing = margin;
        } else {
            margin = (clientLength - glyphLength - spacing - textLength + 1) / 2;
        }
    } else if (spacing < 0) {
        spacing = (clientLength - margin - glyphLength - textLength) / 2;
    }

    switch (layout) {
    case blGlyphLeft:
        place.Glyph.setX(margin);
        place.Text.setX(margin + glyphLength + spacing);
        break;
    case blGlyphRight:
        place.Glyph.setX(clientLength - margin - glyphLength);
        place.Text.setX(place.Glyph.x() - spacing - textLength);
        break;
    case blGlyphTop:
        place.Glyph.setY(margin);
        place.Text.setY(margin + glyphLength + spacing);
        break;
    case blGlyphBottom:
        place.Glyph.setY(clientLength - margin - glyphLength);
        place.Text.setY(place.Glyph.y() - spacing - textLength);
        break;
    }
    return place;
}

QImage ButtonGlyphImage(const TBitmap& glyph, int numGlyphs, bool enabled, bool down)
{
    const int count = std::clamp(numGlyphs, 1, 4);
    const int width = glyph.Width() / count;
    const int height = glyph.Height();
    if (width == 0 || height == 0)
        return QImage();

    int index = 0;
    if (!enabled && count > 1)
        index = 1;
    else if (enabled && down && count > 2)
        index = 2;

    const std::uint32_t key = glyph.Pixel(0, height - 1);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = glyph.Pixel(index * width + x, y);
            line[x] = pixel == key ? 0u : pixel;
        }
    }
    return !enabled && count == 1 ? Etched(image) : image;
}

TBitBtnWidget::TBitBtnWidget(TBitBtn* button, QWidget* parent) : QPushButton(parent), button_(button) {}

void TBitBtnWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the bevel and the focus frame only; picture and caption are placed as the
    // button's Layout, Margin and Spacing say, which the style knows nothing of.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    const bool enabled = isEnabled();
    const bool pressed = isDown();
    const TBitmap& bitmap = *button_->Glyph();
    const QImage glyph = ButtonGlyphImage(bitmap, button_->NumGlyphs(), enabled, pressed);
    // Placed by the size of one image, even where a greyed one spills a pixel over.
    const QSize glyphSize = glyph.isNull() ? QSize() : QSize(bitmap.Width() / button_->NumGlyphs(), bitmap.Height());
    const QString caption = ToQString(button_->Caption());
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                                         : Qt::TextHideMnemonic;
    // The widget's font is the control's, as the canvas device maps it (see TQtWidgetHandle::ApplyFont).
    const QSize textSize = caption.isEmpty() ? QSize() : fontMetrics().size(mnemonic, caption);

    TGlyphPlacement place =
        PlaceGlyphAndCaption(size(), glyphSize, textSize, button_->Layout(), button_->Margin(), button_->Spacing());
    // A pushed button's face moves away from the light, and its content with it.
    if (pressed) {
        place.Glyph += QPoint(1, 1);
        place.Text += QPoint(1, 1);
    }
    if (!glyph.isNull())
        painter.drawImage(place.Glyph, glyph);
    if (!caption.isEmpty()) {
        painter.setPen(ToQColor(enabled ? button_->Font()->Color() : clGrayText));
        painter.drawText(QRect(place.Text, textSize), mnemonic | Qt::AlignCenter, caption);
    }
}

namespace {

class TBitBtnHandle : public TQtWidgetHandle {
public:
    TBitBtnHandle(TBitBtn* button, TBitBtnWidget* widget) : TQtWidgetHandle(button, widget), widget_(widget) {}

    // The widget keeps the text too, for its size hint and the shortcut "&" gives it; the
    // painting is the button's.
    void ApplyCaption() override
    {
        if (Widget())
            widget_->setText(ToQString(static_cast<TBitBtn*>(Control())->Caption()));
    }

private:
    TBitBtnWidget* widget_;
};

}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewBitBtnHandle(TBitBtn* button)
{
    RequireRunning();
    auto* widget = new TBitBtnWidget(button, ParentClientWidget(button));
    widget->setText(ToQString(button->Caption()));
    QObject::connect(widget, &QPushButton::clicked, widget, [button] { Qtbridge::Deliver([button] { button->Click(); }); });
    return std::make_unique<TBitBtnHandle>(button, widget);
}
