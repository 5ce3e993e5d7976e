#pragma once

/// @file
/// Windows (forms) and the application object, which makes the windowing system ready, owns the
/// windows, runs the event loop and shows the errors that reach it.

#include "Classes.h"
#include "Controls.h"

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

/// Limits on a window's outer size, frame included; 0 is no limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

using TCloseEvent = Closure<void(TObject* Sender, TCloseAction& Action)>;

/// A top-level window. Its bounds are those of its client area: the window manager adds the frame.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle Value);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition Value) { position_ = Value; }
    const TSizeConstraints& Constraints() const { return constraints_; }
    void SetConstraints(const TSizeConstraints& Value);
    void SetClientWidth(int Value) { SetWidth(Value); }
    /// Kept within the constraints.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetClientHeight(int Value) { SetHeight(Value); }

    TModalResult ModalResult() const { return modalResult_; }
    /// Setting a result other than mrNone ends a modal showing.
    void SetModalResult(TModalResult Value);
    /// Sets ModalResult: the window is where a button's modal result ends.
    void EndModalWith(int Result) override { SetModalResult(Result); }

    /// Shows the window, centred first when Position asks for it.
    void ShowForm();
    /// Asks OnClose what to do (caHide unless it says otherwise); caNone keeps the window open.
    /// Closing the application's main window ends the application.
    void Close();
    /// Shows the window and returns when it is closed or given a modal result, with that result
    /// (mrCancel when it was closed without one). Other windows take no input meanwhile.
    TModalResult ShowModal();

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

    /// Reads the window's layout, when the program holds one under the name of the window's class,
    /// and then raises OnCreate. Whoever makes a window calls it once, when the window's constructor
    /// has run; CreateForm does.
    void AfterConstruction();
    /// Raises OnCreate.
    void DoCreate();

    /// The frame around the client area that the library's windows have at 96 pixels per inch for
    /// the current border style. Constraints count it in, being outer sizes.
    TSize FrameExtent() const;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    AnsiString caption_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TSizeConstraints constraints_;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
};

using TExceptionEvent = Closure<void(TObject* Sender, const Exception* E)>;

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    /// Makes the windowing system ready, unless a program or test already did.
    void Initialize();
    /// Makes a window of the given class owned by the application, with its layout read; the first
    /// one made becomes the main window. Form must be the type of the class's objects.
    template <typename Form>
    void CreateForm(Form*& Reference)
    {
        Reference = new Form(this);
        if (mainForm_ == nullptr)
            mainForm_ = Reference;
        Reference->AfterConstruction();
    }
    TForm* MainForm() const { return mainForm_; }

    /// Shows the main window and runs the event loop until the application is told to end; then
    /// frees the windows it owns.
    void Run();
    /// Ends the event loop; told before Run, Run shows the main window and returns at once.
    void Terminate();
    bool Terminated() const { return terminated_; }

    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& Value) { title_ = Value; }

    /// A message box with the error's message (a full stop added when the last character sorts
    /// after one), the application's title, a stop icon and OK.
    void ShowException(const Exception* E);
    /// The text ShowException shows for a message.
    static AnsiString ExceptionText(const AnsiString& Message);
    /// For the error being handled: OnException when it is assigned, ShowException otherwise. An
    /// object that is no Exception shows as an empty message. Call it from inside a catch block.
    void HandleException(TObject* Sender);

    TExceptionEvent OnException;

private:
    AnsiString title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;
