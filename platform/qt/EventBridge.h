#pragma once

// Where Qt's events enter the platform's code. Nothing may leave that code for the Qt event loop:
// an error is shown by the application, and the loop goes on.

#include <utility>

namespace Qtbridge {

// Shows the error that is being handled (called from inside a catch block).
void ShowCurrentException();

template <typename Handler>
void Deliver(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ShowCurrentException();
    }
}

}
