#pragma once

// The one way the platform's widgets tell assistive technology of a change. Qt hands events on
// only while a platform's accessibility is active, which it never is offscreen or without an
// accessibility bus; a listener, as tests install, hears every event all the same.

class QAccessibleEvent;

namespace Qtaccessibility {

void Tell(QAccessibleEvent& event);

using TListener = void (*)(QAccessibleEvent* event);
// Null stops listening.
void SetListener(TListener listener);

}
