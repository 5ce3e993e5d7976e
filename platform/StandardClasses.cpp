// The published properties of the platform's own classes, with the defaults they declare, and the
// class the reader and writer take for an instance of a class that registered none.

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormReader.h"
#include "Forms.h"
#include "Grids.h"
#include "Published.h"
#include "StdCtrls.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <vector>

namespace {

using namespace Published;

// The returned function holds no state; the owner it is given goes straight to the component's
// constructor. Classes that the reader must not make register null instead of a maker.
template <typename Component>
std::function<TComponent*(TComponent*)> Maker()
{
    return [](TComponent* owner) -> TComponent* { return new Component(owner); };
}

// Function statics, not globals: a component's registration may run before this file's globals
// are made.
const std::vector<const char*>& Charsets()
{
    // A name's index is the charset's numeric value, 0 or 1. CharsetValue and the writer in
    // AddFont both rely on that, so a name can only be added at the position of its number.
    static const std::vector<const char*> names = {"ANSI_CHARSET", "DEFAULT_CHARSET"};
    return names;
}

// Takes a charset as a name or as a number, since only the first two values have names here. The
// number 2 is accepted as it stands, while 256 raises EReadError on the value's line.
TFontCharset CharsetValue(const TFormValue& value, const AnsiString& name)
{
    if (value.Kind == TFormValueKind::Integer) {
        const int number = IntegerValue(value, name);
        if (number < 0 || number > 255)
            ThrowReadError(value.Line, "The value of " + name + " is out of range");
        return static_cast<TFontCharset>(number);
    }
    return static_cast<TFontCharset>(EnumValue(value, name, Charsets()));
}

// Starts from an empty set, so a style the file does not list is off, whatever the font had
// before. The names stand in TFontStyle's order, because the index of a name is cast straight to
// the enumerator; StyleOf holds the same list and must change with it.
TFontStyles StyleValue(const TFormValue& value, const AnsiString& name)
{
    static const std::vector<const char*> names = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    if (value.Kind != TFormValueKind::Set)
        ThrowReadError(value.Line, "Expected a set of font styles for " + name);
    TFontStyles styles;
    for (const int style : SetElementValues(value, name, names))
        styles << static_cast<TFontStyle>(style);
    return styles;
}

TFormValue StyleOf(TFontStyles styles)
{
    static const char* const names[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    TFormValue value;
    value.Kind = TFormValueKind::Set;
    // Runs through the enumerators and uses each as an index into names, so the output order is
    // fixed whatever order the styles were added in. A font with no style gives an empty set, not
    // an absent value.
    for (int style = fsBold; style <= fsStrikeOut; ++style) {
        if (styles.Contains(static_cast<TFontStyle>(style)))
            value.Items.push_back(names[style]);
    }
    return value;
}

// The five font properties as form files write them. The font is written whole when Stored says
// so, as it is for a control with a font of its own.
template <typename Class>
void AddFont(std::vector<TPropertyInfo>& properties, std::function<TFont*(const Class&)> fontOf,
             std::function<bool(const Class&)> stored)
{
    // Builds one property from a pair of font functions: read changes the owner's font in place,
    // write turns one part of it into a value. This lambda may capture by reference because it
    // runs only inside AddFont; the two closures it stores outlive the call and so copy what they
    // use. name is kept as a bare pointer, which works because the calls below pass string
    // literals.
    auto property = [&](const char* name, auto read, auto write) {
        properties.push_back(TPropertyInfo{
            AnsiString("Font.") + name,
            [fontOf, read, name](TPersistent& instance, const TFormValue& value, TReadContext&) {
                read(*fontOf(As<Class>(instance)), value, AnsiString("Font.") + name);
            },
            [fontOf, stored, write](const TPersistent& instance) -> std::optional<TFormValue> {
                const Class& owner = As<Class>(instance);
                // Decided for the font as a whole, so its parts are written together or left out
                // together; no part is compared with a default of its own.
                if (!stored(owner))
                    return std::nullopt;
                return write(*fontOf(owner));
            }});
    };
    property(
        "Charset", [](TFont& font, const TFormValue& value, const AnsiString& name) { font.SetCharset(CharsetValue(value, name)); },
        [](const TFont& font) {
            // Charsets 0 and 1 are written by name and others as a number; CharsetValue reads both
            // forms back.
            return font.Charset() < Charsets().size() ? IdentifierOf(Charsets()[font.Charset()]) : IntegerOf(font.Charset());
        });
    property(
        "Color", [](TFont& font, const TFormValue& value, const AnsiString& name) { font.SetColor(ColorValue(value, name)); },
        [](const TFont& font) { return ColorOf(font.Color()); });
    property(
        "Height", [](TFont& font, const TFormValue& value, const AnsiString& name) { font.SetHeight(IntegerValue(value, name)); },
        [](const TFont& font) { return IntegerOf(font.Height()); });
    property(
        "Name", [](TFont& font, const TFormValue& value, const AnsiString& name) { font.SetName(StringValue(value, name)); },
        [](const TFont& font) { return StringOf(font.Name()); });
    property(
        "Style", [](TFont& font, const TFormValue& value, const AnsiString& name) { font.SetStyle(StyleValue(value, name)); },
        [](const TFont& font) { return StyleOf(font.Style()); });
}

// Compares the font's data with that of a newly made TFont, so one changed part is enough to make
// the answer true.
bool DiffersFromDefaultFont(const TFont& font)
{
    const TFont fallback;
    return !(font.Data() == fallback.Data());
}

// A control's colour, with the default its class declares.
template <typename Class>
TPropertyInfo ControlColor(TColor fallback)
{
    // A class that registers its own Color hides its parent's when a property is looked up, as
    // FindProperty starts at the class itself. TForm uses this to declare clBtnFace over
    // TControl's clWindow.
    return Color<Class>(
        "Color", [](const Class& control) { return control.Color(); },
        [](Class& control, TColor value) { control.SetColor(value); }, fallback);
}

template <typename Class>
TPropertyInfo Caption()
{
    // String leaves out an empty value, so a control without a caption writes no Caption line.
    return String<Class>(
        "Caption", [](const Class& control) { return control.Caption(); },
        [](Class& control, const AnsiString& value) { control.SetCaption(value); });
}

// A property that names another component of the layout, as Target, by its name. That component
// may come further down the file, so the name is looked up once the whole layout is read.
template <typename Class, typename Target>
TPropertyInfo ComponentReference(const char* name, const char* targetKind, Target* (Class::*get)() const,
                                 void (Class::*set)(Target*))
{
    return {name,
            [name, targetKind, set](TPersistent& instance, const TFormValue& value, TReadContext& context) {
                // The kind is checked at once; only the lookup waits. A quoted string is refused
                // here even when it holds the name of a component.
                if (value.Kind != TFormValueKind::Identifier)
                    ThrowReadError(value.Line, AnsiString("Expected a component's name for ") + name);
                auto* component = &As<Class>(instance);
                // The fixup runs after this call has returned, so value is copied, for its text
                // and for the line in an error, while the instance is held by pointer and must
                // live until the fixups have run. context may be captured by reference because it
                // owns the list that holds the fixup.
                context.AddFixup([component, name, targetKind, set, value, &context] {
                    // The cast gives null for a component of another class as well as for a null
                    // result of the lookup, so both end in the same error, such as "FocusControl
                    // names no windowed control: Label1".
                    auto* target = dynamic_cast<Target*>(context.Root()->FindComponent(value.Text));
                    if (target == nullptr)
                        ThrowReadError(value.Line, AnsiString(name) + " names no " + targetKind + ": " + value.Text);
                    (component->*set)(target);
                });
            },
            [get](const TPersistent& instance) -> std::optional<TFormValue> {
                // No reference means no line in the file. Otherwise the target's name is written,
                // which the reader resolves again through the root.
                const Target* target = (As<Class>(instance).*get)();
                if (target == nullptr)
                    return std::nullopt;
                return IdentifierOf(target->Name());
            }};
}

const std::vector<const char*>& BevelCuts()
{
    // Ordered as the values of TBevelCut, since Enumeration casts between index and value. Both
    // bevels of TPanel share the list.
    static const std::vector<const char*> names = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
    return names;
}

const std::vector<const char*>& BorderStyles()
{
    // Position 0 stands for no border and 1 for a border, the numbers that BorderStyle converts to
    // and from.
    static const std::vector<const char*> names = {"bsNone", "bsSingle"};
    return names;
}

// The library's bsNone / bsSingle of a control, kept by the platform as whether it has a border.
template <typename Class>
TPropertyInfo BorderStyle()
{
    // The property works on the int 0 or 1 instead of an enumeration. The getter gives 1 for a
    // bordered control and 1 is also the default, so bsSingle is left out by the writer and only
    // bsNone appears in a written file.
    return Enumeration<Class, int>(
        "BorderStyle", [](const Class& control) { return control.Bordered() ? 1 : 0; },
        [](Class& control, int value) { control.SetBordered(value == 1); }, BorderStyles(), 1);
}

// The form gives and takes its limits as one struct, so the setter copies the struct, changes a
// single field and hands it back with the others as they were. Reading Constraints.MinWidth = 300
// thus passes the current MaxWidth along unchanged. A limit of 0 is the default and is not
// written.
TPropertyInfo ConstraintProperty(const char* name, int TSizeConstraints::*field)
{
    return Integer<TForm>(
        AnsiString("Constraints.") + name, [field](const TForm& form) { return form.Constraints().*field; },
        [field](TForm& form, int value) {
            TSizeConstraints constraints = form.Constraints();
            constraints.*field = value;
            form.SetConstraints(constraints);
        },
        0);
}

// Registers the base classes from the root down, since a parent must be known before another class
// names it. They all pass a null maker: they lend their properties to derived classes, and the
// reader makes none of them on its own.
void RegisterControls()
{
    RegisterPublishedClass("TComponent", "", nullptr, {});

    // The four bounds have no default and are always written. For the other values the fallback
    // has to equal what a new control starts with: the writer leaves out a value equal to it, and
    // reading the file back then relies on the constructor to supply it.
    std::vector<TPropertyInfo> control = {
        Integer<TControl>("Left", &TControl::Left, &TControl::SetLeft, std::nullopt),
        Integer<TControl>("Top", &TControl::Top, &TControl::SetTop, std::nullopt),
        Integer<TControl>("Width", &TControl::Width, &TControl::SetWidth, std::nullopt),
        Integer<TControl>("Height", &TControl::Height, &TControl::SetHeight, std::nullopt),
        Enumeration<TControl, TAlign>("Align", &TControl::Align, &TControl::SetAlign,
                                      {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}, alNone),
        Boolean<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, true),
        Boolean<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, true),
        ControlColor<TControl>(clWindow),
        Boolean<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true),
        Integer<TControl>("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault),
        String<TControl>("AccessibleName", &TControl::AccessibleName, &TControl::SetAccessibleName),
        EventProperty<TControl, TNotifyEvent>("OnClick", &TControl::OnClick),
        EventProperty<TControl, TNotifyEvent>("OnDblClick", &TControl::OnDblClick),
        EventProperty<TControl, TMouseEvent>("OnMouseDown", &TControl::OnMouseDown),
        EventProperty<TControl, TMouseMoveEvent>("OnMouseMove", &TControl::OnMouseMove),
        EventProperty<TControl, TMouseEvent>("OnMouseUp", &TControl::OnMouseUp),
    };
    // The font is written only for a control with ParentFont off; otherwise the file would pin
    // down a copy of the parent's font.
    AddFont<TControl>(control, [](const TControl& c) { return c.Font(); },
                      [](const TControl& c) { return !c.ParentFont(); });
    RegisterPublishedClass("TControl", "TComponent", nullptr, std::move(control));

    // TabStop is off at this level, and controls that are tab stops from the start register it
    // again with true. A TabOrder of -1 counts as unset and is left out.
    RegisterPublishedClass(
        "TWinControl", "TControl", nullptr,
        {
            Integer<TWinControl>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1),
            Boolean<TWinControl>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false),
        });
    // These two add no properties but must be registered, since classes further down name them as
    // parents.
    RegisterPublishedClass("TGraphicControl", "TControl", nullptr, {});
    RegisterPublishedClass("TCustomControl", "TWinControl", nullptr, {});

    // Color is declared again to give the form its own default. The enumeration names stand in the
    // order of their C++ values, as a name's place in the list is cast to the value; a name
    // inserted in the middle would shift the meaning of those after it.
    RegisterPublishedClass(
        "TForm", "TWinControl", nullptr,
        {
            Caption<TForm>(),
            ControlColor<TForm>(clBtnFace),
            // The client size is the bounds' size here; Width and Height write it.
            {"ClientWidth",
             [](TPersistent& form, const TFormValue& value, TReadContext&) {
                 As<TForm>(form).SetClientWidth(IntegerValue(value, "ClientWidth"));
             },
             [](const TPersistent&) -> std::optional<TFormValue> { return std::nullopt; }},
            {"ClientHeight",
             [](TPersistent& form, const TFormValue& value, TReadContext&) {
                 As<TForm>(form).SetClientHeight(IntegerValue(value, "ClientHeight"));
             },
             [](const TPersistent&) -> std::optional<TFormValue> { return std::nullopt; }},
            Enumeration<TForm, TFormBorderStyle>(
                "BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle,
                {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}, bsSizeable),
            Enumeration<TForm, TPosition>("Position", &TForm::Position, &TForm::SetPosition,
                                          {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                           "poScreenCenter", "poDesktopCenter", "poMainFormCenter",
                                           "poOwnerFormCenter"},
                                          poDesigned),
            ConstraintProperty("MinWidth", &TSizeConstraints::MinWidth),
            ConstraintProperty("MinHeight", &TSizeConstraints::MinHeight),
            ConstraintProperty("MaxWidth", &TSizeConstraints::MaxWidth),
            ConstraintProperty("MaxHeight", &TSizeConstraints::MaxHeight),
            EventProperty<TForm, TNotifyEvent>("OnCreate", &TForm::OnCreate),
            EventProperty<TForm, TCloseEvent>("OnClose", &TForm::OnClose),
        });
}

void RegisterStandardControls()
{
    // The parent's properties come along with TCustomControl, so only additions and changed
    // defaults are listed. A panel with bvRaised outside and bvNone inside writes neither bevel.
    RegisterPublishedClass(
        "TPanel", "TCustomControl", Maker<TPanel>(),
        {
            Caption<TPanel>(),
            ControlColor<TPanel>(clBtnFace),
            Enumeration<TPanel, TBevelCut>("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, BevelCuts(), bvRaised),
            Enumeration<TPanel, TBevelCut>("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, BevelCuts(), bvNone),
            Integer<TPanel>("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1),
            Enumeration<TPanel, TAlignment>("Alignment", &TPanel::Alignment, &TPanel::SetAlignment,
                                            {"taLeftJustify", "taRightJustify", "taCenter"}, taCenter),
        });

    // The names of a shape and the border styles share the prefix bs but not a list: each property
    // searches only its own names, so bsSingle is refused as a Shape.
    RegisterPublishedClass(
        "TBevel", "TGraphicControl", Maker<TBevel>(),
        {
            Enumeration<TBevel, TBevelShape>(
                "Shape", &TBevel::Shape, &TBevel::SetShape,
                {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}, bsBox),
            Enumeration<TBevel, TBevelStyle>("Style", &TBevel::Style, &TBevel::SetStyle, {"bsLowered", "bsRaised"},
                                             bsLowered),
        });

    // FocusControl is resolved once the layout is read, so a label may name an edit declared below
    // it. The target must be a TWinControl; another label is refused.
    RegisterPublishedClass(
        "TLabel", "TGraphicControl", Maker<TLabel>(),
        {
            Caption<TLabel>(),
            Boolean<TLabel>("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true),
            Boolean<TLabel>("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false),
            Boolean<TLabel>("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true),
            ComponentReference<TLabel, TWinControl>("FocusControl", "windowed control", &TLabel::FocusControl,
                                                    &TLabel::SetFocusControl),
        });

    // TabStop is registered a second time to turn its default round: true is now left out, and
    // false, which the entry of TWinControl would leave out, is written.
    RegisterPublishedClass(
        "TCheckBox", "TWinControl", Maker<TCheckBox>(),
        {
            Caption<TCheckBox>(),
            Boolean<TCheckBox>("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false),
            Boolean<TCheckBox>("TabStop", &TCheckBox::TabStop, &TCheckBox::SetTabStop, true),
        });

    // Text has no default but the empty string, so an edit with no text writes no Text line.
    RegisterPublishedClass(
        "TEdit", "TWinControl", Maker<TEdit>(),
        {
            String<TEdit>("Text", &TEdit::Text, &TEdit::SetText),
            Boolean<TEdit>("TabStop", &TEdit::TabStop, &TEdit::SetTabStop, true),
            EventProperty<TEdit, TNotifyEvent>("OnChange", &TEdit::OnChange),
        });

    // The list is registered as Items.Strings, the dotted form used in a layout. An empty list is
    // left out, and so is an ItemIndex of -1.
    RegisterPublishedClass(
        "TComboBox", "TWinControl", Maker<TComboBox>(),
        {
            Enumeration<TComboBox, TComboBoxStyle>(
                "Style", &TComboBox::Style, &TComboBox::SetStyle,
                {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}, csDropDown),
            Strings<TComboBox>("Items", &TComboBox::Items, &TComboBox::SetItems),
            // After the items, which form files write first.
            Integer<TComboBox>("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex, -1),
            Boolean<TComboBox>("TabStop", &TComboBox::TabStop, &TComboBox::SetTabStop, true),
            EventProperty<TComboBox, TNotifyEvent>("OnChange", &TComboBox::OnChange),
        });

    // BorderStyle is written only for a memo without a border, and Lines goes under the name
    // Lines.Strings.
    RegisterPublishedClass(
        "TMemo", "TWinControl", Maker<TMemo>(),
        {
            Strings<TMemo>("Lines", &TMemo::Lines, &TMemo::SetLines),
            Boolean<TMemo>("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false),
            Boolean<TMemo>("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true),
            Enumeration<TMemo, TScrollStyle>("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars,
                                             {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, ssNone),
            BorderStyle<TMemo>(),
            Boolean<TMemo>("TabStop", &TMemo::TabStop, &TMemo::SetTabStop, true),
            EventProperty<TMemo, TNotifyEvent>("OnChange", &TMemo::OnChange),
        });

    // Associate is set in a fixup, so the edit is attached after Min, Max, Position and the rest
    // of the layout have been given, wherever its line stands.
    RegisterPublishedClass(
        "TUpDown", "TWinControl", Maker<TUpDown>(),
        {
            ComponentReference<TUpDown, TEdit>("Associate", "edit", &TUpDown::Associate, &TUpDown::SetAssociate),
            Integer<TUpDown>("Min", &TUpDown::Min, &TUpDown::SetMin, 0),
            Integer<TUpDown>("Max", &TUpDown::Max, &TUpDown::SetMax, 100),
            Integer<TUpDown>("Position", &TUpDown::Position, &TUpDown::SetPosition, 0),
            Integer<TUpDown>("Increment", &TUpDown::Increment, &TUpDown::SetIncrement, 1),
            Boolean<TUpDown>("Wrap", &TUpDown::Wrap, &TUpDown::SetWrap, false),
            Boolean<TUpDown>("ArrowKeys", &TUpDown::ArrowKeys, &TUpDown::SetArrowKeys, true),
        });

    // Margin and Spacing have defaults other than 0, namely -1 and 4, so a 0 in either is a real
    // setting and is written.
    RegisterPublishedClass(
        "TBitBtn", "TWinControl", Maker<TBitBtn>(),
        {
            Caption<TBitBtn>(),
            Enumeration<TBitBtn, TButtonLayout>("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout,
                                                {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"},
                                                blGlyphLeft),
            Integer<TBitBtn>("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1),
            Integer<TBitBtn>("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4),
            Integer<TBitBtn>("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin, -1),
            // Named after a picture compiled into the program. Only the pixels are kept, so the
            // writer has no name to give back.
            {"Glyph",
             [](TPersistent& button, const TFormValue& value, TReadContext&) {
                 // Read outside the try block, so a value that is not a string raises its own
                 // error and is not wrapped in a second one.
                 const AnsiString name = StringValue(value, "Glyph");
                 try {
                     As<TBitBtn>(button).Glyph()->LoadFromResourceName(name);
                 } catch (const Exception& error) {
                     // Turns a failure to load the picture into a read error, keeping the message
                     // and adding the line of the layout it came from.
                     ThrowReadError(value.Line, error.Message());
                 }
             },
             [](const TPersistent&) -> std::optional<TFormValue> { return std::nullopt; }},
            Integer<TBitBtn>("ModalResult", &TBitBtn::ModalResult, &TBitBtn::SetModalResult, 0),
            Boolean<TBitBtn>("TabStop", &TBitBtn::TabStop, &TBitBtn::SetTabStop, true),
        });
}

void RegisterDialogs()
{
    // A dialog is registered under TComponent, not TControl, so it has no bounds, mouse events or
    // ParentFont to read or write.
    RegisterPublishedClass("TColorDialog", "TComponent", Maker<TColorDialog>(),
                           {Color<TColorDialog>("Color", &TColorDialog::Color, &TColorDialog::SetColor, clBlack)});

    std::vector<TPropertyInfo> fontDialog;
    // With no ParentFont to ask, the font is stored when it differs from a new one. All five parts
    // are then written, even if only the height was changed.
    AddFont<TFontDialog>(fontDialog, [](const TFontDialog& dialog) { return dialog.Font(); },
                         [](const TFontDialog& dialog) { return DiffersFromDefaultFont(*dialog.Font()); });
    RegisterPublishedClass("TFontDialog", "TComponent", Maker<TFontDialog>(), std::move(fontDialog));
}

// A size per column or row, as the library writes it: the list of every size, only when some size
// differs from the default. Read back, every size is checked before any is set, so a bad list
// changes nothing.
TPropertyInfo GridSizes(const char* name, const char* sizeName, const char* lines, int (TCustomGrid::*count)() const,
                        int (TCustomGrid::*defaultSize)() const, int (TCustomGrid::*size)(int) const,
                        void (TCustomGrid::*setSize)(int, int))
{
    // Both closures capture by copy because they run after GridSizes has returned. The member
    // pointers let one function serve columns and rows. The texts are kept as bare pointers, so a
    // caller has to pass literals or strings that last as long as the registration.
    return {name,
            [=](TPersistent& instance, const TFormValue& value, TReadContext&) {
                TCustomGrid& grid = As<TCustomGrid>(instance);
                if (value.Kind != TFormValueKind::List)
                    ThrowReadError(value.Line, AnsiString("Expected a list of sizes for ") + name);
                // A shorter list is allowed: three widths for five columns set columns 0 to 2 and
                // give no size to 3 and 4. A longer one is refused, so the count has to be set
                // before this property is read.
                if (value.Items.size() > static_cast<std::size_t>((grid.*count)()))
                    ThrowReadError(value.Line, AnsiString(name) + " lists " + AnsiString(std::to_string(value.Items.size())) +
                                                   " sizes for " + AnsiString(std::to_string((grid.*count)())) +
                                                   " " + lines);
                std::vector<int> sizes;
                for (std::size_t index = 0; index < value.Items.size(); ++index) {
                    const std::string& text = value.Items[index].str();
                    long long number = 0;
                    // Parsed as long long so that a number just beyond int, such as 3000000000, is
                    // read and then refused by the INT_MAX test. from_chars accepts no leading
                    // space or plus sign and stops at the first character that does not fit, so
                    // for "12a" end falls short of the text's end and the item is refused.
                    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
                    // ItemKinds is a separate vector beside Items, so its size is checked before
                    // it is indexed. The kind counts as well as the text: a quoted '64' is refused
                    // although its text would parse.
                    const bool whole = index < value.ItemKinds.size() && value.ItemKinds[index] == TFormValueKind::Integer &&
                                       error == std::errc() && end == text.data() + text.size();
                    if (!whole || number > INT_MAX)
                        ThrowReadError(value.Line, AnsiString("Expected a list of sizes for ") + name);
                    // Tested apart from the other checks to give a message of its own; it also
                    // keeps numbers below the range of int away from the cast that follows.
                    if (number < 0)
                        ThrowReadError(value.Line, AnsiString(sizeName) + " must not be negative");
                    sizes.push_back(static_cast<int>(number));
                }
                // The grid changes only from here on; an item's place in the list is the column or
                // row it sizes.
                for (std::size_t index = 0; index < sizes.size(); ++index)
                    (grid.*setSize)(static_cast<int>(index), sizes[index]);
            },
            [=](const TPersistent& instance) -> std::optional<TFormValue> {
                const TCustomGrid& grid = As<TCustomGrid>(instance);
                // A negative default counts as 0: with a default of -1, sizes of 0 are taken as
                // unchanged.
                const int fallback = std::max((grid.*defaultSize)(), 0);
                const int total = (grid.*count)();
                bool differs = false;
                // Stops at the first size that differs, as one is enough to need the list.
                for (int index = 0; index < total && !differs; ++index)
                    differs = (grid.*size)(index) != fallback;
                if (!differs)
                    return std::nullopt;
                TFormValue value;
                value.Kind = TFormValueKind::List;
                // Position is the only link between a number and its column or row, so default
                // sizes are written too: widths 64, 100, 64 with a default of 64 give all three
                // numbers.
                for (int index = 0; index < total; ++index) {
                    value.Items.push_back(AnsiString(std::to_string((grid.*size)(index))));
                    value.ItemKinds.push_back(TFormValueKind::Integer);
                }
                return value;
            }};
}

void RegisterGrids()
{
    // Static because the Options closures use the list after this function has returned, and a
    // static needs no capture. The order must be that of TGridOption: an index is cast to the
    // option when reading, and the option's number picks its name when writing.
    static const std::vector<const char*> options = {
        "goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",  "goRangeSelect",
        "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving",
        "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"};
    // A local, so the writer keeps a copy. It has to match the options a new grid starts with,
    // since a grid with just these writes no Options line.
    const TGridOptions defaultOptions = TGridOptions() << goFixedVertLine << goFixedHorzLine << goVertLine
                                                       << goHorzLine << goRangeSelect;
    // The reader does not make this class itself; TDrawGrid and TStringGrid take these properties
    // through the parent chain.
    RegisterPublishedClass(
        "TCustomGrid", "TCustomControl", nullptr,
        {
            Integer<TCustomGrid>("ColCount", &TCustomGrid::ColCount, &TCustomGrid::SetColCount, 5),
            Integer<TCustomGrid>("RowCount", &TCustomGrid::RowCount, &TCustomGrid::SetRowCount, 5),
            Integer<TCustomGrid>("FixedCols", &TCustomGrid::FixedCols, &TCustomGrid::SetFixedCols, 1),
            Integer<TCustomGrid>("FixedRows", &TCustomGrid::FixedRows, &TCustomGrid::SetFixedRows, 1),
            Integer<TCustomGrid>("DefaultColWidth", &TCustomGrid::DefaultColWidth, &TCustomGrid::SetDefaultColWidth, 64),
            Integer<TCustomGrid>("DefaultRowHeight", &TCustomGrid::DefaultRowHeight,
                                 &TCustomGrid::SetDefaultRowHeight, 24),
            Boolean<TCustomGrid>("DefaultDrawing", &TCustomGrid::DefaultDrawing, &TCustomGrid::SetDefaultDrawing, true),
            Color<TCustomGrid>("FixedColor", &TCustomGrid::FixedColor, &TCustomGrid::SetFixedColor, clBtnFace),
            BorderStyle<TCustomGrid>(),
            Boolean<TCustomGrid>("TabStop", &TCustomGrid::TabStop, &TCustomGrid::SetTabStop, true),
            {"Options",
             [](TPersistent& grid, const TFormValue& value, TReadContext&) {
                 if (value.Kind != TFormValueKind::Set)
                     ThrowReadError(value.Line, "Expected a set of grid options for Options");
                 // Built from an empty set, so the list replaces the options instead of adding to
                 // them: Options = [goEditing] also turns off the default lines. SetOptions is
                 // called once, after all the names have been accepted, so an unknown name leaves
                 // the grid as it was.
                 TGridOptions chosen;
                 for (const int option : SetElementValues(value, "Options", options))
                     chosen << static_cast<TGridOption>(option);
                 As<TCustomGrid>(grid).SetOptions(chosen);
             },
             [defaultOptions](const TPersistent& grid) -> std::optional<TFormValue> {
                 const TGridOptions chosen = As<TCustomGrid>(grid).Options();
                 // A set that differs is written whole, not as a difference from the default. An
                 // empty set differs too and is written without items; leaving it out would bring
                 // the defaults back on reading.
                 if (chosen == defaultOptions)
                     return std::nullopt;
                 TFormValue value;
                 value.Kind = TFormValueKind::Set;
                 for (std::size_t option = 0; option < options.size(); ++option) {
                     if (chosen.Contains(static_cast<TGridOption>(option)))
                         value.Items.push_back(options[option]);
                 }
                 return value;
             }},
            // After the counts and default sizes, which a layout lists first, as these depend on them.
            GridSizes("ColWidths", "Column width", "columns", &TCustomGrid::ColCount, &TCustomGrid::DefaultColWidth,
                      &TCustomGrid::ColWidths, &TCustomGrid::SetColWidths),
            GridSizes("RowHeights", "Row height", "rows", &TCustomGrid::RowCount, &TCustomGrid::DefaultRowHeight,
                      &TCustomGrid::RowHeights, &TCustomGrid::SetRowHeights),
        });
    // The events are members of TCustomDrawGrid, which has no entry of its own here; the cast to
    // it in EventProperty holds because a TDrawGrid is one. OnColumnMoved and OnRowMoved have the
    // same event type, so one handler of a form can be bound to both.
    RegisterPublishedClass("TDrawGrid", "TCustomGrid", Maker<TDrawGrid>(),
                           {
                               EventProperty<TCustomDrawGrid, TDrawCellEvent>("OnDrawCell", &TCustomDrawGrid::OnDrawCell),
                               EventProperty<TCustomDrawGrid, TSelectCellEvent>("OnSelectCell", &TCustomDrawGrid::OnSelectCell),
                               EventProperty<TCustomDrawGrid, TNotifyEvent>("OnTopLeftChanged", &TCustomDrawGrid::OnTopLeftChanged),
                               EventProperty<TCustomDrawGrid, TGetEditEvent>("OnGetEditText", &TCustomDrawGrid::OnGetEditText),
                               EventProperty<TCustomDrawGrid, TSetEditEvent>("OnSetEditText", &TCustomDrawGrid::OnSetEditText),
                               EventProperty<TCustomDrawGrid, TMovedEvent>("OnColumnMoved", &TCustomDrawGrid::OnColumnMoved),
                               EventProperty<TCustomDrawGrid, TMovedEvent>("OnRowMoved", &TCustomDrawGrid::OnRowMoved),
                           });
    // Adds no properties, but without an entry the reader could not make a TStringGrid by name.
    RegisterPublishedClass("TStringGrid", "TDrawGrid", Maker<TStringGrid>(), {});
}

}

// RegisterControls goes first because the other three name its classes as parents. Those three do
// not depend on one another.
void RegisterStandardClasses()
{
    RegisterControls();
    RegisterStandardControls();
    RegisterDialogs();
    RegisterGrids();
}

// Looks for an entry under the instance's exact class name and otherwise settles for the nearest
// platform base. A form class that registered nothing is treated as TForm, so the properties of
// TForm and its parents still apply to it.
const TPublishedClass& PublishedClassOf(const TComponent& Instance)
{
    if (const TPublishedClass* own = FindPublishedClass(AnsiString(Instance.ClassName())))
        return *own;
    // The platform's bases, most derived first.
    const char* base = "TComponent";
    // The order decides the result: a grid is also a TCustomControl and a TWinControl, so testing
    // either of those first would lose the grid's properties. A base added here has to go ahead of
    // the classes it derives from.
    if (dynamic_cast<const TForm*>(&Instance))
        base = "TForm";
    else if (dynamic_cast<const TCustomGrid*>(&Instance))
        base = "TCustomGrid";
    else if (dynamic_cast<const TCustomControl*>(&Instance))
        base = "TCustomControl";
    else if (dynamic_cast<const TWinControl*>(&Instance))
        base = "TWinControl";
    else if (dynamic_cast<const TGraphicControl*>(&Instance))
        base = "TGraphicControl";
    else if (dynamic_cast<const TControl*>(&Instance))
        base = "TControl";
    // Dereferenced without a test because each base named above is registered by RegisterControls
    // or RegisterGrids. A name changed there has to be changed here as well, or the lookup gives
    // null.
    return *FindPublishedClass(base);
}
