#include "Buttons.h"

#include "Forms.h"
#include "qt/BitBtnWidget.h"
#include "qt/EventBridge.h"
#include "qt/WidgetHandle.h"

#include <algorithm>

namespace {

class TButtonHandle : public TWidgetHandle {
public:
    TButtonHandle(TControl* control, QWidget* widget) : TWidgetHandle(control) { SetWidget(widget); }
};

}

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner), glyph_(std::make_unique<TBitmap>())
{
    glyph_->OnChange = TNotifyEvent(this, &TBitBtn::GlyphChanged);
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

TBitBtn::~TBitBtn()
{
    // The window paints from this object's glyph and caption, which go before the base class
    // would take the window away.
    DestroyHandle();
}

void TBitBtn::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    // The widget keeps the text too, for its size hint and the shortcut "&" gives it; the
    // painting is this class's.
    if (HandleAllocated())
        static_cast<QPushButton*>(Handle()->Widget())->setText(QString::fromUtf8(caption_.c_str()));
    Invalidate();
}

void TBitBtn::SetGlyph(const TBitmap* Value)
{
    if (Value)
        glyph_->Assign(Value);
    else
        glyph_->SetSize(0, 0);
}

void TBitBtn::SetLayout(TButtonLayout Value)
{
    layout_ = Value;
    Invalidate();
}

void TBitBtn::SetNumGlyphs(int Value)
{
    numGlyphs_ = std::clamp(Value, 1, 4);
    Invalidate();
}

void TBitBtn::SetSpacing(int Value)
{
    spacing_ = Value;
    Invalidate();
}

void TBitBtn::SetMargin(int Value)
{
    margin_ = Value;
    Invalidate();
}

void TBitBtn::GlyphChanged(TObject*)
{
    Invalidate();
}

void TBitBtn::Click()
{
    TWinControl::Click();
    if (modalResult_ == 0)
        return;
    for (TWinControl* parent = Parent(); parent; parent = parent->Parent()) {
        if (auto* form = dynamic_cast<TForm*>(parent)) {
            form->SetModalResult(modalResult_);
            return;
        }
    }
}

std::unique_ptr<TWidgetHandle> TBitBtn::CreateHandle()
{
    QWidget* parent = Parent() ? Parent()->Handle()->ClientWidget() : nullptr;
    auto* button = new TBitBtnWidget(this, parent);
    button->setText(QString::fromUtf8(caption_.c_str()));
    QObject::connect(button, &QPushButton::clicked, button, [this] { Qtbridge::Deliver([this] { Click(); }); });
    return std::make_unique<TButtonHandle>(this, button);
}
