/*
 * Typically a setter here stores the new value in the control and then, if a handle exists, tells
 * it with an Apply call that carries no value, so the field has to be set first. Labels also size
 * themselves to their text and draw themselves in Paint, so a new caption is measured by
 * AdjustBounds and repainted through Invalidate. What the user does arrives through methods such
 * as ItemChosenByUser and TextEditedByUser, which update the same fields without calling the
 * handle.
 */
#include "StdCtrls.h"

#include "Handles.h"
#include "WindowSystem.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The caption as shown, and where in it the accelerator is (npos for none): a single & marks the
// character after it, && stands for one &, and a & at the very end shows as it is.
std::pair<std::string, std::size_t> ShownCaption(std::string_view caption, bool accelChars)
{
    if (!accelChars)
        return {std::string(caption), std::string::npos};
    // With "&Save && E&xit" the result is "Save & Exit" and 0: the S sets the accelerator, && adds
    // one &, and the later x is shown but marks nothing, because the first mark wins. The position
    // counts bytes in the shown text, not in the caption, so "E&xit" gives 1.
    std::string shown;
    std::size_t accelerator = std::string::npos;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && accelerator == std::string::npos)
                accelerator = shown.size();
        }
        shown += caption[i];
    }
    return {shown, accelerator};
}

}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel()
{
    SetFocusControl(nullptr);
    DestroyHandle();
}

void TLabel::SetShowAccelChar(bool Value)
{
    showAccelChar_ = Value;
    // The same caption can change width here: "A&B" shows two characters with the mark read and
    // three without.
    AdjustBounds();
    Invalidate();
    if (HandleAllocated())
        Handle()->ApplyCaption();
}

AnsiString TLabel::DisplayText() const
{
    return AnsiString(ShownCaption(caption_.view(), showAccelChar_).first);
}

void TLabel::SetFocusControl(TWinControl* Value)
{
    // Leaving the old control before joining the new one keeps the link when both are the same: it
    // is removed, then added again.
    if (focusControl_)
        focusControl_->RemoveLabel(this);
    focusControl_ = Value;
    if (focusControl_)
        focusControl_->AddLabel(this);
    if (HandleAllocated())
        Handle()->ApplyFocusControl();
}

void TLabel::AcceleratorPressed()
{
    if (focusControl_ && focusControl_->CanFocus())
        focusControl_->SetFocus();
}

TAccessibleDescription TLabel::AccessibleDescription() const
{
    TAccessibleDescription description = TGraphicControl::AccessibleDescription();
    if (description.Name.IsEmpty())
        description.Name = DisplayText();
    return description;
}

void TLabel::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    AdjustBounds();
    Invalidate();
    if (HandleAllocated())
        Handle()->ApplyCaption();
}

void TLabel::SetAutoSize(bool Value)
{
    autoSize_ = Value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool Value)
{
    transparent_ = Value;
    Invalidate();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_)
        return;
    // Text can only be measured where fonts can be had: with a window system.
    TWindowSystem* windowSystem = FindWindowSystem();
    // The bounds stay as they are without a window system, and also when the measuring below
    // yields nothing. CreateHandle calls this again for a caption set that early.
    if (windowSystem == nullptr)
        return;
    if (const std::optional<TSize> extent = windowSystem->ScreenTextExtent(DisplayText().view(), Font()->Data()))
        SetBounds(Left(), Top(), extent->cx, extent->cy);
}

void TLabel::Paint()
{
    TCanvas& canvas = *Canvas();
    const TRect rect = ClientRect();
    if (!transparent_) {
        // A label shows its parent's colour behind its text, as if it were painted on the parent.
        canvas.Brush()->SetColor(Parent() ? Parent()->Color() : Color());
        canvas.FillRect(rect);
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->Assign(Font());
    const std::pair<std::string, std::size_t> caption = ShownCaption(caption_.view(), showAccelChar_);
    const std::string& shown = caption.first;
    const std::size_t accelerator = caption.second;
    canvas.TextRect(rect, 0, 0, AnsiString(shown));
    if (accelerator != std::string::npos) {
        // The accelerator's character again, underlined, over itself.
        const AnsiString before(shown.substr(0, accelerator));
        TFontStyles style = Font()->Style();
        style << fsUnderline;
        canvas.Font()->SetStyle(style);
        // The whole character, however many bytes it takes.
        const auto continues = [&](std::size_t at) {
            return at < shown.size() && (static_cast<unsigned char>(shown[at]) & 0xC0) == 0x80;
        };
        // In UTF-8 each byte after a character's first has the form 10xxxxxx. For an accelerator
        // é, bytes C3 A9, the length grows to 2; drawing one byte would cut the character in half.
        std::size_t length = 1;
        while (continues(accelerator + length))
            ++length;
        canvas.TextRect(rect, canvas.TextWidth(before), 0, AnsiString(shown.substr(accelerator, length)));
    }
}

std::unique_ptr<TWidgetHandle> TLabel::CreateHandle()
{
    auto handle = WindowSystem().NewLabelHandle(this);
    AdjustBounds();
    return handle;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    if (HandleAllocated())
        Handle()->ApplyCaption();
}

void TCheckBox::SetChecked(bool Value)
{
    // Setting the present state is no click. The new state is stored before Click, so a handler
    // that sets the same value again ends here.
    if (Value == checked_)
        return;
    checked_ = Value;
    if (HandleAllocated())
        Handle()->ApplyChecked();
    Click();
}

std::unique_ptr<TWidgetHandle> TCheckBox::CreateHandle()
{
    return WindowSystem().NewCheckBoxHandle(this);
}

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

TEdit::~TEdit()
{
    SetArrowKeys(nullptr);
}

void TEdit::SetArrowKeys(TEditArrowKeys* Value)
{
    if (arrowKeys_ == Value)
        return;
    // The field changes before the old arrows are told, so EditReleased already finds ArrowKeys()
    // without them.
    TEditArrowKeys* released = std::exchange(arrowKeys_, Value);
    if (released)
        released->EditReleased();
}

void TEdit::KeyDown(unsigned short& Key, TShiftState Shift)
{
    // The base goes first and may change Key, which is passed by reference; the test below sees
    // what is left. Key becomes 0 only when the arrows report a step, so otherwise an Up or Down
    // stays as it was.
    TWinControl::KeyDown(Key, Shift);
    if ((Key == VK_UP || Key == VK_DOWN) && arrowKeys_ && arrowKeys_->ArrowKeyPressed(Key == VK_UP))
        Key = 0;
}

void TEdit::SetText(const AnsiString& Value)
{
    // Because text_ is stored before OnChange runs, a handler that sets the same text again stops
    // here instead of raising the event endlessly.
    if (Value == text_)
        return;
    text_ = Value;
    if (HandleAllocated())
        Handle()->ApplyText();
    if (OnChange)
        OnChange(this);
}

std::unique_ptr<TWidgetHandle> TEdit::CreateHandle()
{
    return WindowSystem().NewEditHandle(this);
}

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

void TComboBox::SetItems(const std::vector<AnsiString>& Value)
{
    items_ = Value;
    // An index into the old items could lie past the end of the new ones, so the choice is
    // dropped, without OnChange.
    itemIndex_ = -1;
    if (HandleAllocated())
        Handle()->ApplyItems();
}

void TComboBox::SetItemIndex(int Value)
{
    // With three items, -1 to 2 pass. The cast matters: compared with the unsigned size, -1 would
    // turn into a huge number and be refused.
    if (Value < -1 || Value >= static_cast<int>(items_.size()))
        throw ERangeError("List index out of bounds (" + AnsiString(std::to_string(Value)) + ")");
    itemIndex_ = Value;
    if (HandleAllocated())
        Handle()->ApplyItemIndex();
}

void TComboBox::SetStyle(TComboBoxStyle Value)
{
    style_ = Value;
    if (HandleAllocated())
        Handle()->ApplyStyle();
}

void TComboBox::ItemChosenByUser(int Index)
{
    itemIndex_ = Index;
    if (OnChange)
        OnChange(this);
}

std::unique_ptr<TWidgetHandle> TComboBox::CreateHandle()
{
    return WindowSystem().NewComboBoxHandle(this);
}

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
}

void TMemo::SetLines(const std::vector<AnsiString>& Value)
{
    lines_ = Value;
    if (HandleAllocated())
        Handle()->ApplyText();
}

AnsiString TMemo::Text() const
{
    std::string text;
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        if (index > 0)
            text += '\n';
        text += lines_[index].str();
    }
    return AnsiString(std::move(text));
}

void TMemo::SetReadOnly(bool Value)
{
    readOnly_ = Value;
    ApplyStyle();
}

void TMemo::SetWordWrap(bool Value)
{
    wordWrap_ = Value;
    ApplyStyle();
}

void TMemo::SetScrollBars(TScrollStyle Value)
{
    scrollBars_ = Value;
    ApplyStyle();
}

void TMemo::SetBordered(bool Value)
{
    bordered_ = Value;
    if (HandleAllocated())
        Handle()->ApplyBorder();
}

void TMemo::ApplyStyle()
{
    if (HandleAllocated())
        Handle()->ApplyStyle();
}

void TMemo::TextEditedByUser(const AnsiString& Text)
{
    std::vector<AnsiString> lines;
    std::string_view rest = Text.view();
    while (true) {
        // After the last break find gives npos, for which substr takes all that remains. Text
        // ending in a break therefore yields a final empty line, and empty text yields one empty
        // line, not none.
        const std::size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    if (lines == lines_)
        return;
    lines_ = std::move(lines);
    if (OnChange)
        OnChange(this);
}

std::unique_ptr<TWidgetHandle> TMemo::CreateHandle()
{
    return WindowSystem().NewMemoHandle(this);
}
