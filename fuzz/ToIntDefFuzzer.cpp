// Reads arbitrary text with AnsiString::ToIntDef and with a second, deliberately plain reading of
// the same rules, and stops at the first text on which the two disagree: a wrong value is a
// finding just as a crash is.

#include "System.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool AllOf(const std::string& text, const char* alphabet)
{
    return !text.empty() && text.find_first_not_of(alphabet) == std::string::npos;
}

std::string WithoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Hexadecimal: up to eight significant digits, taken as the bit pattern of a 32-bit integer.
std::optional<int> ReadHexadecimal(const std::string& digits)
{
    if (!AllOf(digits, "0123456789abcdefABCDEF"))
        return std::nullopt;
    const std::string significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8)
        return std::nullopt;
    return static_cast<int>(static_cast<std::uint32_t>(std::stoul(significant, nullptr, 16)));
}

// Decimal: an optional sign and digits, within the range of a signed 32-bit integer.
std::optional<int> ReadDecimal(std::string text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }
    if (!AllOf(text, "0123456789"))
        return std::nullopt;
    const std::string significant = WithoutLeadingZeros(text);
    if (significant.size() > 10)
        return std::nullopt;
    const long long magnitude = std::stoll(significant);
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> PlainReading(std::string text)
{
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    if (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)
        return ReadHexadecimal(text.substr(2));
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        return ReadHexadecimal(text.substr(1));
    return ReadDecimal(text);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> expected = PlainReading(text);
    // Two defaults: a text that reads as one of them still tells a reading from a refusal.
    for (const int fallback : {-7, 12345}) {
        const int value = AnsiString(text).ToIntDef(fallback);
        const int wanted = expected.value_or(fallback);
        if (value != wanted) {
            std::fprintf(stderr, "ToIntDef(\"%s\", %d) gave %d; the plain reading gives %d\n", text.c_str(),
                         fallback, value, wanted);
            std::abort();
        }
    }
    return 0;
}
