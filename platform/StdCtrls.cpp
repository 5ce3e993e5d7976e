#include "StdCtrls.h"

#include "ComCtrls.h"
#include "qt/EventBridge.h"
#include "qt/QtCanvasDevice.h"
#include "qt/WidgetHandle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace {

QString ToQString(const AnsiString& text)
{
    return QString::fromUtf8(text.c_str(), text.Length());
}

AnsiString FromQString(const QString& text)
{
    return AnsiString(text.toUtf8().toStdString());
}

QWidget* ParentWidget(TControl* control)
{
    return control->Parent() ? control->Parent()->Handle()->ClientWidget() : nullptr;
}

// A control whose window is one ready-made Qt widget.
class TNativeHandle : public TWidgetHandle {
public:
    TNativeHandle(TControl* control, QWidget* widget) : TWidgetHandle(control) { SetWidget(widget); }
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

// A drop-down list whose open list is at least as wide as its longest item, however narrow the
// box: the library's lists are often laid out just wide enough for the chosen word, and Qt widens
// the open list only in styles that show it as a popup menu.
class TComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QAbstractItemView* list = view();
        int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
        if (count() > maxVisibleItems())
            width += list->verticalScrollBar()->sizeHint().width();
        list->setMinimumWidth(width);
        QComboBox::showPopup();
    }
};

template <typename Widget>
Widget* WidgetOf(TWinControl* control)
{
    return control->HandleAllocated() ? static_cast<Widget*>(control->Handle()->Widget()) : nullptr;
}

}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetAutoSize(bool Value)
{
    autoSize_ = Value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool Value)
{
    transparent_ = Value;
    Invalidate();
}

void TLabel::AdjustBounds()
{
    // Text can only be measured where fonts can be had: with an application.
    if (!autoSize_ || QApplication::instance() == nullptr)
        return;
    TQtCanvasDevice measurer;
    const TSize extent = measurer.TextExtent(caption_.view(), Font()->Data());
    SetBounds(Left(), Top(), extent.cx, extent.cy);
}

void TLabel::Paint()
{
    TCanvas& canvas = *Canvas();
    const TRect rect = ClientRect();
    if (!transparent_) {
        // A label shows its parent's colour behind its text, as if it were painted on the parent.
        canvas.Brush()->SetColor(Parent() ? Parent()->Color() : Color());
        canvas.FillRect(rect);
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->Assign(Font());
    canvas.TextRect(rect, 0, 0, caption_);
}

std::unique_ptr<TWidgetHandle> TLabel::CreateHandle()
{
    auto handle = TGraphicControl::CreateHandle();
    AdjustBounds();
    return handle;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    if (auto* box = WidgetOf<QCheckBox>(this))
        box->setText(ToQString(caption_));
}

void TCheckBox::SetChecked(bool Value)
{
    if (Value == checked_)
        return;
    checked_ = Value;
    if (auto* box = WidgetOf<QCheckBox>(this); box && box->isChecked() != Value)
        box->setChecked(Value);
    Click();
}

std::unique_ptr<TWidgetHandle> TCheckBox::CreateHandle()
{
    auto* box = new QCheckBox(ToQString(caption_), ParentWidget(this));
    box->setChecked(checked_);
    QObject::connect(box, &QCheckBox::toggled, box, [this](bool checked) {
        Qtbridge::Deliver([&] { SetChecked(checked); });
    });
    return std::make_unique<TNativeHandle>(this, box);
}

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

TEdit::~TEdit()
{
    if (upDown_)
        upDown_->associate_ = nullptr;
}

void TEdit::KeyDown(unsigned short& Key, TShiftState Shift)
{
    TWinControl::KeyDown(Key, Shift);
    if ((Key == VK_UP || Key == VK_DOWN) && upDown_ && upDown_->ArrowKeys()) {
        upDown_->Click(Key == VK_UP ? btNext : btPrev);
        Key = 0;
    }
}

void TEdit::SetText(const AnsiString& Value)
{
    if (Value == text_)
        return;
    text_ = Value;
    if (auto* edit = WidgetOf<QLineEdit>(this); edit && FromQString(edit->text()) != text_)
        edit->setText(ToQString(text_));
    if (OnChange)
        OnChange(this);
}

std::unique_ptr<TWidgetHandle> TEdit::CreateHandle()
{
    auto* edit = new TEditWidget(this, ToQString(text_), ParentWidget(this));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) {
        Qtbridge::Deliver([&] { SetText(FromQString(text)); });
    });
    return std::make_unique<TNativeHandle>(this, edit);
}

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

void TComboBox::SetItems(const std::vector<AnsiString>& Value)
{
    items_ = Value;
    itemIndex_ = -1;
    if (auto* combo = WidgetOf<QComboBox>(this)) {
        combo->clear();
        for (const AnsiString& item : items_)
            combo->addItem(ToQString(item));
        combo->setCurrentIndex(-1);
    }
}

void TComboBox::SetItemIndex(int Value)
{
    if (Value < -1 || Value >= static_cast<int>(items_.size()))
        throw ERangeError("List index out of bounds (" + AnsiString(std::to_string(Value)) + ")");
    itemIndex_ = Value;
    if (auto* combo = WidgetOf<QComboBox>(this))
        combo->setCurrentIndex(Value);
}

void TComboBox::SetStyle(TComboBoxStyle Value)
{
    style_ = Value;
    if (auto* combo = WidgetOf<QComboBox>(this))
        combo->setEditable(style_ == csDropDown || style_ == csSimple);
}

std::unique_ptr<TWidgetHandle> TComboBox::CreateHandle()
{
    auto* combo = new TComboWidget(ParentWidget(this));
    // The library's lists are laid out for a narrow arrow button and little padding; Qt's
    // defaults would cut short a word such as "Middle" in a list 57 pixels wide.
    combo->setStyleSheet("QComboBox { padding: 0px 0px 0px 3px; } QComboBox::drop-down { width: 15px; }");
    combo->setEditable(style_ == csDropDown || style_ == csSimple);
    for (const AnsiString& item : items_)
        combo->addItem(ToQString(item));
    combo->setCurrentIndex(itemIndex_);
    // Only the user's choices raise OnChange, as with the library's lists.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) {
        Qtbridge::Deliver([&] {
            itemIndex_ = index;
            if (OnChange)
                OnChange(this);
        });
    });
    return std::make_unique<TNativeHandle>(this, combo);
}

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
}

void TMemo::SetLines(const std::vector<AnsiString>& Value)
{
    lines_ = Value;
    if (auto* memo = WidgetOf<QPlainTextEdit>(this))
        memo->setPlainText(ToQString(Text()));
}

AnsiString TMemo::Text() const
{
    std::string text;
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        if (index > 0)
            text += '\n';
        text += lines_[index].str();
    }
    return AnsiString(std::move(text));
}

void TMemo::SetReadOnly(bool Value)
{
    readOnly_ = Value;
    ApplyToWidget();
}

void TMemo::SetWordWrap(bool Value)
{
    wordWrap_ = Value;
    ApplyToWidget();
}

void TMemo::SetScrollBars(TScrollStyle Value)
{
    scrollBars_ = Value;
    ApplyToWidget();
}

void TMemo::SetBordered(bool Value)
{
    bordered_ = Value;
    ApplyToWidget();
}

namespace {

void ApplyMemoSettings(const TMemo& control, QPlainTextEdit* memo)
{
    const TScrollStyle scrollBars = control.ScrollBars();
    memo->setReadOnly(control.ReadOnly());
    memo->setLineWrapMode(control.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
    const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
    memo->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setFrameShape(control.Bordered() ? QFrame::StyledPanel : QFrame::NoFrame);
    // The library's memo keeps its text a pixel or two from its edges; Qt's 4 px a side would wrap
    // lines that were laid out to fit and push the last of them out of view.
    memo->document()->setDocumentMargin(2);
}

}

void TMemo::ApplyToWidget()
{
    if (auto* memo = WidgetOf<QPlainTextEdit>(this))
        ApplyMemoSettings(*this, memo);
}

void TMemo::TextEdited(const AnsiString& text)
{
    std::vector<AnsiString> lines;
    std::string_view rest = text.view();
    while (true) {
        const std::size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    if (lines == lines_)
        return;
    lines_ = std::move(lines);
    if (OnChange)
        OnChange(this);
}

std::unique_ptr<TWidgetHandle> TMemo::CreateHandle()
{
    auto* memo = new QPlainTextEdit(ToQString(Text()), ParentWidget(this));
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this, memo] {
        Qtbridge::Deliver([&] { TextEdited(FromQString(memo->toPlainText())); });
    });
    ApplyMemoSettings(*this, memo);
    return std::make_unique<TNativeHandle>(this, memo);
}
