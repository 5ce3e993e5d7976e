// The up-down arrows' window: two of Qt's arrow buttons, one above the other, each clicking its
// arrow of the control, and what assistive technology hears of them.

#include "ComCtrls.h"

#include "StdCtrls.h"

#include "qt/QtWindowSystem.h"
#include "qt/ControlWidgets.h"
#include "qt/EventBridge.h"
#include "qt/QtStrings.h"
#include "qt/WidgetHandle.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One arrow, which assistive technology knows by what it does and by the edit it steps.
class TUpDownArrow : public QToolButton {
public:
    // The same control and kind of arrow are kept for the accessible object, which reads them back
    // to name the arrow and find its edit. The control is not owned and must outlive the arrow.
    TUpDownArrow(TUpDown* control, TUDBtnType button, QWidget* parent)
        : QToolButton(parent), control_(control), button_(button)
    {
    }

    TUpDown* Control() const { return control_; }
    TUDBtnType Button() const { return button_; }

private:
    TUpDown* control_;
    TUDBtnType button_;
};

class TUpDownArrowAccessible : public QAccessibleWidget {
public:
    explicit TUpDownArrowAccessible(TUpDownArrow* arrow) : QAccessibleWidget(arrow, QAccessible::Button) {}

    QString text(QAccessible::Text type) const override
    {
        // The name gives only the direction, "Increase" for btNext and "Decrease" for btPrev, so
        // the control's own name goes into the description to tell one pair of arrows from
        // another.
        switch (type) {
        case QAccessible::Name:
            return Arrow()->Button() == btNext ? QStringLiteral("Increase") : QStringLiteral("Decrease");
        case QAccessible::Description:
            return ToQString(Arrow()->Control()->AccessibleDescription().Name);
        default:
            return QAccessibleWidget::text(type);
        }
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        // Looked up at each query, so a newly associated edit shows up at the next one. An edit
        // without a window has no interface to relate to, and its handle is asked for only once it
        // exists.
        TEdit* edit = Arrow()->Control()->Associate();
        if ((match & QAccessible::Controlled) && edit && edit->HandleAllocated())
            if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(QtHandle(edit->Handle())->Widget()))
                related.append({field, QAccessible::Controlled});
        return related;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        // Going through click() emits the same signal as the mouse does, so both end in the one
        // call of the control's Click.
        if (actionName == pressAction())
            Arrow()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TUpDownArrow* Arrow() const { return static_cast<TUpDownArrow*>(widget()); }
};

QAccessibleInterface* UpDownArrowAccessibleFactory(const QString&, QObject* object)
{
    // TUpDownArrow declares no meta-object of its own, so Qt's class name cannot tell it from a
    // plain tool button; the C++ type can. Null lets Qt turn to its other factories.
    if (auto* arrow = dynamic_cast<TUpDownArrow*>(object))
        return new TUpDownArrowAccessible(arrow);
    return nullptr;
}

}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewUpDownHandle(TUpDown* control)
{
    RequireRunning();
    // The static makes the installation happen once, at the first up-down control, however many
    // follow.
    static const bool accessible = (QAccessible::installFactory(UpDownArrowAccessibleFactory), true);
    (void)accessible;
    auto* widget = new TControlWidget(control, ParentClientWidget(control));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout stacks from the top down, so btNext must come first for the up arrow to stand
    // above the down arrow.
    for (const TUDBtnType button : {btNext, btPrev}) {
        auto* arrow = new TUpDownArrow(control, button, widget);
        arrow->setArrowType(button == btNext ? Qt::UpArrow : Qt::DownArrow);
        // A tool button keeps a fixed size by default; expanding both ways lets the two share the
        // control, so one 30 pixels high gets arrows of 15 each.
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A click must not take the focus away from the edit being stepped.
        arrow->setFocusPolicy(Qt::NoFocus);
        // While an arrow is held down, Qt repeats its clicked signal, and each repeat steps the
        // control again.
        arrow->setAutoRepeat(true);
        // The arrow is also the connection's context, so the connection ends with it. The button
        // is captured by value because the loop variable is gone by the time of a click.
        QObject::connect(arrow, &QToolButton::clicked, arrow,
                         [control, button] { Qtbridge::Deliver([&] { control->Click(button); }); });
        layout->addWidget(arrow);
    }
    return std::make_unique<TQtWidgetHandle>(control, widget);
}
