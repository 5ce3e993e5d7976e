#include "SysUtils.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <string>

char LocaleDecimalSeparator(const char* localeName)
{
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    char separator = '.';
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
    if (position != text.size())
        return false;

    normalised.assign(text);
    if (hasSeparator)
        normalised[separatorPosition] = '.';
    return true;
}

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

}

double StrToFloatDef(const AnsiString& S, double Default)
{
    std::string normalised;
    if (!NormaliseNumber(S.view(), FormatSettings.DecimalSeparator, normalised))
        return Default;
    const double value = strtod_l(normalised.c_str(), nullptr, CLocale());
    if (std::isinf(value))
        return Default;
    return value;
}

bool IsNan(double value)
{
    return std::isnan(value);
}
