// Writes the tree of objects, properties and values back as form text, as the library writes it.

#include "FormText.h"

#include "FormTextEncoding.h"

#include <utility>

namespace {

using Formtext::DecodeUtf8;
using Formtext::FormatFloat;

// Where the writer breaks long strings and binary data, as the library does, so that the files
// stay readable in an editor.
constexpr std::size_t kStringLineLength = 64;
// Each byte takes two digits, so a full line holds 64 of them, the same as kStringLineLength.
constexpr std::size_t kBinaryLineBytes = 32;

// Everything is appended to out_, and level is the nesting depth that Indent turns into two spaces
// each. The text is moved out of the writer at the end of Write, so one Writer serves one call.
class Writer {
public:
    std::string Write(const TFormObject& object)
    {
        WriteObject(object, 0);
        return std::move(out_);
    }

private:
    void Indent(int level) { out_.append(static_cast<std::size_t>(level) * 2, ' '); }

    void WriteObject(const TFormObject& object, int level)
    {
        Indent(level);
        // Inline is tested first and wins if both flags are set; an object from the parser has one
        // at the most.
        out_ += object.Inline ? "inline " : object.Inherited ? "inherited " : "object ";
        // Without a name only the class is written, the form that the parser reads back into an
        // empty Name.
        if (!object.Name.IsEmpty()) {
            out_ += object.Name.str();
            out_ += ": ";
        }
        out_ += object.ClassName.str();
        out_ += '\n';
        // Properties go before children even where the parsed text mixed them, since the tree
        // keeps them in two separate lists.
        WriteProperties(object.Properties, level + 1);
        for (const TFormObject& child : object.Children)
            WriteObject(child, level + 1);
        Indent(level);
        out_ += "end\n";
    }

    void WriteProperties(const std::vector<TFormProperty>& properties, int level)
    {
        for (const TFormProperty& property : properties) {
            Indent(level);
            out_ += property.Name.str();
            out_ += " = ";
            WriteValue(property.Value, level);
            out_ += '\n';
        }
    }

    void WriteValue(const TFormValue& value, int level)
    {
        switch (value.Kind) {
        case TFormValueKind::Integer:
            out_ += std::to_string(value.Integer);
            break;
        case TFormValueKind::Float:
            out_ += FormatFloat(value.Float);
            break;
        case TFormValueKind::String:
            WriteString(value.Text.view(), level);
            break;
        case TFormValueKind::Identifier:
            out_ += value.Text.str();
            break;
        case TFormValueKind::Set:
            out_ += '[';
            for (std::size_t index = 0; index < value.Items.size(); ++index) {
                if (index > 0)
                    out_ += ", ";
                out_ += value.Items[index].str();
            }
            out_ += ']';
            break;
        case TFormValueKind::List:
            out_ += '(';
            for (std::size_t index = 0; index < value.Items.size(); ++index) {
                out_ += '\n';
                Indent(level + 1);
                // An item past the end of ItemKinds counts as a string, so a list filled with
                // Items alone is written quoted.
                const bool isString =
                    index >= value.ItemKinds.size() || value.ItemKinds[index] == TFormValueKind::String;
                if (isString)
                    WriteString(value.Items[index].view(), level + 1);
                else
                    out_ += value.Items[index].str();
            }
            out_ += ')';
            break;
        case TFormValueKind::Binary:
            out_ += '{';
            for (std::size_t index = 0; index < value.Bytes.size(); ++index) {
                // True for byte 0 as well, so the data starts on a line of its own; no bytes at
                // all give {}.
                if (index % kBinaryLineBytes == 0) {
                    out_ += '\n';
                    Indent(level + 1);
                }
                const auto byte = static_cast<unsigned char>(value.Bytes[index]);
                out_ += "0123456789ABCDEF"[byte >> 4];
                out_ += "0123456789ABCDEF"[byte & 0x0F];
            }
            out_ += '}';
            break;
        case TFormValueKind::Collection:
            out_ += '<';
            for (const TFormObject& item : value.CollectionItems) {
                out_ += '\n';
                Indent(level + 1);
                out_ += "item\n";
                // An item is written with its properties alone, matching the parser, which takes
                // no children there.
                WriteProperties(item.Properties, level + 2);
                Indent(level + 1);
                out_ += "end";
            }
            out_ += '>';
            break;
        }
    }

    // Printable ASCII in quotes, every other character as its code, and a line break with '+'
    // once a line of the string grows long.
    void WriteString(std::string_view text, int level)
    {
        // Quotes are otherwise opened by the first printable character, so the empty string would
        // leave nothing after the '='.
        if (text.empty()) {
            out_ += "''";
            return;
        }
        bool quoted = false;
        std::size_t lineStart = out_.size();
        for (std::size_t index = 0; index < text.size();) {
            char32_t code;
            const std::size_t length = DecodeUtf8(text, index, code);
            if (length == 0)
                throw EConvertError("Cannot write a string that is not UTF-8");
            index += length;
            // Measured in the bytes written since lineStart, quotes and codes included but not the
            // indent. The test comes between characters, so none is ever split and a line may run
            // a little past 64. The open quote is closed first, as the '+' must stand outside.
            if (out_.size() - lineStart >= kStringLineLength) {
                if (quoted)
                    out_ += '\'';
                quoted = false;
                out_ += " +\n";
                Indent(level + 1);
                lineStart = out_.size();
            }
            // The quote opens and closes only where the kind of character changes: a tab between a
            // and b gives 'a'#9'b'.
            if (code >= 32 && code < 127) {
                if (!quoted)
                    out_ += '\'';
                quoted = true;
                out_ += code == '\'' ? "''" : std::string(1, static_cast<char>(code));
            } else {
                if (quoted)
                    out_ += '\'';
                quoted = false;
                out_ += '#';
                out_ += std::to_string(static_cast<unsigned long>(code));
            }
        }
        if (quoted)
            out_ += '\'';
    }

    std::string out_;
};

}

AnsiString WriteFormText(const TFormObject& object)
{
    return AnsiString(Writer().Write(object));
}
