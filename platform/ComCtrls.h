#pragma once

/// @file
/// The up-down arrows that step a number, usually shown in an edit beside them.

#include "Controls.h"
#include "StdCtrls.h"

enum TUDBtnType { btNext, btPrev };

class TUpDown : public TWinControl, private TEditArrowKeys {
public:
    explicit TUpDown(TComponent* AOwner);
    ~TUpDown() override;

    /// The edit that shows the position; borrowed, and forgotten when it goes. An edit has one set
    /// of arrows: associating it with these takes it from any others.
    TEdit* Associate() const { return associate_; }
    void SetAssociate(TEdit* Value);
    int Min() const { return min_; }
    void SetMin(int Value) { min_ = Value; }
    int Max() const { return max_; }
    void SetMax(int Value) { max_ = Value; }
    int Position() const { return position_; }
    /// Kept between Min and Max; shown in the associated edit.
    void SetPosition(int Value);
    int Increment() const { return increment_; }
    void SetIncrement(int Value) { increment_ = Value; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool Value) { wrap_ = Value; }
    /// Up and Down in the associated edit click the arrows.
    bool ArrowKeys() const { return arrowKeys_; }
    void SetArrowKeys(bool Value) { arrowKeys_ = Value; }

    /// An arrow click: steps from the number the associated edit shows (or the position, when it
    /// shows none), past an end to the other end with Wrap, and writes the result into the edit.
    void Click(TUDBtnType Button);

    /// A group of two buttons, named after the associated edit unless it has a name or label of
    /// its own.
    TAccessibleDescription AccessibleDescription() const override;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    // The associated edit's Up and Down, while ArrowKeys is on.
    bool ArrowKeyPressed(bool up) override;
    void EditReleased() override { associate_ = nullptr; }
    void ShowPosition();

    TEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    bool arrowKeys_ = true;
};
