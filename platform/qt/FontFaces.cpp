#include "qt/FontFaces.h"

#include <algorithm>
#include <array>

namespace {

struct TStandIn {
    std::string_view Name;
    std::string_view Face;
};

// "MS Sans Serif" 8 pt is the layouts' own font; a label's designed width is its caption's width in
// it. Of the sans-serif faces in the Liberation, croscore and DejaVu packages, Liberation Sans
// (Arimo's metrics are the same) comes closest to those widths at 11 pixels: over the main
// window's 15 labels 1.01 of them on average, and never more than 2 px wider. DejaVu Sans
// Condensed averages 1.02 but is up to 5 px wider; DejaVu Sans averages 1.14.
constexpr std::array<TStandIn, 7> kStandIns = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
}};

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}

bool SameFontName(std::string_view left, std::string_view right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

std::string_view StandInFace(std::string_view name)
{
    const auto found = std::find_if(kStandIns.begin(), kStandIns.end(),
                                    [&](const TStandIn& standIn) { return SameFontName(name, standIn.Name); });
    return found == kStandIns.end() ? name : found->Face;
}
