// Reads pixels of a screenshot for the end-to-end test, which can compare colours in a script but
// cannot decode a PNG there.
// Usage: e2e_pixel_probe IMAGE.png X Y             prints the colour at (X, Y) as "R G B"
//        e2e_pixel_probe IMAGE.png "X Y R G B [TOLERANCE]"...
//                                                 exits 1, naming each miss, unless every pixel
//                                                 matches within TOLERANCE per channel (default 0)
//        An expectation "any X Y WIDTH HEIGHT R G B [TOLERANCE]" is met when some pixel of that
//        rectangle matches, "none X Y WIDTH HEIGHT R G B [TOLERANCE]" when none does: for text,
//        whose strokes fall at places a script cannot know.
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
                         "       where an expectation may also be \"any|none X Y WIDTH HEIGHT R G B [TOLERANCE]\"\n");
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
