/*
 * Carries a control's settings onto the Qt widget that shows it, and passes focus, stacking and
 * pointer grabs to that widget. The Apply methods read the current value from Control() when
 * called, so the control must hold the new setting first. Qt may destroy the widget together with
 * its parent's, so the pointer is tested before use and a call on a lost widget does nothing. Size
 * and repaint go through the virtual ClientWidget(), which a subclass can point at an inner area,
 * while geometry, palette and focus go to the outer widget.
 */
#include "qt/WidgetHandle.h"

#include "Controls.h"
#include "qt/EventTranslation.h"
#include "qt/QtCanvasDevice.h"
#include "qt/QtStrings.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

TQtWidgetHandle::TQtWidgetHandle(TControl* control, QWidget* widget) : TWidgetHandle(control), widget_(widget) {}

TQtWidgetHandle::~TQtWidgetHandle()
{
    // Null once Qt has destroyed the widget with its parent's, and then the delete does nothing.
    delete widget_.data();
}

TSize TQtWidgetHandle::ClientSize() const
{
    const QWidget* client = ClientWidget();
    return client ? TSize{client->width(), client->height()} : TSize{};
}

void TQtWidgetHandle::Invalidate()
{
    if (QWidget* client = ClientWidget())
        client->update();
}

void TQtWidgetHandle::ApplyBounds()
{
    const TControl* control = Control();
    if (widget_)
        widget_->setGeometry(control->Left(), control->Top(), control->Width(), control->Height());
}

void TQtWidgetHandle::ApplyAccessibleName()
{
    if (widget_)
        widget_->setAccessibleName(ToQString(Control()->AccessibleName()));
}

void TQtWidgetHandle::ApplyAccessibleDescription()
{
    // Qt tells assistive technology of the change itself.
    if (widget_)
        widget_->setAccessibleDescription(ToQString(Control()->AccessibleDescription().Description));
}

void TQtWidgetHandle::ApplyVisible()
{
    if (widget_)
        widget_->setVisible(Control()->Visible());
}

void TQtWidgetHandle::ApplyEnabled()
{
    if (widget_)
        widget_->setEnabled(Control()->Enabled());
}

void TQtWidgetHandle::ApplyColor()
{
    if (!widget_)
        return;
    const QColor color = ToQColor(Control()->Color());
    // A copy of the whole palette is changed and set back, so the text colours from ApplyFont
    // survive a change of Color.
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, color);
    // Where text is typed, Qt paints the background from Base, where the library's edits and
    // memos show their Color.
    if (qobject_cast<QLineEdit*>(widget_) || qobject_cast<QPlainTextEdit*>(widget_) ||
        qobject_cast<QTextEdit*>(widget_))
        palette.setColor(QPalette::Base, color);
    widget_->setPalette(palette);
}

void TQtWidgetHandle::ApplyFont()
{
    if (!widget_)
        return;
    const TFont* font = Control()->Font();
    TQtCanvasDevice device;
    widget_->setFont(device.QtFont(font->Data()));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font->Color()));
    // Qt draws labels with WindowText but typed or listed text with Text, so both get the font's
    // colour.
    palette.setColor(QPalette::Text, ToQColor(font->Color()));
    widget_->setPalette(palette);
}

void TQtWidgetHandle::ApplyCursor()
{
    if (widget_)
        widget_->setCursor(Qtevents::CursorShape(Control()->Cursor()));
}

void TQtWidgetHandle::Raise()
{
    if (widget_)
        widget_->raise();
}

bool TQtWidgetHandle::HasFocus() const
{
    return widget_ && widget_->hasFocus();
}

void TQtWidgetHandle::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

void TQtWidgetHandle::KillFocus()
{
    if (widget_)
        widget_->clearFocus();
}

void TQtWidgetHandle::ApplyTakesFocus(bool takesFocus)
{
    if (!widget_)
        return;
    // StrongFocus takes the focus from Tab and from a click. A new policy does not move a focus
    // already held, hence the clearing below.
    widget_->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    if (!takesFocus && widget_->hasFocus())
        widget_->clearFocus();
}

void TQtWidgetHandle::GrabPointer()
{
    // Qt grabs only for a shown widget; the library routes the messages either way. The keys come
    // along, as the pointer's messages do, to the widget's key handling and so to its control.
    if (widget_ && widget_->isVisible()) {
        widget_->grabMouse();
        widget_->grabKeyboard();
    }
}

void TQtWidgetHandle::ReleasePointer()
{
    // Another widget may have grabbed since, and its grab must stay. Pointer and keyboard are
    // tested apart because either can have changed hands alone.
    if (widget_ && QWidget::mouseGrabber() == widget_)
        widget_->releaseMouse();
    if (widget_ && QWidget::keyboardGrabber() == widget_)
        widget_->releaseKeyboard();
}

QWidget* QtWidgetOf(TControl* control)
{
    return QtHandle(control->Handle())->Widget();
}

QWidget* ParentClientWidget(TControl* control)
{
    TWinControl* parent = control->Parent();
    return parent ? QtHandle(parent->Handle())->ClientWidget() : nullptr;
}
