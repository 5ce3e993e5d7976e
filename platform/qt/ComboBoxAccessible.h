#pragma once

// What assistive technology sees of a drop-down list: a combo box named by its
// control (its own name or its label) and valued by the chosen item. Qt's own
// description names a list on this desktop by its chosen item and leaves the
// label to a relation that only Qt's labels make; a list without either still
// gets that name.

#include <QAccessibleWidget>

class TComboWidget;

class TComboBoxAccessible : public QAccessibleWidget {
public:
    explicit TComboBoxAccessible(TComboWidget* combo);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TComboWidget* Combo() const;
};

QAccessibleInterface* ComboBoxAccessibleFactory(const QString& className, QObject* object);
