#pragma once

/// @file
/// Push buttons with a caption and a picture.

#include "Controls.h"

#include <memory>

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

/// A push button that shows a picture (its glyph) beside its caption.
///
/// The glyph bitmap holds NumGlyphs equal images side by side: the button up, disabled, clicked
/// and held down. A disabled button without its own image shows the first one greyed; a clicked
/// one without its own shows the first. The colour of the bitmap's bottom-left pixel is
/// transparent in every image. The caption is drawn in the control's font; "&" underlines the
/// letter after it and "&&" is a literal "&".
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);

    /// Owned; SetGlyph copies the given bitmap into it, and null empties it.
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(const TBitmap* Value);
    /// Which side of the caption the picture is on.
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout Value);
    /// 1 to 4; other values are brought into that range.
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value);
    /// Pixels between picture and caption. -1 shares the free space out evenly: with Margin -1, as
    /// much before the picture as between the two and after the caption; otherwise the caption is
    /// centred in the space beyond the picture.
    int Spacing() const { return spacing_; }
    void SetSpacing(int Value);
    /// Pixels between the picture and the edge Layout names; -1 centres picture and caption
    /// together.
    int Margin() const { return margin_; }
    void SetMargin(int Value);

    /// Given to the button's form when the button is clicked, which ends a modal showing of it.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Value) { modalResult_ = Value; }

    /// OnClick first, then the modal result goes to the form.
    void Click() override;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    void GlyphChanged(TObject* Sender);

    AnsiString caption_;
    std::unique_ptr<TBitmap> glyph_;
    TButtonLayout layout_ = blGlyphLeft;
    int numGlyphs_ = 1;
    int spacing_ = 4;
    int margin_ = -1;
    int modalResult_ = 0;
};
