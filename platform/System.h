#pragma once

/// @file
/// The root of the class library: TObject, the exception hierarchy, AnsiString and the Set
/// template that the library's set-typed properties use.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class TObject {
public:
    TObject() = default;
    virtual ~TObject();

    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;

    /// The class's name as written in source, without namespaces' decoration where there is none.
    std::string ClassName() const;

    /// Hands a message record (its first field a 32-bit message code) to the class's handler of
    /// that code. Classes with handlers override it and pass what they do not handle on to their
    /// base's; the root handles nothing.
    virtual void Dispatch(void* Message);
};

/// A byte string, as the library's strings are; texts are UTF-8 on this platform.
class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text) : text_(text ? text : "") {}
    AnsiString(std::string text) : text_(std::move(text)) {}
    AnsiString(std::string_view text) : text_(text) {}

    const char* c_str() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }

    /// The text's integer value, or Default when the text is no 32-bit integer. Leading spaces are
    /// skipped; then either an optional sign and decimal digits, or hexadecimal digits after "$",
    /// "x", "X", "0x" or "0X" with no sign. A decimal must fit a signed 32-bit integer; hexadecimal
    /// digits that fit in 32 bits give that bit pattern ("$FFFFFFFF" is -1). Anything else, trailing
    /// spaces included, gives Default.
    int ToIntDef(int Default) const;

    AnsiString& operator+=(const AnsiString& other)
    {
        text_ += other.text_;
        return *this;
    }
    friend AnsiString operator+(AnsiString left, const AnsiString& right) { return left += right; }
    friend bool operator==(const AnsiString& left, const AnsiString& right) = default;
    friend auto operator<=>(const AnsiString& left, const AnsiString& right) = default;

private:
    std::string text_;
};

/// Every error the library raises. Deriving from std::exception as well lets code that knows
/// nothing of this library still report the message.
class Exception : public TObject, public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}

    const AnsiString& Message() const { return message_; }
    void SetMessage(AnsiString message) { message_ = std::move(message); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

class EIntError : public Exception {
public:
    using Exception::Exception;
};

class ERangeError : public EIntError {
public:
    using EIntError::EIntError;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EHeapException : public Exception {
public:
    using Exception::Exception;
};

/// Raised when memory for a store cannot be had; whatever was being grown stays as it was.
class EOutOfMemory : public EHeapException {
public:
    EOutOfMemory() : EHeapException("Out of memory") {}
};

/// A set of enumeration values from Min to Max, one bit each, stored in as few bytes as they need.
/// Sets compare only as whole sets.
template <typename Element, Element Min, Element Max>
class Set {
    static constexpr int kBits = static_cast<int>(Max) - static_cast<int>(Min) + 1;
    static_assert(kBits > 0 && kBits <= 64, "a Set holds 1 to 64 elements");
    using Bits = std::conditional_t<kBits <= 8, std::uint8_t,
                 std::conditional_t<kBits <= 16, std::uint16_t,
                 std::conditional_t<kBits <= 32, std::uint32_t, std::uint64_t>>>;

public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<Element> elements)
    {
        for (Element element : elements)
            *this << element;
    }

    constexpr Set& operator<<(Element element)
    {
        if (InRange(element))
            bits_ = static_cast<Bits>(bits_ | Bit(element));
        return *this;
    }
    constexpr Set& operator>>(Element element)
    {
        if (InRange(element))
            bits_ = static_cast<Bits>(bits_ & ~Bit(element));
        return *this;
    }
    constexpr bool Contains(Element element) const { return InRange(element) && (bits_ & Bit(element)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Set& Clear()
    {
        bits_ = 0;
        return *this;
    }

    constexpr Set operator+(Set other) const { return FromBits(static_cast<Bits>(bits_ | other.bits_)); }
    constexpr Set operator*(Set other) const { return FromBits(static_cast<Bits>(bits_ & other.bits_)); }
    constexpr Set operator-(Set other) const { return FromBits(static_cast<Bits>(bits_ & ~other.bits_)); }
    friend constexpr bool operator==(Set left, Set right) = default;

    constexpr Bits ToBits() const { return bits_; }
    static constexpr Set FromBits(Bits bits)
    {
        Set result;
        result.bits_ = static_cast<Bits>(bits & AllBits());
        return result;
    }

private:
    static constexpr bool InRange(Element element)
    {
        return static_cast<int>(element) >= static_cast<int>(Min) && static_cast<int>(element) <= static_cast<int>(Max);
    }
    static constexpr Bits Bit(Element element)
    {
        return static_cast<Bits>(Bits{1} << (static_cast<int>(element) - static_cast<int>(Min)));
    }
    static constexpr Bits AllBits()
    {
        return kBits == 64 ? static_cast<Bits>(~Bits{0}) : static_cast<Bits>((std::uint64_t{1} << kBits) - 1);
    }

    Bits bits_ = 0;
};
