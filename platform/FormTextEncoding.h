#pragma once

// What the form text's parser and writer share: reading UTF-8 and writing floats. Not installed:
// no user of the platform needs it.

#include <cstddef>
#include <string>
#include <string_view>

namespace Formtext {

// Decodes the code point at text[index] and returns its length in bytes, or 0 where the bytes
// there are no well-formed UTF-8 (overlong forms and surrogates included).
std::size_t DecodeUtf8(std::string_view text, std::size_t index, char32_t& code);
bool IsUtf8(std::string_view text);
// The shortest text that reads back as the same double, always with a point or an exponent so
// that it reads back as a float and not as an integer.
std::string FormatFloat(double value);

}
