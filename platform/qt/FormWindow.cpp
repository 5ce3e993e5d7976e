// A form's window: a top-level widget whose frame's close button asks the form to Close, and which
// knows the size limits, the Tab order and the modality that only top-level windows have.

#include "Forms.h"

#include "qt/QtWindowSystem.h"
#include "qt/ControlWidgets.h"
#include "qt/EventBridge.h"
#include "qt/QtStrings.h"
#include "qt/WidgetHandle.h"

#include <QCloseEvent>
#include <QEventLoop>

namespace {

// Turns the frame's close button into a request to the form. The event is always ignored, since Qt
// would otherwise hide the window before the form had decided.
class TFormWidget : public TControlWidget {
public:
    explicit TFormWidget(TForm* form) : TControlWidget(form, nullptr), form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The form hides the window itself when it agrees to close.
        event->ignore();
        Qtbridge::Deliver([this] { form_->Close(); });
    }

private:
    TForm* form_;
};

class TFormHandle : public TQtWidgetHandle {
public:
    explicit TFormHandle(TForm* form) : TQtWidgetHandle(form, new TFormWidget(form)), form_(form) {}

    void ApplyCaption() override
    {
        if (QWidget* window = Widget())
            window->setWindowTitle(ToQString(form_->Caption()));
    }

    void ApplySizeLimits(const TWindowSizeLimits& limits) override
    {
        QWidget* window = Widget();
        if (!window)
            return;
        if (limits.Fixed) {
            // Reads the form's size at the moment of the call and pins the window to it.
            window->setFixedSize(form_->Width(), form_->Height());
        } else {
            window->setMinimumSize(limits.MinWidth, limits.MinHeight);
            // A maximum of 0 or less means no limit, for each direction on its own: 0 by 600
            // limits the height only.
            window->setMaximumSize(limits.MaxWidth > 0 ? limits.MaxWidth : QWIDGETSIZE_MAX,
                                   limits.MaxHeight > 0 ? limits.MaxHeight : QWIDGETSIZE_MAX);
        }
    }

    void ApplyTabOrder(const std::vector<TWidgetHandle*>& order) override
    {
        QWidget* previous = nullptr;
        for (TWidgetHandle* handle : order) {
            QWidget* widget = QtHandle(handle)->Widget();
            if (previous && widget)
                QWidget::setTabOrder(previous, widget);
            // A handle without a widget is passed over and the chain goes on from the last real
            // one: with A, none, C, the link made is A to C.
            previous = widget ? widget : previous;
        }
    }

    void SetModal(bool modal) override
    {
        // Qt applies a change of modality when the window is next shown, so this belongs before
        // showing.
        if (QWidget* window = Widget())
            window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    }

    void WaitUntilHidden() override
    {
        QEventLoop loop;
        // Widget is asked again on every pass, because handling an event may take the window away.
        // The loop sleeps between events and ends once the window is hidden, as EndModal does.
        while (Widget() && Widget()->isVisible())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }

    void EndModal() override
    {
        if (QWidget* window = Widget())
            window->hide();
    }

private:
    TForm* form_;
};

}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewFormHandle(TForm* form)
{
    RequireRunning();
    auto handle = std::make_unique<TFormHandle>(form);
    // Gives the new window the caption the form already has.
    handle->ApplyCaption();
    return handle;
}
