#include "qt/ComboBoxAccessible.h"

#include "StdCtrls.h"
#include "qt/ComboBoxWidget.h"
#include "qt/ControlAccessible.h"
#include "qt/QtStrings.h"

#include <QAbstractItemView>
#include <QLineEdit>

TComboBoxAccessible::TComboBoxAccessible(TComboWidget* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

TComboWidget* TComboBoxAccessible::Combo() const
{
    return static_cast<TComboWidget*>(widget());
}

QString TComboBoxAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name: {
        const AnsiString name = Combo()->Control()->AccessibleDescription().Name;
        return name.IsEmpty() ? text(QAccessible::Value) : ToQString(name);
    }
    case QAccessible::Value:
        return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
    default:
        return QAccessibleWidget::text(type);
    }
}

QAccessible::State TComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Combo()->view()->isVisible();
    state.editable = Combo()->isEditable();
    return state;
}

// The open list first, then the line where text is typed, if the list has one.
int TComboBoxAccessible::childCount() const
{
    return Combo()->isEditable() ? 2 : 1;
}

QAccessibleInterface* TComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->isEditable())
        return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
}

int TComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int index = 0; index < childCount(); ++index)
        if (this->child(index) == child)
            return index;
    return -1;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TComboBoxAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
        AddLabel(related, Combo()->Control()->AccessibleDescription().LabelledBy);
    return related;
}

QStringList TComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TComboBoxAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* ComboBoxAccessibleFactory(const QString&, QObject* object)
{
    if (auto* combo = dynamic_cast<TComboWidget*>(object))
        return new TComboBoxAccessible(combo);
    return nullptr;
}
