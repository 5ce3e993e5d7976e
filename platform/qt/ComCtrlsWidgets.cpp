// The up-down arrows' window: two of Qt's arrow buttons, one above the other, each clicking its
// arrow of the control.

#include "ComCtrls.h"

#include "WindowSystem.h"
#include "qt/ControlWidgets.h"
#include "qt/EventBridge.h"
#include "qt/WidgetHandle.h"

#include <QToolButton>
#include <QVBoxLayout>

std::unique_ptr<TWidgetHandle> NewUpDownHandle(TUpDown* control)
{
    RequireWindowSystem();
    auto* widget = new TControlWidget(control, ParentClientWidget(control));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const TUDBtnType button : {btNext, btPrev}) {
        auto* arrow = new QToolButton(widget);
        arrow->setArrowType(button == btNext ? Qt::UpArrow : Qt::DownArrow);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        QObject::connect(arrow, &QToolButton::clicked, arrow,
                         [control, button] { Qtbridge::Deliver([&] { control->Click(button); }); });
        layout->addWidget(arrow);
    }
    return std::make_unique<TQtWidgetHandle>(control, widget);
}
