#include "qt/WidgetHandle.h"

#include "qt/EventBridge.h"
#include "qt/QtCanvasDevice.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The window that holds the pointer capture; a window going away gives it up.
TWidgetHandle* captured = nullptr;

void FocusChanged(TControl* control)
{
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        windowed->FocusChanged();
    else
        control->Invalidate();
}

}

void SetCapture(TWidgetHandle* Window)
{
    if (captured == Window)
        return;
    ReleaseCapture();
    captured = Window;
    // Qt grabs only for a shown widget; the routing above serves the messages either way.
    if (QWidget* widget = Window ? Window->Widget() : nullptr; widget && widget->isVisible())
        widget->grabMouse();
}

bool ReleaseCapture()
{
    if (captured && captured->Widget() && QWidget::mouseGrabber() == captured->Widget())
        captured->Widget()->releaseMouse();
    captured = nullptr;
    return true;
}

TWidgetHandle* GetCapture()
{
    return captured;
}

TWidgetHandle::TWidgetHandle(TControl* control) : control_(control) {}

TWidgetHandle::~TWidgetHandle()
{
    if (captured == this)
        ReleaseCapture();
    delete widget_.data();
}

void TWidgetHandle::SetWidget(QWidget* widget)
{
    widget_ = widget;
}

TSize TWidgetHandle::ClientSize() const
{
    const QWidget* client = ClientWidget();
    return client ? TSize{client->width(), client->height()} : TSize{};
}

void TWidgetHandle::Invalidate()
{
    if (QWidget* client = ClientWidget())
        client->update();
}

void TWidgetHandle::ApplyAll()
{
    ApplyBounds();
    ApplyEnabled();
    ApplyColor();
    ApplyFont();
    ApplyCursor();
    ApplyVisible();
}

void TWidgetHandle::ApplyBounds()
{
    if (widget_)
        widget_->setGeometry(control_->Left(), control_->Top(), control_->Width(), control_->Height());
}

void TWidgetHandle::ApplyVisible()
{
    if (widget_)
        widget_->setVisible(control_->Visible());
}

void TWidgetHandle::ApplyEnabled()
{
    if (widget_)
        widget_->setEnabled(control_->Enabled());
}

void TWidgetHandle::ApplyColor()
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(control_->Color()));
    // Where text is typed, Qt paints the background from Base, where the library's edits and
    // memos show their Color.
    if (qobject_cast<QLineEdit*>(widget_) || qobject_cast<QPlainTextEdit*>(widget_) ||
        qobject_cast<QTextEdit*>(widget_))
        palette.setColor(QPalette::Base, ToQColor(control_->Color()));
    widget_->setPalette(palette);
}

void TWidgetHandle::ApplyFont()
{
    if (!widget_)
        return;
    TQtCanvasDevice device;
    const QFont font = device.QtFont(control_->Font()->Data());
    widget_->setFont(font);
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(control_->Font()->Color()));
    palette.setColor(QPalette::Text, ToQColor(control_->Font()->Color()));
    widget_->setPalette(palette);
}

void TWidgetHandle::ApplyCursor()
{
    if (widget_)
        widget_->setCursor(Qtevents::CursorShape(control_->Cursor()));
}

void TWidgetHandle::ApplyRaise()
{
    if (widget_)
        widget_->raise();
}

namespace Qtevents {

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier)
        shift << ssShift;
    if (modifiers & Qt::ControlModifier)
        shift << ssCtrl;
    if (modifiers & Qt::AltModifier)
        shift << ssAlt;
    if (buttons & Qt::LeftButton)
        shift << ssLeft;
    if (buttons & Qt::RightButton)
        shift << ssRight;
    if (buttons & Qt::MiddleButton)
        shift << ssMiddle;
    return shift;
}

unsigned short VirtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_F2:
        return VK_F2;
    default:
        // Letters and digits keep their codes, as the library's do.
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            return static_cast<unsigned short>(qtKey);
        return 0;
    }
}

Qt::CursorShape CursorShape(TCursor cursor)
{
    switch (cursor) {
    case crNone:
        return Qt::BlankCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crUpArrow:
        return Qt::UpArrowCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
        return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo:
        return Qt::ForbiddenCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    case crVSplit:
        return Qt::SplitVCursor;
    case crAppStart:
        return Qt::BusyCursor;
    case crHelp:
        return Qt::WhatsThisCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

namespace {

}

namespace {

unsigned MessageCode(Qt::MouseButton button, unsigned left, unsigned right, unsigned middle)
{
    switch (button) {
    case Qt::LeftButton:
        return left;
    case Qt::RightButton:
        return right;
    case Qt::MiddleButton:
        return middle;
    default:
        return 0;
    }
}

std::int16_t Coordinate(qreal value)
{
    return static_cast<std::int16_t>(std::clamp<long>(std::lround(std::floor(value)), INT16_MIN, INT16_MAX));
}

// Sends the event to the control as a message, or to the control that holds the capture, in
// that one's coordinates.
void Send(TControl* control, unsigned code, QMouseEvent* event)
{
    if (code == 0)
        return;
    TControl* target = control;
    QPointF at = event->position();
    if (TWidgetHandle* captured = GetCapture(); captured && captured->Control() != control && captured->ClientWidget()) {
        target = captured->Control();
        at = captured->ClientWidget()->mapFromGlobal(event->globalPosition());
    }
    TWMMouse message;
    message.Msg = code;
    const Qt::MouseButtons buttons = event->buttons();
    message.Keys = (buttons & Qt::LeftButton ? MK_LBUTTON : 0) | (buttons & Qt::RightButton ? MK_RBUTTON : 0) |
                   (buttons & Qt::MiddleButton ? MK_MBUTTON : 0) |
                   (event->modifiers() & Qt::ShiftModifier ? MK_SHIFT : 0) |
                   (event->modifiers() & Qt::ControlModifier ? MK_CONTROL : 0);
    message.XPos = Coordinate(at.x());
    message.YPos = Coordinate(at.y());
    Qtbridge::Deliver([&] { target->Dispatch(&message); });
}

}

void MousePress(TControl* control, QMouseEvent* event)
{
    Send(control, MessageCode(event->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN), event);
}

void MouseDoubleClick(TControl* control, QMouseEvent* event)
{
    Send(control, MessageCode(event->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK), event);
}

void MouseMove(TControl* control, QMouseEvent* event)
{
    Send(control, WM_MOUSEMOVE, event);
}

void MouseRelease(TControl* control, QMouseEvent* event)
{
    Send(control, MessageCode(event->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP), event);
}

bool KeyPress(TWinControl* control, QKeyEvent* event)
{
    unsigned short key = VirtualKey(event->key());
    if (key == 0)
        return false;
    const TShiftState shift = ShiftState(event->modifiers(), Qt::NoButton);
    Qtbridge::Deliver([&] { control->KeyDown(key, shift); });
    return key == 0;
}

}

TControlWidget::TControlWidget(TControl* control, QWidget* parent) : QWidget(parent), control_(control)
{
    setMouseTracking(true);
}

void TControlWidget::mousePressEvent(QMouseEvent* event)
{
    if (auto* windowed = dynamic_cast<TWinControl*>(control_); windowed && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    Qtevents::MousePress(control_, event);
}

void TControlWidget::mouseMoveEvent(QMouseEvent* event)
{
    Qtevents::MouseMove(control_, event);
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Qtevents::MouseRelease(control_, event);
}

void TControlWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    Qtevents::MouseDoubleClick(control_, event);
}

void TControlWidget::keyPressEvent(QKeyEvent* event)
{
    auto* windowed = dynamic_cast<TWinControl*>(control_);
    if (!windowed || !Qtevents::KeyPress(windowed, event))
        QWidget::keyPressEvent(event);
}

void TControlWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Qtbridge::Deliver([&] { control_->BoundsChangedByWindow(geometry().x(), geometry().y(), width(), height()); });
}

void TControlWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    Qtbridge::Deliver([&] { control_->BoundsChangedByWindow(geometry().x(), geometry().y(), width(), height()); });
}

void TControlWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Qtbridge::Deliver([&] { FocusChanged(control_); });
}

void TControlWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Qtbridge::Deliver([&] { FocusChanged(control_); });
}

TPaintedWidget::TPaintedWidget(TControl* control, TCanvas* canvas, std::function<void()> paint, bool takesFocus,
                               QWidget* parent)
    : TControlWidget(control, parent), canvas_(canvas), paint_(std::move(paint))
{
    setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void TPaintedWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvasDevice* previous = canvas_->Device();
    {
        TQtCanvasDevice device(&painter);
        canvas_->SetDevice(&device);
        Qtbridge::Deliver(paint_);
    }
    canvas_->SetDevice(previous);
}

namespace {

class TPlainHandle : public TWidgetHandle {
public:
    TPlainHandle(TControl* control, QWidget* widget) : TWidgetHandle(control) { SetWidget(widget); }
};

QWidget* ParentWidget(TControl* control)
{
    TWinControl* parent = control->Parent();
    return parent ? parent->Handle()->ClientWidget() : nullptr;
}

}

std::unique_ptr<TWidgetHandle> NewControlHandle(TControl* control)
{
    return std::make_unique<TPlainHandle>(control, new TControlWidget(control, ParentWidget(control)));
}

std::unique_ptr<TWidgetHandle> NewPaintedHandle(TControl* control, TCanvas* canvas, std::function<void()> paint,
                                                bool takesFocus)
{
    return std::make_unique<TPlainHandle>(
        control, new TPaintedWidget(control, canvas, std::move(paint), takesFocus, ParentWidget(control)));
}
