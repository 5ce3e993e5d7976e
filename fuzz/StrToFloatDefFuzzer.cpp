// Reads arbitrary text with StrToFloatDef, under '.' and under ',' as the decimal separator, and
// with a second, plain reading of the same rules: a regular expression for the notation and
// std::from_chars for the value. A disagreement stops the run as a crash would.

#include "SysUtils.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>

namespace {

std::optional<double> PlainReading(std::string text, char separator)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // Most texts hold a character that no number has; the expression need not look at those.
    if (text.find_first_not_of("+-0123456789eE.,") != std::string::npos)
        return std::nullopt;
    static const std::regex withDot(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    static const std::regex withComma(R"([+-]?(\d+,?\d*|,\d+)([eE][+-]?\d+)?)");
    if (!std::regex_match(text, separator == '.' ? withDot : withComma))
        return std::nullopt;

    std::string number = text;
    if (const std::size_t at = number.find(separator); at != std::string::npos)
        number[at] = '.';
    const bool negative = number[0] == '-';
    if (number[0] == '+' || number[0] == '-')
        number.erase(0, 1);
    double magnitude = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (end != number.data() + number.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Out of range one way or the other: a wider type tells a huge value from a tiny one.
        const long double wide = std::strtold(number.c_str(), nullptr);
        if (wide >= 1)
            return std::nullopt;
        magnitude = static_cast<double>(wide);
    }
    return negative ? -magnitude : magnitude;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        FormatSettings.DecimalSeparator = separator;
        const std::optional<double> expected = PlainReading(text, separator);
        // A default that no text can give: a refusal then shows as a refusal.
        const double fallback = -1.25e-300;
        const double value = StrToFloatDef(AnsiString(text), fallback);
        const double wanted = expected.value_or(fallback);
        // Compared as numbers: -0 and 0, an underflow either way, are the same zero.
        if (value != wanted) {
            std::fprintf(stderr, "StrToFloatDef(\"%s\") with separator '%c' gave %.17g; the plain reading gives %.17g\n",
                         text.c_str(), separator, value, wanted);
            std::abort();
        }
    }
    return 0;
}
