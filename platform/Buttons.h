#pragma once

// Push buttons with a caption and, later, a picture.

#include "Controls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* AOwner);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout Value) { layout_ = Value; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value) { numGlyphs_ = Value < 1 ? 1 : Value; }
    // Given to the button's form when the button is clicked, which ends a modal showing of it.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Value) { modalResult_ = Value; }

    // OnClick first, then the modal result goes to the form.
    void Click() override;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    AnsiString caption_;
    TButtonLayout layout_ = blGlyphLeft;
    int numGlyphs_ = 1;
    int modalResult_ = 0;
};
