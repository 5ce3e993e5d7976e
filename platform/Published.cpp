/*
 * Keeps the table of classes that can be created by name, and turns form values into C++ values
 * and back. Lookups and registrations first go through EnsureStandardClasses, which fills the
 * table once. An entry points at its parent's entry, and properties are found by walking up those
 * pointers. TPublishedMembers finds fields and handlers by name, and TReadContext holds work put
 * off until RunFixups. The conversions in Published check a value's kind and range and report a
 * bad one, with its line, through ThrowReadError.
 */
#include "Published.h"

#include "Graphics.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <vector>

void RegisterStandardClasses();  // StandardClasses.cpp

namespace {

struct TClassTable {
    // Pointers into the map stay valid while entries are added: classes point at their parents.
    std::map<AnsiString, std::unique_ptr<TPublishedClass>> classes;
};

TClassTable& Table()
{
    static TClassTable table;
    return table;
}

struct TClassSources {
    std::vector<void (*)()> sources;
    bool registered = false;
};

TClassSources& Sources()
{
    static TClassSources sources;
    return sources;
}

void EnsureStandardClasses()
{
    // Registered on first use rather than by static objects, which a linker drops from a static
    // library when nothing names them. The flag is up before the work starts, so the registrations
    // it makes do not start it again.
    TClassSources& sources = Sources();
    if (sources.registered)
        return;
    sources.registered = true;
    // The standard classes go in before the added sources run, so a source can name them as
    // parents. Sources run in the order they were added, so one that builds on another's classes
    // has to be added after it.
    RegisterStandardClasses();
    for (void (*source)() : sources.sources)
        source();
}

AnsiString LineText(int line)
{
    return AnsiString(std::to_string(line));
}

struct TNamedColor {
    const char* Name;
    TColor Color;
};

constexpr std::array kColorNames = {
    TNamedColor{"clBlack", clBlack}, TNamedColor{"clMaroon", clMaroon}, TNamedColor{"clGreen", clGreen},
    TNamedColor{"clOlive", clOlive}, TNamedColor{"clNavy", clNavy}, TNamedColor{"clPurple", clPurple},
    TNamedColor{"clTeal", clTeal}, TNamedColor{"clGray", clGray}, TNamedColor{"clSilver", clSilver},
    TNamedColor{"clRed", clRed}, TNamedColor{"clLime", clLime}, TNamedColor{"clYellow", clYellow},
    TNamedColor{"clBlue", clBlue}, TNamedColor{"clFuchsia", clFuchsia}, TNamedColor{"clAqua", clAqua},
    TNamedColor{"clWhite", clWhite}, TNamedColor{"clMoneyGreen", clMoneyGreen},
    TNamedColor{"clSkyBlue", clSkyBlue}, TNamedColor{"clCream", clCream}, TNamedColor{"clMedGray", clMedGray},
    TNamedColor{"clNone", clNone}, TNamedColor{"clDefault", clDefault},
    TNamedColor{"clScrollBar", clScrollBar}, TNamedColor{"clBackground", clBackground},
    TNamedColor{"clActiveCaption", clActiveCaption}, TNamedColor{"clInactiveCaption", clInactiveCaption},
    TNamedColor{"clMenu", clMenu}, TNamedColor{"clWindow", clWindow}, TNamedColor{"clWindowFrame", clWindowFrame},
    TNamedColor{"clMenuText", clMenuText}, TNamedColor{"clWindowText", clWindowText},
    TNamedColor{"clCaptionText", clCaptionText}, TNamedColor{"clActiveBorder", clActiveBorder},
    TNamedColor{"clInactiveBorder", clInactiveBorder}, TNamedColor{"clAppWorkSpace", clAppWorkSpace},
    TNamedColor{"clHighlight", clHighlight}, TNamedColor{"clHighlightText", clHighlightText},
    TNamedColor{"clBtnFace", clBtnFace}, TNamedColor{"clBtnShadow", clBtnShadow},
    TNamedColor{"clGrayText", clGrayText}, TNamedColor{"clBtnText", clBtnText},
    TNamedColor{"clInactiveCaptionText", clInactiveCaptionText}, TNamedColor{"clBtnHighlight", clBtnHighlight},
    TNamedColor{"cl3DDkShadow", cl3DDkShadow}, TNamedColor{"cl3DLight", cl3DLight},
    TNamedColor{"clInfoText", clInfoText}, TNamedColor{"clInfoBk", clInfoBk}, TNamedColor{"clHotLight", clHotLight},
    TNamedColor{"clGradientActiveCaption", clGradientActiveCaption},
    TNamedColor{"clGradientInactiveCaption", clGradientInactiveCaption},
    TNamedColor{"clMenuHighlight", clMenuHighlight}, TNamedColor{"clMenuBar", clMenuBar},
};

}

void ThrowReadError(int Line, const AnsiString& What)
{
    throw EReadError("Line " + LineText(Line) + ": " + What);
}

// The class itself is searched before its parents, so a redeclared property hides the inherited
// one. The pointer leads into Properties and lasts until that class is registered again, which
// replaces the vector.
const TPropertyInfo* TPublishedClass::FindProperty(const AnsiString& Name) const
{
    for (const TPublishedClass* cls = this; cls; cls = cls->Parent) {
        for (const TPropertyInfo& property : cls->Properties) {
            if (property.Name == Name)
                return &property;
        }
    }
    return nullptr;
}

std::vector<const TPropertyInfo*> TPublishedClass::AllProperties() const
{
    std::vector<const TPublishedClass*> chain;
    for (const TPublishedClass* cls = this; cls; cls = cls->Parent)
        chain.insert(chain.begin(), cls);
    // In the order the base classes declare them, each as the most derived class declares it (a
    // panel's Color, with its own default, in place of the control's).
    std::vector<const TPropertyInfo*> all;
    for (const TPublishedClass* cls : chain) {
        for (const TPropertyInfo& property : cls->Properties) {
            // If a control declares Left and Color, and a panel on top of it declares Color and
            // Caption, the panel's list is Left, the panel's Color, Caption. Color turns up twice,
            // but FindProperty gives the same address both times, so the search drops the second.
            const TPropertyInfo* own = FindProperty(property.Name);
            if (std::find(all.begin(), all.end(), own) == all.end())
                all.push_back(own);
        }
    }
    return all;
}

const TPublishedClass& RegisterPublishedClass(const AnsiString& Name, const AnsiString& ParentName,
                                              std::function<TComponent*(TComponent*)> Create,
                                              std::vector<TPropertyInfo> Properties)
{
    EnsureStandardClasses();
    const TPublishedClass* parent = nullptr;
    if (!ParentName.IsEmpty()) {
        const auto found = Table().classes.find(ParentName);
        // Thrown before the new entry is made, so a failed registration leaves the table as it
        // was. A parent has to be registered before its children; an empty ParentName makes a
        // class without a parent.
        if (found == Table().classes.end())
            throw EReadError("Class " + ParentName + " not found");
        parent = found->second.get();
    }
    std::unique_ptr<TPublishedClass>& slot = Table().classes[Name];
    if (!slot)
        slot = std::make_unique<TPublishedClass>();
    // Kept in place, so that classes registered on top of this one keep a valid parent.
    slot->Name = Name;
    slot->Parent = parent;
    slot->Create = std::move(Create);
    slot->Properties = std::move(Properties);
    return *slot;
}

const TPublishedClass* FindPublishedClass(const AnsiString& Name)
{
    EnsureStandardClasses();
    const auto found = Table().classes.find(Name);
    return found == Table().classes.end() ? nullptr : found->second.get();
}

void AddPublishedClassSource(void (*Source)())
{
    TClassSources& sources = Sources();
    sources.sources.push_back(Source);
    // After the first use the list is not gone through again, so a late source has to run now; an
    // earlier one waits for EnsureStandardClasses.
    if (sources.registered)
        Source();
}

// An unknown name is no error here: false leaves the decision to the caller. A known field that
// refuses the component is one, and throws.
bool TPublishedMembers::BindField(const AnsiString& Name, TComponent* component, int Line) const
{
    const auto found = fields_.find(Name);
    if (found == fields_.end())
        return false;
    if (!found->second(component))
        ThrowReadError(Line, "Field " + Name + " cannot hold a " + AnsiString(component->ClassName()));
    return true;
}

const std::any& TPublishedMembers::Lookup(const AnsiString& Name, int Line) const
{
    const auto found = handlers_.find(Name);
    if (found == handlers_.end())
        ThrowReadError(Line, "Handler " + Name + " not found");
    return found->second;
}

TReadContext::TReadContext(TComponent* root, TPublishedMembers members) : root_(root), members_(std::move(members)) {}

void TReadContext::RunFixups()
{
    std::vector<std::function<void()>> fixups;
    // Emptying the member first lets a fixup add another without disturbing the loop; the added
    // one waits for the next RunFixups. A fixup runs at most once: if one throws, the rest are
    // dropped with the local list.
    fixups.swap(fixups_);
    for (const auto& fixup : fixups)
        fixup();
}

namespace Published {

int IntegerValue(const TFormValue& value, const AnsiString& name)
{
    if (value.Kind != TFormValueKind::Integer)
        ThrowReadError(value.Line, "Expected a whole number for " + name);
    // Checked before the cast, which would otherwise change the value: with a 32-bit int,
    // 2147483648 is refused rather than becoming -2147483648.
    if (value.Integer < INT_MIN || value.Integer > INT_MAX)
        ThrowReadError(value.Line, "The value of " + name + " is out of range");
    return static_cast<int>(value.Integer);
}

bool BooleanValue(const TFormValue& value, const AnsiString& name)
{
    if (value.Kind == TFormValueKind::Identifier) {
        if (value.Text == "True")
            return true;
        if (value.Text == "False")
            return false;
    }
    ThrowReadError(value.Line, "Expected True or False for " + name);
}

AnsiString StringValue(const TFormValue& value, const AnsiString& name)
{
    if (value.Kind != TFormValueKind::String)
        ThrowReadError(value.Line, "Expected a string for " + name);
    return value.Text;
}

// The result is the position in names, so names has to follow the enum's order from 0 without
// gaps: with alNone, alTop, alBottom the word alTop gives 1.
int EnumValue(const TFormValue& value, const AnsiString& name, const std::vector<const char*>& names)
{
    if (value.Kind == TFormValueKind::Identifier) {
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (value.Text == names[index])
                return static_cast<int>(index);
        }
    }
    AnsiString expected;
    for (std::size_t index = 0; index < names.size(); ++index)
        expected += AnsiString(index == 0 ? "" : ", ") + names[index];
    ThrowReadError(value.Line, "Expected one of " + expected + " for " + name);
}

std::vector<int> SetElementValues(const TFormValue& value, const AnsiString& name,
                                  const std::vector<const char*>& names)
{
    std::vector<int> indices;
    for (const AnsiString& item : value.Items) {
        TFormValue element = IdentifierOf(item);
        // IdentifierOf sets no line, so the set's own is copied in for the error message. An
        // element listed twice comes back twice, and a value without items gives an empty vector.
        element.Line = value.Line;
        indices.push_back(EnumValue(element, name, names));
    }
    return indices;
}

TFormValue IntegerOf(long long value)
{
    TFormValue result;
    result.Kind = TFormValueKind::Integer;
    result.Integer = value;
    return result;
}

TFormValue BooleanOf(bool value)
{
    return IdentifierOf(value ? "True" : "False");
}

TFormValue StringOf(const AnsiString& value)
{
    TFormValue result;
    result.Kind = TFormValueKind::String;
    result.Text = value;
    return result;
}

TFormValue IdentifierOf(const AnsiString& value)
{
    TFormValue result;
    result.Kind = TFormValueKind::Identifier;
    result.Text = value;
    return result;
}

TColor ColorValue(const TFormValue& value, const AnsiString& name)
{
    if (value.Kind == TFormValueKind::Integer) {
        // The range covers both the signed and the unsigned spelling of 32 bits: 4278190085 and
        // -16777211 are both the bits FF000005 and give the same colour.
        if (value.Integer < INT_MIN || value.Integer > UINT_MAX)
            ThrowReadError(value.Line, "The value of " + name + " is out of range");
        return static_cast<TColor>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value.Integer)));
    }
    if (value.Kind == TFormValueKind::Identifier) {
        for (const TNamedColor& named : kColorNames) {
            if (value.Text == named.Name)
                return named.Color;
        }
        ThrowReadError(value.Line, "Unknown colour " + value.Text + " for " + name);
    }
    ThrowReadError(value.Line, "Expected a colour for " + name);
}

// Where two names share a value, the one earlier in kColorNames is written; a colour without a
// name becomes a signed number. ColorValue accepts either form, so reading the result back gives
// the same colour.
TFormValue ColorOf(TColor value)
{
    for (const TNamedColor& named : kColorNames) {
        if (named.Color == value)
            return IdentifierOf(named.Name);
    }
    return IntegerOf(static_cast<std::int32_t>(value));
}

}
