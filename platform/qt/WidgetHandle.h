#pragma once

// The window behind a control as Qt makes it: a widget that the handle owns and keeps showing the
// control's settings. Every handle the factories make is one of these.

#include "Handles.h"

#include <QPointer>
#include <QWidget>

class TQtWidgetHandle : public TWidgetHandle {
public:
    // The handle owns the widget: it is deleted with the handle, unless its parent widget was
    // deleted first and took it along.
    TQtWidgetHandle(TControl* control, QWidget* widget);
    ~TQtWidgetHandle() override;

    // Null once Qt has destroyed the widget with its parent's.
    QWidget* Widget() const { return widget_; }
    // Where child controls' windows go, and where client coordinates start.
    virtual QWidget* ClientWidget() const { return Widget(); }

    TSize ClientSize() const override;
    void Invalidate() override;
    void ApplyBounds() override;
    void ApplyVisible() override;
    void ApplyEnabled() override;
    void ApplyColor() override;
    void ApplyFont() override;
    void ApplyCursor() override;
    void ApplyAccessibleName() override;
    void ApplyAccessibleDescription() override;
    void Raise() override;
    bool HasFocus() const override;
    void SetFocus() override;
    void KillFocus() override;
    void ApplyTakesFocus(bool takesFocus) override;
    void GrabPointer() override;
    void ReleasePointer() override;

private:
    QPointer<QWidget> widget_;
};

// The handle as Qt made it; handles come from no other window system here.
inline TQtWidgetHandle* QtHandle(TWidgetHandle* handle)
{
    return static_cast<TQtWidgetHandle*>(handle);
}

// The control's widget, its window made now if it has none.
QWidget* QtWidgetOf(TControl* control);

// Where a new window of the control goes: its parent's client widget, or null for a top-level one.
QWidget* ParentClientWidget(TControl* control);
