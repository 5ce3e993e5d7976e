/*
 * Passes an event to the listener, if one is set, and then to Qt, or drops it when neither would
 * hear it.
 */
#include "qt/AccessibilityEvents.h"

#include <QAccessible>

namespace {

Qtaccessibility::TListener listener = nullptr;

}

namespace Qtaccessibility {

void Tell(QAccessibleEvent& event)
{
    if (listener == nullptr && !QAccessible::isActive())
        return;
    if (listener != nullptr)
        listener(&event);
    QAccessible::updateAccessibility(&event);
}

void SetListener(TListener newListener)
{
    listener = newListener;
}

}
