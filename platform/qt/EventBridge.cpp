#include "qt/EventBridge.h"

#include "Forms.h"

namespace Qtbridge {

void ShowCurrentException()
{
    try {
        Application->HandleException(Application);
    } catch (...) {
        // Showing the error failed too; the event loop must go on regardless.
    }
}

}
