#pragma once

// What a widget shows: its pixels as the window's backing store holds them, which is what the
// window system puts on screen, at the window's device pixel ratio. A grab would paint the widget
// afresh instead.

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QWidget>

inline QImage ShownPixels(const QWidget* widget)
{
    QBackingStore* store = widget->backingStore();
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    const qreal ratio = image->devicePixelRatio();
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    QImage pixels = image->copy(QRect(origin * ratio, widget->size() * ratio));
    pixels.setDevicePixelRatio(ratio);
    return pixels;
}
