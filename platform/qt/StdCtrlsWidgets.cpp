// The standard controls' windows: each control shows in the matching Qt widget, and what the user
// does there goes back to the control through its public methods.

#include "StdCtrls.h"

#include "qt/QtWindowSystem.h"
#include "qt/ComboBoxAccessible.h"
#include "qt/ComboBoxWidget.h"
#include "qt/ControlWidgets.h"
#include "qt/EventBridge.h"
#include "qt/EventTranslation.h"
#include "qt/QtStrings.h"
#include "qt/WidgetHandle.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// A label's window is one of Qt's labels that the control paints, so that Qt ties it to its field
// as it ties its own: assistive technology names the field by it, and its accelerator is a
// shortcut of the window. The accelerator goes to the control, which decides where the focus goes.
class TLabelWidget : public QLabel {
public:
    TLabelWidget(TLabel* control, QWidget* parent) : QLabel(parent), control_(control)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            Qtbridge::Deliver([&] { control_->AcceleratorPressed(); });
            return true;
        }
        return QLabel::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        PaintOnCanvas(this, control_->Canvas(), [this] { control_->Paint(); });
    }
    void mousePressEvent(QMouseEvent* event) override { Qtevents::MousePress(control_, event); }
    void mouseMoveEvent(QMouseEvent* event) override { Qtevents::MouseMove(control_, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Qtevents::MouseRelease(control_, event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Qtevents::MouseDoubleClick(control_, event); }
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        TellBounds();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QLabel::moveEvent(event);
        TellBounds();
    }

private:
    void TellBounds()
    {
        Qtbridge::Deliver([&] { control_->BoundsChangedByWindow(x(), y(), width(), height()); });
    }

    TLabel* control_;
};

class TLabelHandle : public TQtWidgetHandle {
public:
    TLabelHandle(TLabel* control, QLabel* label) : TQtWidgetHandle(control, label), control_(control), label_(label) {}

    void ApplyCaption() override
    {
        if (!Widget())
            return;
        // Qt reads a single & as an accelerator's mark, as the label does, and makes it a shortcut
        // of the window. A label with no field to focus takes no keys, so Qt is given the text as
        // shown, each & of it doubled.
        QString text = ToQString(control_->FocusControl() ? control_->Caption() : control_->DisplayText());
        if (!control_->ShowAccelChar() || !control_->FocusControl())
            text.replace(QLatin1Char('&'), QLatin1String("&&"));
        label_->setText(text);
    }

    void ApplyFocusControl() override
    {
        if (!Widget())
            return;
        ApplyCaption();
        TWinControl* field = control_->FocusControl();
        label_->setBuddy(field && field->HandleAllocated() ? QtHandle(field->Handle())->Widget() : nullptr);
    }

private:
    TLabel* control_;
    QLabel* label_;
};

// A line edit that offers its keys to its control first, as the library's edits do.
class TEditWidget : public QLineEdit {
public:
    TEditWidget(TEdit* control, const QString& text, QWidget* parent) : QLineEdit(text, parent), control_(control) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (Qtevents::KeyPress(control_, event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
    }

private:
    TEdit* control_;
};

class TCheckBoxHandle : public TQtWidgetHandle {
public:
    TCheckBoxHandle(TCheckBox* control, QCheckBox* box) : TQtWidgetHandle(control, box), control_(control), box_(box)
    {
    }

    void ApplyCaption() override
    {
        if (Widget())
            box_->setText(ToQString(control_->Caption()));
    }

    void ApplyChecked() override
    {
        if (Widget() && box_->isChecked() != control_->Checked())
            box_->setChecked(control_->Checked());
    }

private:
    TCheckBox* control_;
    QCheckBox* box_;
};

class TEditHandle : public TQtWidgetHandle {
public:
    TEditHandle(TEdit* control, QLineEdit* edit) : TQtWidgetHandle(control, edit), control_(control), edit_(edit) {}

    void ApplyText() override
    {
        if (Widget() && FromQString(edit_->text()) != control_->Text())
            edit_->setText(ToQString(control_->Text()));
    }

private:
    TEdit* control_;
    QLineEdit* edit_;
};

class TComboBoxHandle : public TQtWidgetHandle {
public:
    TComboBoxHandle(TComboBox* control, QComboBox* combo)
        : TQtWidgetHandle(control, combo), control_(control), combo_(combo)
    {
    }

    void ApplyItems() override
    {
        if (!Widget())
            return;
        combo_->clear();
        for (const AnsiString& item : control_->Items())
            combo_->addItem(ToQString(item));
        combo_->setCurrentIndex(-1);
    }

    void ApplyItemIndex() override
    {
        if (Widget())
            combo_->setCurrentIndex(control_->ItemIndex());
    }

    void ApplyStyle() override
    {
        if (Widget())
            combo_->setEditable(control_->Style() == csDropDown || control_->Style() == csSimple);
    }

private:
    TComboBox* control_;
    QComboBox* combo_;
};

class TMemoHandle : public TQtWidgetHandle {
public:
    TMemoHandle(TMemo* control, QPlainTextEdit* memo) : TQtWidgetHandle(control, memo), control_(control), memo_(memo)
    {
    }

    void ApplyText() override
    {
        if (Widget())
            memo_->setPlainText(ToQString(control_->Text()));
    }

    void ApplyBorder() override { ApplyStyle(); }

    void ApplyStyle() override
    {
        if (!Widget())
            return;
        const TScrollStyle scrollBars = control_->ScrollBars();
        memo_->setReadOnly(control_->ReadOnly());
        memo_->setLineWrapMode(control_->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
        const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
        memo_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        memo_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        memo_->setFrameShape(control_->Bordered() ? QFrame::StyledPanel : QFrame::NoFrame);
        // The library's memo keeps its text a pixel or two from its edges; Qt's 4 px a side would
        // wrap lines that were laid out to fit and push the last of them out of view.
        memo_->document()->setDocumentMargin(2);
    }

private:
    TMemo* control_;
    QPlainTextEdit* memo_;
};

}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewCheckBoxHandle(TCheckBox* control)
{
    RequireRunning();
    auto* box = new QCheckBox(ToQString(control->Caption()), ParentClientWidget(control));
    box->setChecked(control->Checked());
    QObject::connect(box, &QCheckBox::toggled, box, [control](bool checked) {
        Qtbridge::Deliver([&] { control->SetChecked(checked); });
    });
    return std::make_unique<TCheckBoxHandle>(control, box);
}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewEditHandle(TEdit* control)
{
    RequireRunning();
    auto* edit = new TEditWidget(control, ToQString(control->Text()), ParentClientWidget(control));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [control](const QString& text) {
        Qtbridge::Deliver([&] { control->SetText(FromQString(text)); });
    });
    return std::make_unique<TEditHandle>(control, edit);
}

TComboWidget::TComboWidget(TComboBox* control, QWidget* parent) : QComboBox(parent), control_(control)
{
    static const bool accessible = (QAccessible::installFactory(ComboBoxAccessibleFactory), true);
    (void)accessible;
}

void TComboWidget::showPopup()
{
    QAbstractItemView* list = view();
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(width);
    QComboBox::showPopup();
}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewLabelHandle(TLabel* control)
{
    RequireRunning();
    auto handle =
        std::make_unique<TLabelHandle>(control, new TLabelWidget(control, ParentClientWidget(control)));
    handle->ApplyFocusControl();
    return handle;
}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewComboBoxHandle(TComboBox* control)
{
    RequireRunning();
    auto* combo = new TComboWidget(control, ParentClientWidget(control));
    // The library's lists are laid out for a narrow arrow button and little padding; Qt's
    // defaults would cut short a word such as "Middle" in a list 57 pixels wide.
    combo->setStyleSheet("QComboBox { padding: 0px 0px 0px 3px; } QComboBox::drop-down { width: 15px; }");
    auto handle = std::make_unique<TComboBoxHandle>(control, combo);
    handle->ApplyStyle();
    for (const AnsiString& item : control->Items())
        combo->addItem(ToQString(item));
    combo->setCurrentIndex(control->ItemIndex());
    QObject::connect(combo, &QComboBox::activated, combo, [control](int index) {
        Qtbridge::Deliver([&] { control->ItemChosenByUser(index); });
    });
    return handle;
}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewMemoHandle(TMemo* control)
{
    RequireRunning();
    auto* memo = new QPlainTextEdit(ToQString(control->Text()), ParentClientWidget(control));
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [control, memo] {
        Qtbridge::Deliver([&] { control->TextEditedByUser(FromQString(memo->toPlainText())); });
    });
    auto handle = std::make_unique<TMemoHandle>(control, memo);
    handle->ApplyStyle();
    return handle;
}
