// The form text's values compared, and what its parser and writer share.

#include "FormText.h"

#include "FormTextEncoding.h"

#include <charconv>
#include <cmath>

namespace Formtext {

// Returns the number of bytes used, or 0 for a malformed sequence, in which case code may hold a
// partial value. index must lie within text. For E2 82 AC the lead byte gives 2, the next makes it
// 0x82 and the last 0x20AC, the euro sign.
std::size_t DecodeUtf8(std::string_view text, std::size_t index, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - index < length)
        return 0;
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto next = static_cast<unsigned char>(text[index + offset]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Refuses encodings longer than needed, values beyond Unicode and surrogates: E0 80 80 decodes
    // to 0, below the minimum of 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool IsUtf8(std::string_view text)
{
    char32_t code;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t length = DecodeUtf8(text, index, code);
        // The loop must end here, since a length of 0 would never move index on.
        if (length == 0)
            return false;
        index += length;
    }
    return true;
}

std::string FormatFloat(double value)
{
    if (!std::isfinite(value))
        throw EConvertError("Cannot write a float that is not finite");
    char buffer[64];
    // to_chars ignores the locale and gives the shortest digits that read back as the same double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    // Keeps a whole number recognisable as a float: 3 becomes 3.0, while 1E+20 stays as it is.
    if (text.find_first_of(".E") == std::string::npos)
        text += ".0";
    return text;
}

}

bool operator==(const TFormValue& left, const TFormValue& right)
{
    if (left.Kind != right.Kind)
        return false;
    // Only the fields that belong to the kind are compared; leftovers in the others do not count.
    switch (left.Kind) {
    case TFormValueKind::Integer:
        return left.Integer == right.Integer;
    case TFormValueKind::Float:
        return left.Float == right.Float;
    case TFormValueKind::String:
    case TFormValueKind::Identifier:
        return left.Text == right.Text;
    case TFormValueKind::Set:
        return left.Items == right.Items;
    case TFormValueKind::List:
        // The kinds tell the string 1 from the number 1, whose item texts are the same.
        return left.Items == right.Items && left.ItemKinds == right.ItemKinds;
    case TFormValueKind::Binary:
        return left.Bytes == right.Bytes;
    case TFormValueKind::Collection:
        return left.CollectionItems == right.CollectionItems;
    }
    return false;
}

bool operator==(const TFormProperty& left, const TFormProperty& right)
{
    return left.Name == right.Name && left.Value == right.Value;
}

bool operator==(const TFormObject& left, const TFormObject& right)
{
    // Order counts for properties and children, and the comparison descends through the whole
    // tree.
    return left.Name == right.Name && left.ClassName == right.ClassName && left.Inherited == right.Inherited &&
           left.Inline == right.Inline && left.Properties == right.Properties && left.Children == right.Children;
}
