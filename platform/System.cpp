/*
 * Finds an object's class name at run time and reads integers from text. ToIntDef skips leading
 * spaces, picks the base from the prefix and hands the rest to one of two parsers. Each parser
 * writes its result only on success, so a failed parse leaves the caller's default as the answer.
 */
#include "System.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

TObject::~TObject() = default;

void TObject::Dispatch(void*) {}

std::string TObject::ClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it. On failure the raw
    // name serves instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    // The library knows classes by their bare names.
    if (name.find('<') == std::string::npos) {
        // Cuts after the last "::", so "A::B::TFoo" gives "TFoo". Template names stay whole, since
        // a "::" may sit inside their arguments.
        const std::size_t qualifier = name.rfind("::");
        if (qualifier != std::string::npos)
            name.erase(0, qualifier + 2);
    }
    return name;
}

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseHexadecimal(std::string_view digits, int& value)
{
    if (digits.empty())
        return false;
    std::uint64_t accumulated = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        accumulated = accumulated * 16 + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps the 64-bit sum from wrapping, however long the text is.
        if (accumulated > std::numeric_limits<std::uint32_t>::max())
            return false;
    }
    value = static_cast<int>(static_cast<std::uint32_t>(accumulated));
    return true;
}

bool ParseDecimal(std::string_view text, int& value)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // One more than INT_MAX is allowed while reading, for "-2147483648".
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t accumulated = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        accumulated = accumulated * 10 + (c - '0');
        // For "2147483648" the last digit takes the sum past the limit of 2147483647; after a
        // minus sign the limit is 2147483648 and it passes.
        if (accumulated > limit)
            return false;
    }
    // Negated in 64 bits, where 2147483648 still fits.
    value = static_cast<int>(negative ? -accumulated : accumulated);
    return true;
}

}

int AnsiString::ToIntDef(int Default) const
{
    std::string_view text = text_;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);

    int value = 0;
    bool parsed = false;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        parsed = ParseHexadecimal(text.substr(1), value);
    else if (text.starts_with("0x") || text.starts_with("0X"))
        parsed = ParseHexadecimal(text.substr(2), value);
    else
        parsed = ParseDecimal(text, value);
    return parsed ? value : Default;
}
