#pragma once

/// @file
/// Window layouts in the library's text form format: read into a tree of objects, properties and
/// values, and written back. The tree keeps what the text says and nothing more; giving the values
/// to components is left to the code that knows their properties.

#include "System.h"

#include <string>
#include <string_view>
#include <vector>

struct TFormObject;

enum class TFormValueKind { Integer, Float, String, Identifier, Set, List, Binary, Collection };

struct TFormValue {
    TFormValueKind Kind = TFormValueKind::Integer;
    long long Integer = 0;
    double Float = 0;
    /// String: the decoded text, UTF-8. Identifier: as written, dots included ("Form1.Panel").
    AnsiString Text;
    /// Set: the identifiers between the brackets. List: each element's text; strings decoded,
    /// identifiers as written, numbers in the writer's form ("$FF" becomes "255").
    std::vector<AnsiString> Items;
    /// List: each element's kind, which is String, Integer, Float or Identifier.
    std::vector<TFormValueKind> ItemKinds;
    /// Binary: the bytes that the hexadecimal digits stand for.
    std::string Bytes;
    /// Collection: one object per item, with neither name nor class name, only properties.
    std::vector<TFormObject> CollectionItems;
    /// Where the value starts, 1-based, so that the code that applies it can name the line.
    int Line = 0;
};

struct TFormProperty {
    /// An identifier or a dotted path ("Font.Style").
    AnsiString Name;
    TFormValue Value;
    int Line = 0;
};

struct TFormObject {
    AnsiString Name; ///< Empty where the text gives only the class.
    AnsiString ClassName;
    bool Inherited = false; ///< Written "inherited".
    bool Inline = false;    ///< Written "inline"; a frame placed on a form.
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
    int Line = 0;
};

/// Equal content; the lines a tree was read from are no part of it, so that a text and its
/// rewrite compare equal.
bool operator==(const TFormValue& left, const TFormValue& right);
bool operator==(const TFormProperty& left, const TFormProperty& right);
bool operator==(const TFormObject& left, const TFormObject& right);

/// Reads one object, with its properties and children, from the text. Raises EReadError for any
/// text that is not in the format, with a message that begins "Line N: ".
TFormObject ParseFormText(std::string_view text);

/// Writes the object in the format, two spaces of indentation per level, so that ParseFormText
/// gives it back. Names, identifiers and the texts of list elements that are no strings are
/// written as they are. Raises EConvertError for what the format cannot hold: a float that is not
/// finite, or a string that is not UTF-8.
AnsiString WriteFormText(const TFormObject& object);
