/*
 * Takes a program from start to finish around one application object and shows its forms as native
 * windows. Initialize starts the windowing system; Run then shows the main form, runs the event
 * loop and destroys the components after it. A form keeps its own state and passes changes to its
 * handle once one exists, and ShowForm creates the handle and applies the bounds set earlier.
 * Closing the main form ends the program, while a modal form holds its caller in ShowModal until
 * it is hidden.
 */
#include "Forms.h"

#include "FormReader.h"
#include "Handles.h"
#include "Resources.h"
#include "WindowSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>

namespace {

TApplication* TheApplication()
{
    // Built on the first call, which the initialiser of Application makes; it has no owner, so it
    // is destroyed with the other static objects at exit.
    static TApplication application(nullptr);
    return &application;
}

}

TApplication* Application = TheApplication();

// The program's name, as the library titles an application until told otherwise.
TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), title_(program_invocation_short_name) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    TWindowSystem& windowSystem = WindowSystem();
    windowSystem.Start();
    // A program's icon is its resource MAINICON; every window shows it in its title bar.
    if (const std::optional<std::string> icon = FindResourceData("MAINICON"))
        windowSystem.SetApplicationIcon(*icon);
}

void TApplication::Run()
{
    TWindowSystem& windowSystem = RunningWindowSystem();
    if (mainForm_ != nullptr)
        mainForm_->ShowForm();
    // Terminate may have been called while the main form was being shown, before the loop; the
    // flag then keeps it from starting.
    if (!terminated_)
        windowSystem.RunEventLoop();
    // The windows go while the windowing system is still there to take their widgets back, not
    // among the program's static objects, after it.
    mainForm_ = nullptr;
    DestroyComponents();
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (TWindowSystem* windowSystem = FindWindowSystem())
        windowSystem->QuitEventLoop();
}

AnsiString TApplication::ExceptionText(const AnsiString& Message)
{
    // Adds a point where the last byte sorts after '.', as letters and digits do: "Not found"
    // becomes "Not found.", while "Stop!" stays. The cast puts the bytes of non-ASCII characters
    // after it too.
    if (!Message.IsEmpty() && static_cast<unsigned char>(Message.str().back()) > '.')
        return Message + ".";
    return Message;
}

void TApplication::ShowException(const Exception* E)
{
    const AnsiString text = ExceptionText(E ? E->Message() : AnsiString());
    if (!WindowSystemRunning()) {
        // No windowing system to show a box in, as when it failed to start: the terminal is left.
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
        return;
    }
    WindowSystem().ShowErrorBox(title_, text);
}

void TApplication::HandleException(TObject* Sender)
{
    try {
        // Throws the exception being handled again to learn its type, so this must be called from
        // inside a catch block; with none active, a bare throw ends the program.
        throw;
    } catch (const Exception& error) {
        if (OnException)
            OnException(Sender, &error);
        else
            ShowException(&error);
    } catch (...) {
        const Exception empty("");
        if (OnException)
            OnException(Sender, &empty);
        else
            ShowException(&empty);
    }
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner)
{
    SetColor(clBtnFace);
    SetVisible(false);
}

TForm::~TForm()
{
    DestroyHandle();
}

std::unique_ptr<TWidgetHandle> TForm::CreateHandle()
{
    return WindowSystem().NewFormHandle(this);
}

void TForm::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    if (HandleAllocated())
        Handle()->ApplyCaption();
}

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    borderStyle_ = Value;
    SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SetConstraints(const TSizeConstraints& Value)
{
    constraints_ = Value;
    SetBounds(Left(), Top(), Width(), Height());
}

TSize TForm::FrameExtent() const
{
    switch (borderStyle_) {
    case bsNone:
        return TSize{0, 0};
    case bsSingle:
    case bsDialog:
        return TSize{6, 25};
    case bsToolWindow:
        return TSize{6, 21};
    case bsSizeToolWin:
        return TSize{8, 23};
    case bsSizeable:
        break;
    }
    return TSize{8, 27};
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The bounds are the client area's; the limits are the outer size's.
    const TSize frame = FrameExtent();
    // With MinWidth 200 and a bsSizeable frame the client area gets at least 200 - 8 = 192. Zero
    // means no limit. The maximum is applied after the minimum and wins if the two conflict.
    const int minWidth = constraints_.MinWidth > 0 ? std::max(constraints_.MinWidth - frame.cx, 0) : 0;
    const int minHeight = constraints_.MinHeight > 0 ? std::max(constraints_.MinHeight - frame.cy, 0) : 0;
    const int maxWidth = constraints_.MaxWidth > 0 ? std::max(constraints_.MaxWidth - frame.cx, 0) : 0;
    const int maxHeight = constraints_.MaxHeight > 0 ? std::max(constraints_.MaxHeight - frame.cy, 0) : 0;
    if (minWidth > 0)
        AWidth = std::max(AWidth, minWidth);
    if (maxWidth > 0)
        AWidth = std::min(AWidth, maxWidth);
    if (minHeight > 0)
        AHeight = std::max(AHeight, minHeight);
    if (maxHeight > 0)
        AHeight = std::min(AHeight, maxHeight);
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!HandleAllocated())
        return;
    const bool fixed = borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow;
    Handle()->ApplySizeLimits(TWindowSizeLimits{fixed, minWidth, minHeight, maxWidth, maxHeight});
}

void TForm::SetModalResult(TModalResult Value)
{
    modalResult_ = Value;
    if (modal_ && Value != mrNone && HandleAllocated())
        Handle()->EndModal();
}

void TForm::ShowForm()
{
    Handle();
    // Bounds set before there was a handle never reached ApplySizeLimits, so they are set again
    // now.
    SetBounds(Left(), Top(), Width(), Height());
    if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
        position_ == poOwnerFormCenter) {
        if (const std::optional<TRect> area = WindowSystem().PrimaryScreenWorkArea()) {
            SetBounds(area->Left + (area->Width() - Width()) / 2, area->Top + (area->Height() - Height()) / 2,
                      Width(), Height());
        }
    }
    Show();

    // Tab visits the controls in their tab order, and the first that can takes the focus.
    std::vector<TWidgetHandle*> tabStops;
    for (TWinControl* control : TabOrderList()) {
        if (control->TabStop())
            tabStops.push_back(control->Handle());
    }
    Handle()->ApplyTabOrder(tabStops);
    if (TWinControl* first = FirstFocusable())
        first->SetFocus();
}

void TForm::Close()
{
    // caHide is what a form without an OnClose handler gets; the handler may put caNone there to
    // stay open.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (modal_) {
        if (modalResult_ == mrNone)
            modalResult_ = mrCancel;
        Hide();
        return;
    }
    Hide();
    if (Application->MainForm() == this)
        Application->Terminate();
}

TModalResult TForm::ShowModal()
{
    // An old result is cleared first, and modal_ must be set before the window shows, since
    // SetModalResult and Close look at it to end the wait.
    modalResult_ = mrNone;
    modal_ = true;
    Handle()->SetModal(true);
    ShowForm();
    // A result or a close hides the window.
    Handle()->WaitUntilHidden();
    SetVisible(false);
    modal_ = false;
    Handle()->SetModal(false);
    return modalResult_ == mrNone ? mrCancel : modalResult_;
}

void TForm::AfterConstruction()
{
    InitInheritedComponent(this);
    // Comes after InitInheritedComponent, so that a handler assigned to OnCreate in that step is
    // already there to be called.
    DoCreate();
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}
