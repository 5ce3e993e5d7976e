#pragma once

// What assistive technology sees of a control's plain or painted widget: the widget as Qt
// describes it, with the role, name and abilities the control adds (a movable, resizable pane,
// say). Qt asks for it through the factory that the control widgets install.

#include <QAccessibleWidget>

class TControl;
class TControlWidget;

class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(TControlWidget* widget, TControl* control);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    // A button's press is its control's click.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TControl* control_;
};

// Adds that the label, if it has a window, names the control, unless Qt found it already.
void AddLabel(QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations, const TControl* label);

QAccessibleInterface* ControlAccessibleFactory(const QString& className, QObject* object);
