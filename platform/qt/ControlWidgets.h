#pragma once

// The widgets of controls that have no Qt widget of their own: each hands its pointer, key, focus
// and geometry events to its control.

#include "Controls.h"

#include <QWidget>

#include <functional>

// A plain widget for controls that have no widget of their own.
class TControlWidget : public QWidget {
public:
    TControlWidget(TControl* control, QWidget* parent);

    TControl* Control() const { return control_; }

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

private:
    void TellLocation();
};

// Runs the control's paint on its canvas, drawing into the widget; for its paint event.
void PaintOnCanvas(QWidget* widget, TCanvas* canvas, const std::function<void()>& paint);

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
