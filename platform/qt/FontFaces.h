#pragma once

// The faces that stand in for the class library's font names. Layouts name the library's fonts
// ("MS Sans Serif", "Courier New", ...) and were sized for their metrics, so each such name is
// drawn in a metric-compatible face from Debian's packages (fonts-liberation2), named here rather
// than left to fontconfig's aliases, which differ from machine to machine. Names compare as the
// library compares them, ignoring ASCII case.

#include <string_view>

// Whether two font names are the same name: equal but for ASCII case.
bool SameFontName(std::string_view left, std::string_view right);

// The face to ask for in place of the given name; the name itself when no face stands in for it.
std::string_view StandInFace(std::string_view name);
