#include "Forms.h"

#include "FormReader.h"
#include "Resources.h"

#include "qt/EventBridge.h"
#include "qt/SystemColors.h"
#include "qt/WidgetHandle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace {

TApplication* TheApplication()
{
    static TApplication application(nullptr);
    return &application;
}

// Qt keeps argc by reference for the application's life.
int applicationArgumentCount = 1;
char applicationName[] = "vx";
char* applicationArguments[] = {applicationName, nullptr};

}

TApplication* Application = TheApplication();

// The program's name, as the library titles an application until told otherwise.
TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), title_(program_invocation_short_name) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    if (QApplication::instance() == nullptr)
        new QApplication(applicationArgumentCount, applicationArguments);
    // A program's icon is its resource MAINICON; every window shows it in its title bar.
    if (const std::optional<std::string> icon = FindResourceData("MAINICON")) {
        QPixmap picture;
        if (picture.loadFromData(reinterpret_cast<const uchar*>(icon->data()), static_cast<uint>(icon->size())))
            QApplication::setWindowIcon(QIcon(picture));
    }
}

void TApplication::Run()
{
    Qtbridge::RequireApplication();
    if (mainForm_ != nullptr)
        mainForm_->ShowForm();
    if (!terminated_)
        QApplication::exec();
    // The windows go while the windowing system is still there to take their widgets back, not
    // among the program's static objects, after it.
    mainForm_ = nullptr;
    DestroyComponents();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QApplication::quit();
}

AnsiString TApplication::ExceptionText(const AnsiString& Message)
{
    if (!Message.IsEmpty() && static_cast<unsigned char>(Message.str().back()) > '.')
        return Message + ".";
    return Message;
}

void TApplication::ShowException(const Exception* E)
{
    const AnsiString text = ExceptionText(E ? E->Message() : AnsiString());
    if (QApplication::instance() == nullptr) {
        // No windowing system to show a box in, as when it failed to start: the terminal is left.
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_.str()), QString::fromStdString(text.str()),
                    QMessageBox::Ok);
    box.exec();
}

void TApplication::HandleException(TObject* Sender)
{
    try {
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

namespace {

// The window of a form: closing it by its title bar closes the form, which decides what happens.
class TFormWidget : public TControlWidget {
public:
    explicit TFormWidget(TForm* form) : TControlWidget(form, nullptr), form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The form hides the window itself when it agrees to close.
        event->ignore();
        Qtbridge::Deliver([this] { form_->Close(); });
    }

private:
    TForm* form_;
};

class TFormHandle : public TWidgetHandle {
public:
    explicit TFormHandle(TForm* form) : TWidgetHandle(form) { SetWidget(new TFormWidget(form)); }
};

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
    auto handle = std::make_unique<TFormHandle>(this);
    QWidget* window = handle->Widget();
    window->setWindowTitle(QString::fromStdString(caption_.str()));
    return handle;
}

void TForm::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    if (HandleAllocated())
        Handle()->Widget()->setWindowTitle(QString::fromStdString(caption_.str()));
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
    QWidget* window = Handle()->Widget();
    const bool fixed = borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow;
    if (fixed) {
        window->setFixedSize(Width(), Height());
    } else {
        window->setMinimumSize(minWidth, minHeight);
        window->setMaximumSize(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX, maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
    }
}

void TForm::SetModalResult(TModalResult Value)
{
    modalResult_ = Value;
    if (modal_ && Value != mrNone && HandleAllocated())
        Handle()->Widget()->hide();
}

void TForm::ShowForm()
{
    Handle();
    SetBounds(Left(), Top(), Width(), Height());
    if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
        position_ == poOwnerFormCenter) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            SetBounds(area.left() + (area.width() - Width()) / 2, area.top() + (area.height() - Height()) / 2,
                      Width(), Height());
        }
    }
    Show();

    // Tab visits the controls in their tab order, and the first that can takes the focus.
    QWidget* previous = nullptr;
    for (TWinControl* control : TabOrderList()) {
        if (!control->TabStop())
            continue;
        QWidget* widget = control->Handle()->Widget();
        if (previous && widget)
            QWidget::setTabOrder(previous, widget);
        previous = widget ? widget : previous;
    }
    if (TWinControl* first = FirstFocusable())
        first->SetFocus();
}

void TForm::Close()
{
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
    modalResult_ = mrNone;
    modal_ = true;
    Handle()->Widget()->setWindowModality(Qt::ApplicationModal);
    ShowForm();
    QEventLoop loop;
    QWidget* window = Handle()->Widget();
    // The loop runs until the window is hidden, which a result or a close does.
    while (window->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    SetVisible(false);
    modal_ = false;
    window->setWindowModality(Qt::NonModal);
    return modalResult_ == mrNone ? mrCancel : modalResult_;
}

void TForm::AfterConstruction()
{
    InitInheritedComponent(this);
    DoCreate();
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

namespace Qtbridge {

void ShowCurrentException()
{
    try {
        Application->HandleException(Application);
    } catch (...) {
        // Showing the error failed too; the event loop must go on regardless.
    }
}

void RequireApplication()
{
    if (QApplication::instance() == nullptr)
        throw Exception("No application to make windows in: call Application->Initialize() first");
    UsePaletteForSystemColors();
}

}
