#pragma once

// What assistive technology sees of a drop-down list, as Qt's own combo box
// shows it on this desktop: named and valued by the shown item, with its caption
// (its accessible name, or its label's text) reached through a label relation.
// A reader takes a combo box's name for its value, and Qt's bridge tells the
// reader of a new item by a change of that name; the caption is what a reader
// says before it. A list that shows no item is named by its caption.

#include <QAccessibleWidget>
#include <QPointer>

class TComboWidget;

class TComboBoxAccessible : public QAccessibleWidget {
public:
    explicit TComboBoxAccessible(TComboWidget* combo);
    ~TComboBoxAccessible() override;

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
    QString Caption() const;
    // The object that carries an accessible name given in code as the list's
    // caption, made on first need; a label's own window carries its text.
    QAccessibleInterface* CaptionObject() const;

    mutable QAccessible::Id captionId_ = 0;
};

QAccessibleInterface* ComboBoxAccessibleFactory(const QString& className, QObject* object);
