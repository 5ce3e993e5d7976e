/*
 * Lays what a control says of itself in AccessibleDescription() over what Qt reports of its
 * widget. The description is asked for anew at each query, so a change in the control needs no
 * update here, and where it is silent QAccessibleWidget's answer stands. A press travels the other
 * way, from the reader to the control's Click. AddLabel is shared with the drop-down list's
 * accessible object.
 */
#include "qt/ControlAccessible.h"

#include "Controls.h"
#include "qt/ControlWidgets.h"
#include "qt/EventBridge.h"
#include "qt/QtStrings.h"
#include "qt/WidgetHandle.h"

TControlAccessible::TControlAccessible(TControlWidget* widget, TControl* control)
    : QAccessibleWidget(widget, QAccessible::Client), control_(control)
{
}

QAccessible::Role TControlAccessible::role() const
{
    switch (control_->AccessibleDescription().Role) {
    case arPane:
        return QAccessible::Pane;
    case arGrouping:
        return QAccessible::Grouping;
    case arSeparator:
        return QAccessible::Separator;
    case arButton:
        return QAccessible::Button;
    case arUnspecified:
        break;
    }
    // Reached when the control names no role: a top-level widget is then a window, and any other
    // keeps the role given in the constructor.
    return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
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

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TControlAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
        AddLabel(related, control_->AccessibleDescription().LabelledBy);
    return related;
}

QAccessible::State TControlAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const TAccessibleDescription description = control_->AccessibleDescription();
    // Both flags are overwritten, so the control's answer counts even when it is no.
    state.movable = description.Movable;
    state.sizeable = description.Sizeable;
    return state;
}

QStringList TControlAccessible::actionNames() const
{
    if (control_->AccessibleDescription().Role == arButton)
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    return QAccessibleWidget::actionNames();
}

void TControlAccessible::doAction(const QString& actionName)
{
    // The role is checked again because a caller may ask for an action by name without having
    // listed the actions.
    if (actionName == pressAction() && control_->AccessibleDescription().Role == arButton) {
        // An exception from the click handler is shown by the application and does not pass into
        // Qt.
        Qtbridge::Deliver([this] { control_->Click(); });
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void AddLabel(QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations, const TControl* label)
{
    // Without a window the label has no accessible interface, so the relation is left out.
    if (label == nullptr || !label->HandleAllocated())
        return;
    QAccessibleInterface* labelInterface =
        QAccessible::queryAccessibleInterface(QtHandle(const_cast<TControl*>(label)->Handle())->Widget());
    if (labelInterface == nullptr)
        return;
    // Qt may have reported this same label already; adding it twice would make a reader say it
    // twice.
    for (const auto& relation : std::as_const(relations))
        if (relation.first == labelInterface && (relation.second & QAccessible::Label))
            return;
    relations.append({labelInterface, QAccessible::Label});
}

QAccessibleInterface* ControlAccessibleFactory(const QString&, QObject* object)
{
    // The cast also accepts classes derived from TControlWidget, such as TPaintedWidget, so they
    // need no factory of their own.
    if (auto* widget = dynamic_cast<TControlWidget*>(object))
        return new TControlAccessible(widget, widget->Control());
    return nullptr;
}
