/*
 * Turns Qt's input into the library's terms. The mouse functions choose a message code by button,
 * and Send fills a TWMMouse and dispatches it to the control or to the holder of the capture. Keys
 * take another path: KeyPress maps the key and calls KeyDown directly. In both, 0 stands for
 * something with no counterpart, which is not passed on. Handlers run inside Deliver, so their
 * exceptions stay out of Qt's event loop.
 */
#include "qt/EventTranslation.h"

#include "qt/EventBridge.h"
#include "qt/WidgetHandle.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Qtevents {

// Builds the set from nothing, so modifiers other than Shift, Ctrl and Alt, and buttons beyond the
// three tested, leave no trace in it.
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
    // Qt reports Shift+Tab as a key of its own; it becomes VK_TAB, and the Shift is told apart by
    // the shift state.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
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
        // Unmapped keys give 0, which makes KeyPress leave them to Qt.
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
    // Qt names diagonals by the slash they resemble: the backward one, BDiag, runs from bottom
    // left to top right, and FDiag from top left to bottom right.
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
    // Any cursor without a case, a custom number included, shows as the arrow.
    default:
        return Qt::ArrowCursor;
    }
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
    // A further button, such as a mouse's back button, has no message here, and Send drops its
    // event.
    default:
        return 0;
    }
}

std::int16_t Coordinate(qreal value)
{
    // Rounding down keeps points outside the control outside: -0.5 becomes -1, where cutting off
    // the fraction would give 0, inside the edge. Clamping keeps far points on their side: 40000
    // becomes 32767 and does not wrap round to a negative number.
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
    // During a drag the pointer may be over another control while the capture holder still expects
    // the events. If the holder has no client widget, the event stays with the control it arrived
    // at.
    if (TWidgetHandle* captured = GetCapture(); captured && captured->Control() != control) {
        if (const QWidget* client = QtHandle(captured)->ClientWidget()) {
            target = captured->Control();
            // Global coordinates are the common ground between the two widgets, since the event's
            // own position counts from the one that received it.
            at = client->mapFromGlobal(event->globalPosition());
        }
    }
    TWMMouse message;
    message.Msg = code;
    // Qt gives the buttons held after the event, so a press includes its own button and a release
    // no longer does.
    const Qt::MouseButtons buttons = event->buttons();
    // Dragging with the left button and Shift held gives MK_LBUTTON and MK_SHIFT together. Alt has
    // no flag here and is not passed on.
    message.Keys = (buttons & Qt::LeftButton ? MK_LBUTTON : 0) | (buttons & Qt::RightButton ? MK_RBUTTON : 0) |
                   (buttons & Qt::MiddleButton ? MK_MBUTTON : 0) |
                   (event->modifiers() & Qt::ShiftModifier ? MK_SHIFT : 0) |
                   (event->modifiers() & Qt::ControlModifier ? MK_CONTROL : 0);
    message.XPos = Coordinate(at.x());
    message.YPos = Coordinate(at.y());
    // The message lives on the stack, so it is valid only until Dispatch returns.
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
    // A move belongs to no single button, so its code is fixed and it is sent with or without
    // buttons held.
    Send(control, WM_MOUSEMOVE, event);
}

void MouseRelease(TControl* control, QMouseEvent* event)
{
    Send(control, MessageCode(event->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP), event);
}

bool KeyPress(TWinControl* control, QKeyEvent* event)
{
    // Not const, because the control's KeyDown can set it to 0 to say that it used the key up.
    unsigned short key = VirtualKey(event->key());
    if (key == 0)
        return false;
    const TShiftState shift = ShiftState(event->modifiers(), Qt::NoButton);
    Qtbridge::Deliver([&] { control->KeyDown(key, shift); });
    // True tells the widget to go no further with the key. Left arrow, for instance, arrives as
    // VK_LEFT; if it is still VK_LEFT after KeyDown, the result is false and Qt handles the key.
    return key == 0;
}

}
