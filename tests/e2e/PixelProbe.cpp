// Reads pixels of a screenshot for the end-to-end test, which can compare colours in a script but
// cannot decode a PNG there.
// Usage: e2e_pixel_probe IMAGE.png X Y             prints the colour at (X, Y) as "R G B"
//        e2e_pixel_probe IMAGE.png "X Y R G B [TOLERANCE]"...
//                                                 exits 1, naming each miss, unless every pixel
//                                                 matches within TOLERANCE per channel (default 0)
//        An expectation "any X Y WIDTH HEIGHT R G B [TOLERANCE]" is met when some pixel of that
//        rectangle matches, "none X Y WIDTH HEIGHT R G B [TOLERANCE]" when none does: for text,
//        whose strokes fall at places a script cannot know.
//        e2e_pixel_probe IMAGE.png like OTHER.png MAX_DIFFERENT
//                                                 exits 1, saying how many pixels differ and where
//                                                 the first is, unless both images have one size
//                                                 and at most MAX_DIFFERENT pixels differ: a
//                                                 window against an earlier shot of itself, where
//                                                 a blinking caret may have changed meanwhile.
// Exits 2 on bad arguments, an unreadable image or a point or rectangle outside it.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

std::optional<std::vector<int>> Numbers(const QStringList& words)
{
    std::vector<int> numbers;
    for (const QString& word : words) {
        bool ok = false;
        numbers.push_back(word.toInt(&ok));
        if (!ok || numbers.back() < 0)
            return std::nullopt;
    }
    return numbers;
}

int Usage()
{
    std::fprintf(stderr, "usage: e2e_pixel_probe IMAGE.png X Y\n"
                         "       e2e_pixel_probe IMAGE.png \"X Y R G B [TOLERANCE]\"...\n"
                         "       where an expectation may also be \"any|none X Y WIDTH HEIGHT R G B [TOLERANCE]\"\n"
                         "       e2e_pixel_probe IMAGE.png like OTHER.png MAX_DIFFERENT\n");
    return 2;
}

bool Inside(const QImage& image, int x, int y, const char* path)
{
    if (image.rect().contains(x, y))
        return true;
    std::fprintf(stderr, "%s: (%d, %d) lies outside the %d x %d image\n", path, x, y, image.width(), image.height());
    return false;
}

// The first pixel, row by row, whose every channel lies within the tolerance of R G B.
std::optional<QPoint> FirstMatch(const QImage& image, const QRect& rectangle, int r, int g, int b, int tolerance)
{
    for (int y = rectangle.top(); y <= rectangle.bottom(); ++y)
        for (int x = rectangle.left(); x <= rectangle.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (std::abs(colour.red() - r) <= tolerance && std::abs(colour.green() - g) <= tolerance
                && std::abs(colour.blue() - b) <= tolerance)
                return QPoint(x, y);
        }
    return std::nullopt;
}

// Exactly, pixel by pixel: a program that repaints what it showed before paints the same pixels.
int Like(const QImage& image, const char* path, const char* otherPath, const char* maximumText)
{
    const auto maximum = Numbers({QString::fromLocal8Bit(maximumText)});
    if (!maximum)
        return Usage();
    const QImage other(QString::fromLocal8Bit(otherPath));
    if (other.isNull()) {
        std::fprintf(stderr, "e2e_pixel_probe: cannot read an image from %s\n", otherPath);
        return 2;
    }
    if (other.size() != image.size()) {
        std::printf("%s is %d x %d, %s is %d x %d\n", path, image.width(), image.height(), otherPath, other.width(),
                    other.height());
        return 1;
    }
    long long different = 0;
    std::optional<QPoint> first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != other.pixel(x, y)) {
                ++different;
                if (!first)
                    first = QPoint(x, y);
            }
    if (different <= (*maximum)[0])
        return 0;
    const QColor here = image.pixelColor(*first), there = other.pixelColor(*first);
    std::printf("%lld pixels of %s differ from %s, at most %d may; the first at (%d, %d) is %d %d %d, there %d %d %d\n",
                different, path, otherPath, (*maximum)[0], first->x(), first->y(), here.red(), here.green(),
                here.blue(), there.red(), there.green(), there.blue());
    return 1;
}

}

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "e2e_pixel_probe: cannot read an image from %s\n", argv[1]);
        return 2;
    }

    if (argc == 5 && std::strcmp(argv[2], "like") == 0)
        return Like(image, argv[1], argv[3], argv[4]);

    // Two expectations make four arguments as well; an expectation has spaces, a coordinate none.
    if (argc == 4 && !std::strchr(argv[2], ' ')) {
        const auto point = Numbers({QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])});
        if (!point)
            return Usage();
        const int x = (*point)[0], y = (*point)[1];
        if (!Inside(image, x, y, argv[1]))
            return 2;
        const QColor colour = image.pixelColor(x, y);
        std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
        return 0;
    }

    int misses = 0;
    for (int i = 2; i < argc; ++i) {
        QStringList words = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool any = !words.isEmpty() && words.front() == QLatin1String("any");
        const bool none = !words.isEmpty() && words.front() == QLatin1String("none");
        if (any || none) {
            words.removeFirst();
            const auto numbers = Numbers(words);
            if (!numbers || (numbers->size() != 7 && numbers->size() != 8))
                return Usage();
            const auto& n = *numbers;
            const QRect rectangle(n[0], n[1], n[2], n[3]);
            if (rectangle.isEmpty() || !image.rect().contains(rectangle)) {
                std::fprintf(stderr, "%s: the %d x %d rectangle at (%d, %d) does not lie inside the %d x %d image\n",
                             argv[1], n[2], n[3], n[0], n[1], image.width(), image.height());
                return 2;
            }
            const int tolerance = n.size() == 8 ? n[7] : 0;
            const auto match = FirstMatch(image, rectangle, n[4], n[5], n[6], tolerance);
            if (any && !match) {
                std::printf("no pixel of the %d x %d rectangle at (%d, %d) is within %d of %d %d %d\n", n[2], n[3],
                            n[0], n[1], tolerance, n[4], n[5], n[6]);
                ++misses;
            } else if (none && match) {
                const QColor colour = image.pixelColor(*match);
                std::printf("pixel (%d, %d) is %d %d %d, expected no pixel of the %d x %d rectangle at (%d, %d) "
                            "within %d of %d %d %d\n",
                            match->x(), match->y(), colour.red(), colour.green(), colour.blue(), n[2], n[3], n[0], n[1],
                            tolerance, n[4], n[5], n[6]);
                ++misses;
            }
            continue;
        }
        const auto numbers = Numbers(words);
        if (!numbers || (numbers->size() != 5 && numbers->size() != 6))
            return Usage();
        const auto& n = *numbers;
        const int tolerance = n.size() == 6 ? n[5] : 0;
        if (!Inside(image, n[0], n[1], argv[1]))
            return 2;
        const QColor colour = image.pixelColor(n[0], n[1]);
        if (std::abs(colour.red() - n[2]) > tolerance || std::abs(colour.green() - n[3]) > tolerance
            || std::abs(colour.blue() - n[4]) > tolerance) {
            std::printf("pixel (%d, %d) is %d %d %d, expected %d %d %d\n", n[0], n[1], colour.red(), colour.green(),
                        colour.blue(), n[2], n[3], n[4]);
            ++misses;
        }
    }
    return misses ? 1 : 0;
}
