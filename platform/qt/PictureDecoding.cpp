// Pictures in any format Qt's image readers know, as plain pixels.

#include "qt/QtWindowSystem.h"

#include <QImage>

#include <algorithm>

std::optional<TDecodedPicture> TQtWindowSystem::DecodePicture(std::string_view data)
{
    QImage image = QImage::fromData(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())));
    if (image.isNull())
        return std::nullopt;
    // QImage's ARGB32 pixel is 0xAARRGGBB, not premultiplied.
    image.convertTo(QImage::Format_ARGB32);
    TDecodedPicture picture;
    picture.Width = image.width();
    picture.Height = image.height();
    picture.Pixels.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::copy(line, line + image.width(), picture.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
    }
    return picture;
}
