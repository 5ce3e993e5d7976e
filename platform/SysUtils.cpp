/*
 * Reads a number written with a chosen decimal separator into a double, whatever locale the
 * process itself runs in. StrToFloatDef passes the text through NormaliseNumber, which checks it
 * and puts '.' in place of the separator, then tries ReadShortDecimal and falls back on strtod_l
 * in the C locale. The separator is taken from FormatSettings at each call, so a change to it
 * takes effect at once.
 */
#include "SysUtils.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

char LocaleDecimalSeparator(const char* localeName)
{
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    char separator = '.';
    // The separator is compared as one char, so a radix of several bytes or outside ASCII cannot
    // serve and '.' stays.
    if (radix && radix[0] != '\0' && radix[1] == '\0' && static_cast<unsigned char>(radix[0]) < 0x80)
        separator = radix[0];
    freelocale(locale);
    return separator;
}

TFormatSettings FormatSettings{LocaleDecimalSeparator("")};

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the notation and rewrites the number with '.' as its separator, ready for a reader that
// knows only the C locale.
bool NormaliseNumber(std::string_view text, char separator, std::string& normalised)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    std::size_t position = 0;
    auto at = [&](std::size_t index) { return index < text.size() ? text[index] : '\0'; };

    if (at(position) == '+' || at(position) == '-')
        ++position;
    int mantissaDigits = 0;
    while (IsDigit(at(position))) {
        ++position;
        ++mantissaDigits;
    }
    const std::size_t separatorPosition = position;
    const bool hasSeparator = position < text.size() && text[position] == separator;
    if (hasSeparator) {
        ++position;
        while (IsDigit(at(position))) {
            ++position;
            ++mantissaDigits;
        }
    }
    // Digits on either side will do: with a comma as separator, ",5" and "5," are numbers and a
    // lone "," is not.
    if (mantissaDigits == 0)
        return false;
    if (at(position) == 'e' || at(position) == 'E') {
        ++position;
        if (at(position) == '+' || at(position) == '-')
            ++position;
        if (!IsDigit(at(position)))
            return false;
        while (IsDigit(at(position)))
            ++position;
    }
    // Anything left over refuses the whole text: with a comma as separator, "1.5" stops at the
    // point.
    if (position != text.size())
        return false;

    normalised.assign(text);
    if (hasSeparator)
        normalised[separatorPosition] = '.';
    return true;
}

// A decimal of at most 15 significant digits and no exponent is m / 10^k with m and 10^k both
// exact doubles (k <= 22), so one division rounds it exactly as a full reading does; most numbers a
// grid shows are such, and a grid reads each cell's text at every paint.
bool ReadShortDecimal(std::string_view text, double& value)
{
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t position = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        ++position;
    std::uint64_t mantissa = 0;
    int digits = 0;
    std::size_t decimals = 0;
    bool afterPoint = false;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c))
            return false;
        decimals += afterPoint ? 1 : 0;
        // Leading zeros count as decimals but not towards the 15 digits: "-0.025" gives 25 with
        // three decimals, so 25 / 1000, and then the sign.
        if (mantissa == 0 && c == '0')
            continue;
        if (++digits > 15)
            return false;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (decimals >= std::size(kPowersOfTen))
        return false;
    value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    if (negative)
        value = -value;
    return true;
}

locale_t CLocale()
{
    // Made once and kept for the life of the process. Plain strtod would follow the process's
    // locale and could stop at the '.'.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

}

double StrToFloatDef(const AnsiString& S, double Default)
{
    std::string normalised;
    if (!NormaliseNumber(S.view(), FormatSettings.DecimalSeparator, normalised))
        return Default;
    double value = 0;
    if (!ReadShortDecimal(normalised, value))
        value = strtod_l(normalised.c_str(), nullptr, CLocale());
    // The notation lets no written infinity through, so one here means a number too large for a
    // double, such as 1e999.
    if (std::isinf(value))
        return Default;
    return value;
}

// StrToFloatDef gives NaN only when its Default is NaN, so with such a Default this tells
// unreadable text from a number.
bool IsNan(double value)
{
    return std::isnan(value);
}
