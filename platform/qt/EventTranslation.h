#pragma once

// Qt's pointer and key events as the library's messages and key codes, handed to the control each
// through the event bridge.

#include "Controls.h"

#include <Qt>

class QKeyEvent;
class QMouseEvent;

namespace Qtevents {

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The library's key code for a Qt key, or 0 for a key it has no code for.
unsigned short VirtualKey(int qtKey);
Qt::CursorShape CursorShape(TCursor cursor);

// Each sends the control the matching pointer message, or the control that holds the capture.
void MousePress(TControl* control, QMouseEvent* event);
void MouseDoubleClick(TControl* control, QMouseEvent* event);
void MouseMove(TControl* control, QMouseEvent* event);
void MouseRelease(TControl* control, QMouseEvent* event);
// True when the control handled the key.
bool KeyPress(TWinControl* control, QKeyEvent* event);

}
