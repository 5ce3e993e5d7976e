#pragma once

/// @file
/// What a class shows to the form reader and writer: its published properties, each with its
/// declared default, and, for a window, the fields and handlers that a layout binds by name.

#include "Classes.h"
#include "FormText.h"
#include "Graphics.h"

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TReadContext;

/// EReadError "Line N: <what>".
[[noreturn]] void ThrowReadError(int Line, const AnsiString& What);

/// One published property. Dotted names ("Font.Height") stand for a property of an owned object,
/// written that way in form files.
struct TPropertyInfo {
    AnsiString Name;
    /// Gives a value read from a form file to the instance; raises EReadError for a value of the
    /// wrong kind or out of range.
    std::function<void(TPersistent& instance, const TFormValue& value, TReadContext& context)> Read;
    /// The value to write, or nothing where the writer leaves it out: a property whose value is
    /// its declared default, or one that is not stored (a font that follows the parent's).
    std::function<std::optional<TFormValue>(const TPersistent& instance)> Write;
};

/// A class as the reader knows it: its name, its parent class, how to make one, and the
/// properties it adds to its parent's.
struct TPublishedClass {
    AnsiString Name;
    const TPublishedClass* Parent = nullptr;
    /// Null for a class that is never made by the reader on its own (TControl, TWinControl).
    std::function<TComponent*(TComponent* Owner)> Create;
    std::vector<TPropertyInfo> Properties;

    /// Looks through the class and then its parents.
    const TPropertyInfo* FindProperty(const AnsiString& Name) const;
    /// Every property, the parents' first, for the writer.
    std::vector<const TPropertyInfo*> AllProperties() const;
};

/// Adds a class; ParentName must be registered already (or empty for a root class). A second
/// registration of the same name replaces the first, so a program may register what a library
/// registered too.
const TPublishedClass& RegisterPublishedClass(const AnsiString& Name, const AnsiString& ParentName,
                                              std::function<TComponent*(TComponent*)> Create,
                                              std::vector<TPropertyInfo> Properties);
/// The class of that name, or null. The platform's own classes are always there, and those of
/// every source added by then.
const TPublishedClass* FindPublishedClass(const AnsiString& Name);
/// Adds a function that registers a library's classes. It runs before the first lookup of a class,
/// after the platform's own; added after that, it runs at once. A library adds its source from an
/// object that its package makes every program link, since a linker drops from a static library
/// an object that nothing names.
void AddPublishedClassSource(void (*Source)());

/// The fields and handlers of a root component (a window) that a layout names. A field is set to
/// the component of its name once that component is read; a handler is bound to the events that
/// name it.
class TPublishedMembers {
public:
    template <typename Component>
    void Field(const AnsiString& Name, Component*& field)
    {
        fields_[Name] = [&field](TComponent* component) {
            auto* typed = dynamic_cast<Component*>(component);
            if (typed)
                field = typed;
            return typed != nullptr;
        };
    }

    template <typename Form, typename... Args>
    void Handler(const AnsiString& Name, Form* form, void (Form::*method)(Args...))
    {
        handlers_[Name] = Closure<void(Args...)>(form, method);
    }

    /// False when there is no field of that name; raises EReadError when there is one of another
    /// class. Line is where the component was read.
    bool BindField(const AnsiString& Name, TComponent* component, int Line) const;
    /// The handler as the given event type, or an EReadError naming the line: no such handler, or
    /// one whose parameters do not fit the event.
    template <typename Event>
    Event FindHandler(const AnsiString& Name, int Line) const
    {
        const std::any& handler = Lookup(Name, Line);
        if (const Event* event = std::any_cast<Event>(&handler))
            return *event;
        ThrowReadError(Line, "Handler " + Name + " does not fit this event");
    }

private:
    const std::any& Lookup(const AnsiString& Name, int Line) const;

    std::map<AnsiString, std::function<bool(TComponent*)>> fields_;
    std::map<AnsiString, std::any> handlers_;
};

/// What the reader keeps while it gives one layout to its components.
class TReadContext {
public:
    TReadContext(TComponent* root, TPublishedMembers members);

    TComponent* Root() const { return root_; }
    const TPublishedMembers& Members() const { return members_; }

    /// Runs once every component of the layout is read, so a property may name a component that
    /// comes further down the file.
    void AddFixup(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();

private:
    TComponent* root_;
    TPublishedMembers members_;
    std::vector<std::function<void()>> fixups_;
};

/// Builders for the usual kinds of property. Get and Set are the class's accessors; Default is the
/// declared default, and a property with none (as Left or Width) is always written.
namespace Published {

template <typename Class>
Class& As(TPersistent& instance)
{
    return static_cast<Class&>(instance);
}
template <typename Class>
const Class& As(const TPersistent& instance)
{
    return static_cast<const Class&>(instance);
}

int IntegerValue(const TFormValue& value, const AnsiString& name);
bool BooleanValue(const TFormValue& value, const AnsiString& name);
AnsiString StringValue(const TFormValue& value, const AnsiString& name);
/// An identifier among Names (the enumeration's values in order), as its index.
int EnumValue(const TFormValue& value, const AnsiString& name, const std::vector<const char*>& names);
/// Each element of a set among Names, as its index; an unknown one is refused on the set's line.
std::vector<int> SetElementValues(const TFormValue& value, const AnsiString& name,
                                  const std::vector<const char*>& names);
TFormValue IntegerOf(long long value);
TFormValue BooleanOf(bool value);
TFormValue StringOf(const AnsiString& value);
TFormValue IdentifierOf(const AnsiString& value);

template <typename Class>
TPropertyInfo Integer(const AnsiString& name, std::function<int(const Class&)> get,
                      std::function<void(Class&, int)> set, std::optional<int> fallback)
{
    return {name,
            [name, set](TPersistent& instance, const TFormValue& value, TReadContext&) {
                set(As<Class>(instance), IntegerValue(value, name));
            },
            [get, fallback](const TPersistent& instance) -> std::optional<TFormValue> {
                const int value = get(As<Class>(instance));
                if (fallback && *fallback == value)
                    return std::nullopt;
                return IntegerOf(value);
            }};
}

template <typename Class>
TPropertyInfo Boolean(const AnsiString& name, std::function<bool(const Class&)> get,
                      std::function<void(Class&, bool)> set, bool fallback)
{
    return {name,
            [name, set](TPersistent& instance, const TFormValue& value, TReadContext&) {
                set(As<Class>(instance), BooleanValue(value, name));
            },
            [get, fallback](const TPersistent& instance) -> std::optional<TFormValue> {
                const bool value = get(As<Class>(instance));
                if (value == fallback)
                    return std::nullopt;
                return BooleanOf(value);
            }};
}

template <typename Class>
TPropertyInfo String(const AnsiString& name, std::function<AnsiString(const Class&)> get,
                     std::function<void(Class&, const AnsiString&)> set)
{
    return {name,
            [name, set](TPersistent& instance, const TFormValue& value, TReadContext&) {
                set(As<Class>(instance), StringValue(value, name));
            },
            [get](const TPersistent& instance) -> std::optional<TFormValue> {
                const AnsiString value = get(As<Class>(instance));
                if (value.IsEmpty())
                    return std::nullopt;
                return StringOf(value);
            }};
}

template <typename Class, typename Enum>
TPropertyInfo Enumeration(const AnsiString& name, std::function<Enum(const Class&)> get,
                          std::function<void(Class&, Enum)> set, std::vector<const char*> names,
                          Enum fallback)
{
    return {name,
            [name, set, names](TPersistent& instance, const TFormValue& value, TReadContext&) {
                set(As<Class>(instance), static_cast<Enum>(EnumValue(value, name, names)));
            },
            [get, names, fallback](const TPersistent& instance) -> std::optional<TFormValue> {
                const Enum value = get(As<Class>(instance));
                const auto index = static_cast<std::size_t>(value);
                if (value == fallback || index >= names.size())
                    return std::nullopt;
                return IdentifierOf(names[index]);
            }};
}

/// A colour: a colour's name ("clBtnFace") or its number.
template <typename Class>
TPropertyInfo Color(const AnsiString& name, std::function<TColor(const Class&)> get,
                    std::function<void(Class&, TColor)> set, TColor fallback);
TColor ColorValue(const TFormValue& value, const AnsiString& name);
TFormValue ColorOf(TColor value);

template <typename Class>
TPropertyInfo Color(const AnsiString& name, std::function<TColor(const Class&)> get,
                    std::function<void(Class&, TColor)> set, TColor fallback)
{
    return {name,
            [name, set](TPersistent& instance, const TFormValue& value, TReadContext&) {
                set(As<Class>(instance), ColorValue(value, name));
            },
            [get, fallback](const TPersistent& instance) -> std::optional<TFormValue> {
                const TColor value = get(As<Class>(instance));
                if (value == fallback)
                    return std::nullopt;
                return ColorOf(value);
            }};
}

/// A list of strings, written as "Name.Strings = ( ... )".
template <typename Class>
TPropertyInfo Strings(const AnsiString& name, std::function<std::vector<AnsiString>(const Class&)> get,
                      std::function<void(Class&, const std::vector<AnsiString>&)> set)
{
    return {name + ".Strings",
            [name, set](TPersistent& instance, const TFormValue& value, TReadContext&) {
                const bool strings = value.Kind == TFormValueKind::List &&
                                     std::all_of(value.ItemKinds.begin(), value.ItemKinds.end(),
                                                 [](TFormValueKind kind) { return kind == TFormValueKind::String; });
                if (!strings)
                    ThrowReadError(value.Line, "Expected a list of strings for " + name);
                set(As<Class>(instance), value.Items);
            },
            [get](const TPersistent& instance) -> std::optional<TFormValue> {
                std::vector<AnsiString> lines = get(As<Class>(instance));
                if (lines.empty())
                    return std::nullopt;
                TFormValue value;
                value.Kind = TFormValueKind::List;
                value.ItemKinds.assign(lines.size(), TFormValueKind::String);
                value.Items = std::move(lines);
                return value;
            }};
}

/// An event, bound to the root's handler of the name the file gives. The writer leaves events out:
/// a handler's name is not kept once bound.
template <typename Class, typename Event>
TPropertyInfo EventProperty(const AnsiString& name, Event Class::*event)
{
    return {name,
            [name, event](TPersistent& instance, const TFormValue& value, TReadContext& context) {
                if (value.Kind != TFormValueKind::Identifier)
                    ThrowReadError(value.Line, "Expected a handler's name for " + name);
                As<Class>(instance).*event = context.Members().template FindHandler<Event>(value.Text, value.Line);
            },
            [](const TPersistent&) -> std::optional<TFormValue> { return std::nullopt; }};
}

}
