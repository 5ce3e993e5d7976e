// Reads pixels of a screenshot for the end-to-end test, which can compare colours in a script but
// cannot decode a PNG there.
// Usage: e2e_pixel_probe IMAGE.png X Y             prints the colour at (X, Y) as "R G B"
//        e2e_pixel_probe IMAGE.png "X Y R G B [TOLERANCE]"...
//                                                 exits 1, naming each miss, unless every pixel
//                                                 matches within TOLERANCE per channel (default 0)
// Exits 2 on bad arguments, an unreadable image or a point outside it.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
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
                         "       e2e_pixel_probe IMAGE.png \"X Y R G B [TOLERANCE]\"...\n");
    return 2;
}

bool Inside(const QImage& image, int x, int y, const char* path)
{
    if (image.rect().contains(x, y))
        return true;
    std::fprintf(stderr, "%s: (%d, %d) lies outside the %d x %d image\n", path, x, y, image.width(), image.height());
    return false;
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

    if (argc == 4) {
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
        const auto numbers = Numbers(QString::fromLocal8Bit(argv[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts));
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
