#pragma once

/// @file
/// The colour and font choosers. Each runs modally and keeps the user's last choice, which it
/// shows again the next time it opens.

#include "Classes.h"
#include "Graphics.h"

#include <memory>

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* AOwner);

    TColor Color() const { return color_; }
    void SetColor(TColor Value) { color_ = Value; }

    /// True when the user confirmed a colour, which Color then holds.
    bool Execute();

private:
    TColor color_ = clBlack;
};

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* AOwner);
    ~TFontDialog() override;

    /// Owned; SetFont copies the given font into it.
    TFont* Font() const { return font_.get(); }
    void SetFont(const TFont* Value) { font_->Assign(Value); }

    /// True when the user confirmed a font: Font then holds the family, size, style and colour
    /// chosen. The dialog opens on Font's own values, so a size confirmed unchanged keeps Font's
    /// height exactly.
    bool Execute();

private:
    std::unique_ptr<TFont> font_;
};
