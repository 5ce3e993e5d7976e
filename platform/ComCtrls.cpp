/*
 * Steps a number between two limits and mirrors it into an associated edit. SetAssociate ties both
 * sides, so the edit can send its Up and Down keys here, where they act as clicks. A click starts
 * from the edit's text, so a typed number counts, and writes the result back.
 */
#include "ComCtrls.h"

#include "Handles.h"
#include "WindowSystem.h"
#include "StdCtrls.h"

#include <algorithm>
#include <cstdint>
#include <string>

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 15, 21);
}

TUpDown::~TUpDown()
{
    // Tells the edit to drop its pointer to these arrows before they go.
    SetAssociate(nullptr);
    DestroyHandle();
}

void TUpDown::SetAssociate(TEdit* Value)
{
    if (associate_ && associate_ != Value)
        associate_->SetArrowKeys(nullptr);
    associate_ = Value;
    // Taken from any other arrows, which the edit tells.
    if (associate_)
        associate_->SetArrowKeys(this);
    ShowPosition();
}

bool TUpDown::ArrowKeyPressed(bool up)
{
    if (!arrowKeys_)
        return false;
    Click(up ? btNext : btPrev);
    return true;
}

void TUpDown::SetPosition(int Value)
{
    // Min and Max may be set in either order, while std::clamp needs the lower one first.
    position_ = std::clamp(Value, std::min(min_, max_), std::max(min_, max_));
    ShowPosition();
}

void TUpDown::ShowPosition()
{
    if (associate_)
        associate_->SetText(AnsiString(std::to_string(position_)));
}

void TUpDown::Click(TUDBtnType Button)
{
    const int from = associate_ ? associate_->Text().ToIntDef(position_) : position_;
    // In 64 bits, so a step past the ends of int cannot overflow before it is kept in range.
    const std::int64_t step = Button == btNext ? increment_ : -std::int64_t{increment_};
    // With Max 100 and Increment 1, an edit showing 100 gives 101, which becomes 100, or Min with
    // Wrap.
    std::int64_t next = std::int64_t{from} + step;
    if (next > max_)
        next = wrap_ ? min_ : max_;
    else if (next < min_)
        next = wrap_ ? max_ : min_;
    position_ = static_cast<int>(next);
    ShowPosition();
}

TAccessibleDescription TUpDown::AccessibleDescription() const
{
    TAccessibleDescription description = TWinControl::AccessibleDescription();
    description.Role = arGrouping;
    if (description.Name.IsEmpty() && associate_) {
        const TAccessibleDescription edit = associate_->AccessibleDescription();
        description.Name = edit.Name;
        description.LabelledBy = edit.LabelledBy;
    }
    return description;
}

std::unique_ptr<TWidgetHandle> TUpDown::CreateHandle()
{
    return WindowSystem().NewUpDownHandle(this);
}
