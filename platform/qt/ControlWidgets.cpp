/*
 * Connects plain Qt widgets to their controls in both directions. Mouse and key events go through
 * Qtevents, which translates them; focus and geometry changes are told to the control directly,
 * inside Deliver so that no exception reaches Qt. Painting runs the control's own function with
 * its canvas directed at the widget for the length of the paint event. The two functions at the
 * end make the widgets and wrap them in handles for the window system.
 */
#include "qt/ControlWidgets.h"

#include "qt/QtWindowSystem.h"
#include "qt/AccessibilityEvents.h"
#include "qt/ControlAccessible.h"
#include "qt/EventBridge.h"
#include "qt/EventTranslation.h"
#include "qt/QtCanvasDevice.h"
#include "qt/WidgetHandle.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

void FocusChanged(TControl* control)
{
    // A control that is not a TWinControl has no focus notice to receive, so it is only repainted.
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        windowed->FocusChanged();
    else
        control->Invalidate();
}

}

TControlWidget::TControlWidget(TControl* control, QWidget* parent) : QWidget(parent), control_(control)
{
    // Installed once, when the first such widget is made.
    static const bool accessible = (QAccessible::installFactory(ControlAccessibleFactory), true);
    (void)accessible;
    // Without tracking, Qt reports moves only while a button is held, and the control would miss
    // the pointer passing over it.
    setMouseTracking(true);
}

void TControlWidget::TellLocation()
{
    // A screen reader follows a pane the user moves or resizes by its place and size.
    QAccessibleEvent event(this, QAccessible::LocationChanged);
    Qtaccessibility::Tell(event);
}

void TControlWidget::mousePressEvent(QMouseEvent* event)
{
    // The focus moves before the press is sent, so the control's handler already runs with the
    // focus on its widget.
    if (auto* windowed = dynamic_cast<TWinControl*>(control_); windowed && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    Qtevents::MousePress(control_, event);
}

void TControlWidget::mouseMoveEvent(QMouseEvent* event)
{
    Qtevents::MouseMove(control_, event);
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Qtevents::MouseRelease(control_, event);
}

void TControlWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    Qtevents::MouseDoubleClick(control_, event);
}

void TControlWidget::keyPressEvent(QKeyEvent* event)
{
    auto* windowed = dynamic_cast<TWinControl*>(control_);
    // A key that the control did not use up goes to QWidget, which ignores it, so that Qt offers
    // it to the parent.
    if (!windowed || !Qtevents::KeyPress(windowed, event))
        QWidget::keyPressEvent(event);
}

void TControlWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Position and size are sent together, here and in moveEvent, so the control gets complete
    // bounds whichever changed. Assistive technology is told afterwards, when the control has had
    // its chance to take them over.
    Qtbridge::Deliver([&] { control_->BoundsChangedByWindow(geometry().x(), geometry().y(), width(), height()); });
    TellLocation();
}

void TControlWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    Qtbridge::Deliver([&] { control_->BoundsChangedByWindow(geometry().x(), geometry().y(), width(), height()); });
    TellLocation();
}

void TControlWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Qtbridge::Deliver([&] { FocusChanged(control_); });
}

void TControlWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Qtbridge::Deliver([&] { FocusChanged(control_); });
}

TPaintedWidget::TPaintedWidget(TControl* control, TCanvas* canvas, std::function<void()> paint, bool takesFocus,
                               QWidget* parent)
    : TControlWidget(control, parent), canvas_(canvas), paint_(std::move(paint))
{
    // StrongFocus accepts the focus by Tab and by click; with NoFocus, mousePressEvent leaves the
    // focus where it is.
    setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void TPaintedWidget::paintEvent(QPaintEvent*)
{
    PaintOnCanvas(this, canvas_, paint_);
}

void PaintOnCanvas(QWidget* widget, TCanvas* canvas, const std::function<void()>& paint)
{
    QPainter painter(widget);
    // Remembered so that the canvas gets back the device it had before this paint.
    TCanvasDevice* previous = canvas->Device();
    {
        // The device draws through the painter, so it is declared after it and goes first.
        TQtCanvasDevice device(&painter);
        canvas->SetDevice(&device);
        // Deliver catches what the paint function throws, so the canvas is given its previous
        // device even after a failed paint.
        Qtbridge::Deliver(paint);
    }
    canvas->SetDevice(previous);
}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewControlHandle(TControl* control)
{
    RequireRunning();
    // The widget is created as a child of the parent's client widget, so its position counts from
    // there.
    return std::make_unique<TQtWidgetHandle>(control, new TControlWidget(control, ParentClientWidget(control)));
}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewPaintedHandle(TControl* control, TCanvas* canvas,
                                                                 std::function<void()> paint, bool takesFocus)
{
    RequireRunning();
    return std::make_unique<TQtWidgetHandle>(
        control, new TPaintedWidget(control, canvas, std::move(paint), takesFocus, ParentClientWidget(control)));
}
