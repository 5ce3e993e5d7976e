/*
 * Acts as a window system by writing requests to a log and answering from settings and a little
 * state. The factories build a handle and pass it through Made, which logs it and lists it in
 * windows_; the caller owns it, and its destructor takes it off the list through Forget. Handles
 * log through the system and share its focused_ and grabbed_ pointers. Either side may go first: a
 * dying system cuts its windows loose, and a dying window removes itself. Plain lookups, such as
 * system colours, pictures and clipboard text, leave no line in the log.
 */
#include "NullWindowSystem.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "Forms.h"
#include "Grids.h"
#include "RecordingDevice.h"
#include "StdCtrls.h"

#include <algorithm>
#include <string_view>

namespace {

std::string NameOf(const TControl* control)
{
    return control->Name().IsEmpty() ? control->ClassName() : control->Name().str();
}

std::string Corners(const TRect& rect)
{
    return std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," + std::to_string(rect.Right) + "," +
           std::to_string(rect.Bottom);
}

}

// Every window the null system makes. It answers with its control's own settings, as a real
// window that showed them would.
class TNullWindowSystem::THandle : public TWidgetHandle {
public:
    THandle(TNullWindowSystem& system, TControl* control) : TWidgetHandle(control), system_(&system) {}
    // While the system lives, this reads the control's name for the log line, so a control has to
    // destroy its window while that name can still be read.
    ~THandle() override
    {
        Note("DestroyHandle");
        if (system_ != nullptr)
            system_->Forget(this);
    }
    // The system went first: the window has no one left to tell.
    void Orphan() { system_ = nullptr; }

    TSize ClientSize() const override { return TSize{Control()->Width(), Control()->Height()}; }
    void Invalidate() override { Note("Invalidate"); }
    void ApplyBounds() override { Note("ApplyBounds"); }
    void ApplyVisible() override { Note("ApplyVisible"); }
    void ApplyEnabled() override { Note("ApplyEnabled"); }
    void ApplyColor() override { Note("ApplyColor"); }
    void ApplyFont() override { Note("ApplyFont"); }
    void ApplyCursor() override { Note("ApplyCursor"); }
    void ApplyAccessibleName() override { Note("ApplyAccessibleName"); }
    void ApplyAccessibleDescription() override { Note("ApplyAccessibleDescription"); }
    void Raise() override { Note("Raise"); }

    bool HasFocus() const override { return system_ != nullptr && system_->focused_ == this; }
    void SetFocus() override
    {
        Note("SetFocus");
        if (system_ != nullptr)
            system_->MoveFocus(this);
    }
    void KillFocus() override
    {
        Note("KillFocus");
        // HasFocus is true only while a system is attached, so system_ needs no check of its own
        // here. A window without the focus leaves it where it is.
        if (HasFocus())
            system_->MoveFocus(nullptr);
    }
    void ApplyTakesFocus(bool takesFocus) override
    {
        Note(takesFocus ? "ApplyTakesFocus true" : "ApplyTakesFocus false");
        // Only taking the focus away has an effect; true is just logged and does not bring the
        // focus here.
        if (!takesFocus && HasFocus())
            system_->MoveFocus(nullptr);
    }

    void GrabPointer() override
    {
        Note("GrabPointer");
        if (system_ != nullptr)
            system_->grabbed_ = this;
    }
    void ReleasePointer() override
    {
        Note("ReleasePointer");
        // Only the holder can let go: if A grabs and then B grabs, a late release from A leaves B
        // holding the pointer.
        if (system_ != nullptr && system_->grabbed_ == this)
            system_->grabbed_ = nullptr;
    }

    void ApplyCaption() override { Note("ApplyCaption"); }
    void ApplyBorder() override { Note("ApplyBorder"); }
    void ApplyText() override { Note("ApplyText"); }
    void ApplyChecked() override { Note("ApplyChecked"); }
    void ApplyItems() override { Note("ApplyItems"); }
    void ApplyItemIndex() override { Note("ApplyItemIndex"); }
    void ApplyStyle() override { Note("ApplyStyle"); }
    void ApplyFocusControl() override { Note("ApplyFocusControl"); }
    void ApplySizeLimits(const TWindowSizeLimits&) override { Note("ApplySizeLimits"); }
    void ApplyTabOrder(const std::vector<TWidgetHandle*>&) override { Note("ApplyTabOrder"); }
    void SetModal(bool modal) override { Note(modal ? "SetModal true" : "SetModal false"); }
    // Nothing can hide the window while a test waits, so the wait is over at once.
    void WaitUntilHidden() override { Note("WaitUntilHidden"); }
    void EndModal() override { Note("EndModal"); }

    virtual bool PaintOn(TCanvasDevice&) { return false; }

protected:
    // Adds the control's name after the request, while the overload below takes a finished line
    // and adds nothing. Both drop the request once the system is gone.
    void Note(const char* request)
    {
        if (system_ != nullptr)
            system_->Note(request, Control());
    }
    void Note(std::string request)
    {
        if (system_ != nullptr)
            system_->Note(std::move(request));
    }

private:
    TNullWindowSystem* system_;
};

class TNullWindowSystem::TPaintedHandle : public THandle {
public:
    TPaintedHandle(TNullWindowSystem& system, TControl* control, TCanvas* canvas, std::function<void()> paint)
        : THandle(system, control), canvas_(canvas), paint_(std::move(paint))
    {
    }

    bool PaintOn(TCanvasDevice& device) override
    {
        // The canvas gets its former device back after painting, so a paint inside another paint
        // on the same canvas returns to the outer one's device.
        TCanvasDevice* previous = canvas_->Device();
        canvas_->SetDevice(&device);
        paint_();
        canvas_->SetDevice(previous);
        return true;
    }

private:
    TCanvas* canvas_;
    std::function<void()> paint_;
};

// A grid's window also takes the grid's own requests, as the grid's window in a real system does.
class TNullWindowSystem::TGridHandle : public THandle, public TGridWindow {
public:
    // The grid learns of its window here, before Made runs, so anything it asked of the window at
    // this moment would be logged ahead of "NewGridHandle".
    TGridHandle(TNullWindowSystem& system, TCustomGrid* grid) : THandle(system, grid), grid_(grid)
    {
        grid_->SetWindow(this);
    }
    ~TGridHandle() override { grid_->SetWindow(nullptr); }

    void InvalidateArea(const TRect& Area) override { Note("InvalidateArea " + NameOf(grid_) + " " + Corners(Area)); }
    void ScrollArea(const TRect& Area, int DX, int DY) override
    {
        // Goes to the finished-line overload, so the grid's name is put in by hand. With DX 0 and
        // DY -5 on a grid named Grid1 the line reads "ScrollArea Grid1 0,0,64,20 by 0,-5".
        Note("ScrollArea " + NameOf(grid_) + " " + Corners(Area) + " by " + std::to_string(DX) + "," +
             std::to_string(DY));
    }
    void ModelChanged() override { THandle::Note("ModelChanged"); }

private:
    TCustomGrid* grid_;
};

// A window leaves windows_ through Forget as it is destroyed, so the pointers here lead to live
// windows. Those that outlive the system then log nothing and report no focus.
TNullWindowSystem::~TNullWindowSystem()
{
    for (THandle* window : windows_)
        window->Orphan();
}

// Compares beginnings, so "SetFocus Edit1" also matches a logged "SetFocus Edit10", and an empty
// text matches as soon as there is any request.
bool TNullWindowSystem::Asked(const std::string& request) const
{
    return std::any_of(requests_.begin(), requests_.end(),
                       [&](const std::string& made) { return std::string_view(made).starts_with(request); });
}

TWidgetHandle* TNullWindowSystem::FocusedWindow() const
{
    return focused_;
}

TWidgetHandle* TNullWindowSystem::PointerGrabbedBy() const
{
    return grabbed_;
}

bool TNullWindowSystem::Paint(TControl* control, TCanvasDevice& device)
{
    for (THandle* window : windows_) {
        // Takes the control's first window in the order of making. The loop ends with the paint,
        // so a callback that makes further windows, and so grows windows_, does not disturb the
        // search.
        if (window->Control() == control)
            return window->PaintOn(device);
    }
    return false;
}

void TNullWindowSystem::Note(const char* request, const TControl* control)
{
    Note(std::string(request) + " " + NameOf(control));
}

// The list gets a plain pointer while the ownership goes to the caller; the entry stays good
// because the handle's destructor calls Forget.
std::unique_ptr<TWidgetHandle> TNullWindowSystem::Made(const char* factory, std::unique_ptr<THandle> handle)
{
    Note(factory, handle->Control());
    windows_.push_back(handle.get());
    return handle;
}

void TNullWindowSystem::MoveFocus(THandle* to)
{
    THandle* from = focused_;
    // Keeps a repeated SetFocus from sending FocusChanged when nothing changed.
    if (from == to)
        return;
    // Set before the controls hear of it, so HasFocus already gives the new answer inside
    // FocusChanged. When the focus goes from Edit1 to Edit2, Edit1 is told first and finds it
    // gone, then Edit2 finds that it has it.
    focused_ = to;
    // Both windows tell their controls, as a real system's focus-out and focus-in do.
    for (THandle* window : {from, to}) {
        if (window == nullptr)
            continue;
        // A control that is not a TWinControl can be given the focus but is told nothing.
        if (auto* windowed = dynamic_cast<TWinControl*>(window->Control()))
            windowed->FocusChanged();
    }
}

// Called from THandle's destructor, when the derived part of the window is already gone, so only
// the address is compared.
void TNullWindowSystem::Forget(const THandle* handle)
{
    // A window that goes takes the focus and the pointer with it, without a word to its control,
    // which is going too.
    if (focused_ == handle)
        focused_ = nullptr;
    if (grabbed_ == handle)
        grabbed_ = nullptr;
    std::erase(windows_, handle);
}

void TNullWindowSystem::Start()
{
    Note("Start");
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewControlHandle(TControl* control)
{
    return Made("NewControlHandle", std::make_unique<THandle>(*this, control));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewPaintedHandle(TControl* control, TCanvas* canvas,
                                                                   std::function<void()> paint, bool takesFocus)
{
    return Made(takesFocus ? "NewPaintedHandle taking focus" : "NewPaintedHandle",
                std::make_unique<TPaintedHandle>(*this, control, canvas, std::move(paint)));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewGridHandle(TCustomGrid* grid)
{
    return Made("NewGridHandle", std::make_unique<TGridHandle>(*this, grid));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewLabelHandle(TLabel* label)
{
    return Made("NewLabelHandle", std::make_unique<THandle>(*this, label));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewCheckBoxHandle(TCheckBox* box)
{
    return Made("NewCheckBoxHandle", std::make_unique<THandle>(*this, box));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewEditHandle(TEdit* edit)
{
    return Made("NewEditHandle", std::make_unique<THandle>(*this, edit));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewComboBoxHandle(TComboBox* list)
{
    return Made("NewComboBoxHandle", std::make_unique<THandle>(*this, list));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewMemoHandle(TMemo* memo)
{
    return Made("NewMemoHandle", std::make_unique<THandle>(*this, memo));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewUpDownHandle(TUpDown* arrows)
{
    return Made("NewUpDownHandle", std::make_unique<THandle>(*this, arrows));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewBitBtnHandle(TBitBtn* button)
{
    return Made("NewBitBtnHandle", std::make_unique<THandle>(*this, button));
}

std::unique_ptr<TWidgetHandle> TNullWindowSystem::NewFormHandle(TForm* form)
{
    return Made("NewFormHandle", std::make_unique<THandle>(*this, form));
}

void TNullWindowSystem::SetApplicationIcon(std::string_view pictureData)
{
    Note("SetApplicationIcon " + std::to_string(pictureData.size()) + " bytes");
}

void TNullWindowSystem::RunEventLoop()
{
    Note("RunEventLoop");
}

void TNullWindowSystem::QuitEventLoop()
{
    Note("QuitEventLoop");
}

void TNullWindowSystem::ShowErrorBox(const AnsiString& title, const AnsiString& text)
{
    Note("ShowErrorBox " + title.str() + ": " + text.str());
}

std::optional<TRect> TNullWindowSystem::PrimaryScreenWorkArea()
{
    return WorkArea;
}

std::optional<TSize> TNullWindowSystem::ScreenTextExtent(std::string_view text, const TFontData& font)
{
    TRecordingDevice measurer;
    return measurer.TextExtent(text, font);
}

bool TNullWindowSystem::SystemColor(int index, TColor& rgb)
{
    const auto found = SystemColors.find(index);
    // Leaves rgb untouched for an index that is not listed, so the caller has to look at the
    // result before reading it.
    if (found == SystemColors.end())
        return false;
    rgb = found->second;
    return true;
}

std::optional<TDecodedPicture> TNullWindowSystem::DecodePicture(std::string_view data)
{
    // The whole data is the key, so a test has to register a picture under the exact bytes the
    // unit passes. The map's default ordering looks up only a std::string, hence the copy.
    const auto found = Pictures.find(std::string(data));
    if (found == Pictures.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> TNullWindowSystem::ReadEmbeddedResource(const AnsiString& name)
{
    const auto found = Resources.find(name.str());
    if (found == Resources.end())
        return std::nullopt;
    return found->second;
}

std::optional<AnsiString> TNullWindowSystem::WebAddress(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    const std::string_view address(text);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme) && address.size() > scheme.size())
            return AnsiString(text);
    }
    return std::nullopt;
}

bool TNullWindowSystem::OpenWithDesktop(const AnsiString& address)
{
    Note("OpenWithDesktop " + address.str());
    return OpenerSucceeds;
}

void TNullWindowSystem::PutOnClipboard(const AnsiString& text, const AnsiString& html)
{
    Note("PutOnClipboard");
    ClipboardPlainText = text;
    ClipboardHtml = html;
}

AnsiString TNullWindowSystem::ClipboardText()
{
    return ClipboardPlainText;
}

std::optional<TColor> TNullWindowSystem::RunColorDialog(TColor)
{
    Note("RunColorDialog");
    return ColorChoice;
}

bool TNullWindowSystem::RunFontDialog(TFont& font)
{
    Note("RunFontDialog");
    // Tested before the call because calling an empty std::function throws. On a cancel the font
    // stays as it was.
    if (!FontChoice)
        return false;
    FontChoice(font);
    return true;
}
