/*
 * Answers Qt's accessibility queries for a TComboWidget by reading the widget and its control at
 * each call; only the id of one helper object is kept. The factory makes a TComboBoxAccessible for
 * the widget, and its relations() decides what carries the caption: a label's window, or a
 * TCaptionAccessible made when a name was given in code. The two objects point at each other, the
 * list by a Label relation and the caption by a Labelled one. The caption holds the combo by a
 * guarded pointer and is deleted with the list's accessible object.
 */
#include "qt/ComboBoxAccessible.h"

#include "StdCtrls.h"
#include "qt/ComboBoxWidget.h"
#include "qt/ControlAccessible.h"
#include "qt/QtStrings.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {

// A caption with no window of its own: the text a list was named by in code, as a reader takes it
// from the list's label relation.
class TCaptionAccessible : public QAccessibleInterface {
public:
    explicit TCaptionAccessible(TComboWidget* combo) : combo_(combo) {}

    // The guarded pointer turns null when the combo is destroyed, and from then on the caption
    // reports itself invalid and answers with empty values.
    bool isValid() const override { return !combo_.isNull(); }
    // With no QObject behind it, Qt cannot find this interface by itself; it has to be registered
    // by hand, as CaptionObject() does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return combo_ ? combo_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        if (!combo_ || !(match & QAccessible::Labelled))
            return {};
        // The reverse of the Label relation that the list reports for this caption.
        return {{QAccessible::queryAccessibleInterface(combo_.data()), QAccessible::Labelled}};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // The list is named as parent, but its child() never returns the caption, which is
        // therefore reached through the relation alone.
        return combo_ ? QAccessible::queryAccessibleInterface(combo_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name || !combo_)
            return {};
        return ToQString(combo_->Control()->AccessibleName());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // Having no place of its own, the caption reports the combo's rectangle on the screen.
        return combo_ ? QRect(combo_->mapToGlobal(QPoint(0, 0)), combo_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = combo_.isNull();
        return state;
    }

private:
    QPointer<TComboWidget> combo_;
};

}

TComboBoxAccessible::TComboBoxAccessible(TComboWidget* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

TComboBoxAccessible::~TComboBoxAccessible()
{
    // An id of 0 means that no caption was ever made. Qt's registry owns the caption, so it is
    // deleted through its id and not with delete.
    if (captionId_ != 0)
        QAccessible::deleteAccessibleInterface(captionId_);
}

QString TComboBoxAccessible::Caption() const
{
    return ToQString(Combo()->Control()->AccessibleDescription().Name);
}

QAccessibleInterface* TComboBoxAccessible::CaptionObject() const
{
    // Registering hands the object to Qt and yields its id. Later calls find the same object by
    // that id, so a reader sees one caption and not a new one at each query.
    if (captionId_ == 0)
        captionId_ = QAccessible::registerAccessibleInterface(new TCaptionAccessible(Combo()));
    return QAccessible::accessibleInterface(captionId_);
}

TComboWidget* TComboBoxAccessible::Combo() const
{
    // The cast holds because the constructor accepts nothing but a TComboWidget.
    return static_cast<TComboWidget*>(widget());
}

QString TComboBoxAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name: {
        // With "Red" shown in a list captioned "Colour" the name is "Red"; with nothing shown it
        // is "Colour".
        const QString shown = text(QAccessible::Value);
        return shown.isEmpty() ? Caption() : shown;
    }
    case QAccessible::Value:
        // In an editable list the typed text may match no item, so it is read from the line itself
        // and not from the current item.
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
    // A list that cannot be edited has no line, so index 1 gives null there, in step with
    // childCount().
    if (index == 1 && Combo()->isEditable())
        return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
}

int TComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Comparing pointers is enough, since Qt keeps one interface for an object and returns it at
    // each query.
    for (int index = 0; index < childCount(); ++index)
        if (this->child(index) == child)
            return index;
    return -1;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TComboBoxAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // Returning here also keeps the caption object from being made for a query that does not ask
    // for labels.
    if (!(match & QAccessible::Label))
        return related;
    // A name given in code is the caption even where a label stands beside the list.
    if (!Combo()->Control()->AccessibleName().IsEmpty()) {
        // Whatever label Qt found itself is dropped first, or a reader would be given two
        // captions.
        related.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        related.append({CaptionObject(), QAccessible::Label});
    } else
        AddLabel(related, Combo()->Control()->AccessibleDescription().LabelledBy);
    return related;
}

QStringList TComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TComboBoxAccessible::doAction(const QString& actionName)
{
    // Both actions toggle: they close an open list and open a closed one.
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
    // The test is on the C++ type because TComboWidget declares no meta-object of its own. Null
    // leaves the object to Qt's other factories.
    if (auto* combo = dynamic_cast<TComboWidget*>(object))
        return new TComboBoxAccessible(combo);
    return nullptr;
}
