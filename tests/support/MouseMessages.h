#pragma once

// A pointer message, as the window system delivers one, sent to a control's Dispatch.

#include "Controls.h"

#include <cstdint>

inline void SendMouse(TControl& control, unsigned code, int x, int y, unsigned keys = MK_LBUTTON)
{
    TWMMouse message;
    message.Msg = code;
    message.Keys = keys;
    message.XPos = static_cast<std::int16_t>(x);
    message.YPos = static_cast<std::int16_t>(y);
    control.Dispatch(&message);
}
