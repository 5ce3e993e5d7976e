#pragma once

// The window behind a control: a Qt widget that shows the control's settings and hands the
// user's input to it. This file is not part of the platform's public surface.

#include "Controls.h"

#include <QPointer>

#include <functional>
#include <QWidget>

class TWidgetHandle {
public:
    explicit TWidgetHandle(TControl* control);
    virtual ~TWidgetHandle();

    TWidgetHandle(const TWidgetHandle&) = delete;
    TWidgetHandle& operator=(const TWidgetHandle&) = delete;

    TControl* Control() const { return control_; }
    // Null once Qt has destroyed the widget with its parent's.
    QWidget* Widget() const { return widget_; }
    // Where child controls' windows go, and where client coordinates start.
    virtual QWidget* ClientWidget() const { return Widget(); }
    virtual TSize ClientSize() const;

    virtual void Invalidate();
    // Pushes every setting of the control to the widget.
    void ApplyAll();
    void ApplyBounds();
    void ApplyVisible();
    void ApplyEnabled();
    void ApplyColor();
    void ApplyFont();
    void ApplyCursor();
    // Stacks the widget above its siblings.
    void ApplyRaise();

protected:
    // The handle owns the widget: it is deleted with the handle, unless its parent widget was
    // deleted first and took it along.
    void SetWidget(QWidget* widget);

private:
    TControl* control_;
    QPointer<QWidget> widget_;
};

class QKeyEvent;
class QMouseEvent;

// Hands a widget's pointer and key events to its control, each through the event bridge.
namespace Qtevents {

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The library's key code for a Qt key, or 0 for a key it has no code for.
unsigned short VirtualKey(int qtKey);
Qt::CursorShape CursorShape(TCursor cursor);

void MousePress(TControl* control, QMouseEvent* event);
// Each sends the control the matching pointer message, or the control that holds the capture.
void MouseDoubleClick(TControl* control, QMouseEvent* event);
void MouseMove(TControl* control, QMouseEvent* event);
void MouseRelease(TControl* control, QMouseEvent* event);
// True when the control handled the key.
bool KeyPress(TWinControl* control, QKeyEvent* event);

}

// A plain widget for controls that have no widget of their own.
class TControlWidget : public QWidget {
public:
    TControlWidget(TControl* control, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    TControl* control_;
};

// A widget for controls that paint themselves on their canvas.
class TPaintedWidget : public TControlWidget {
public:
    TPaintedWidget(TControl* control, TCanvas* canvas, std::function<void()> paint, bool takesFocus, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCanvas* canvas_;
    std::function<void()> paint_;
};

std::unique_ptr<TWidgetHandle> NewControlHandle(TControl* control);
std::unique_ptr<TWidgetHandle> NewPaintedHandle(TControl* control, TCanvas* canvas, std::function<void()> paint,
                                                bool takesFocus);
