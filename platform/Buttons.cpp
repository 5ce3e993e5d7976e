#include "Buttons.h"

#include "Forms.h"
#include "qt/EventBridge.h"
#include "qt/WidgetHandle.h"

#include <QPushButton>

namespace {

class TButtonHandle : public TWidgetHandle {
public:
    TButtonHandle(TControl* control, QWidget* widget) : TWidgetHandle(control) { SetWidget(widget); }
};

}

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TBitBtn::SetCaption(const AnsiString& Value)
{
    caption_ = Value;
    if (HandleAllocated())
        static_cast<QPushButton*>(Handle()->Widget())->setText(QString::fromUtf8(caption_.c_str()));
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
    auto* button = new QPushButton(QString::fromUtf8(caption_.c_str()), parent);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Qtbridge::Deliver([this] { Click(); }); });
    return std::make_unique<TButtonHandle>(this, button);
}
