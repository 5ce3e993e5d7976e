#include "qt/ControlAccessible.h"

#include "Controls.h"
#include "qt/ControlWidgets.h"
#include "qt/QtStrings.h"

TControlAccessible::TControlAccessible(TControlWidget* widget, TControl* control)
    : QAccessibleWidget(widget, QAccessible::Client), control_(control)
{
}

QAccessible::Role TControlAccessible::role() const
{
    switch (control_->AccessibleDescription().Role) {
    case arPane:
        return QAccessible::Pane;
    case arUnspecified:
        break;
    }
    return QAccessibleWidget::role();
}

QString TControlAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name) {
        const AnsiString name = control_->AccessibleDescription().Name;
        if (!name.IsEmpty())
            return ToQString(name);
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State TControlAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const TAccessibleDescription description = control_->AccessibleDescription();
    state.movable = description.Movable;
    state.sizeable = description.Sizeable;
    return state;
}

QAccessibleInterface* ControlAccessibleFactory(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<TControlWidget*>(object))
        return new TControlAccessible(widget, widget->Control());
    return nullptr;
}
