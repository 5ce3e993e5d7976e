/*
 * Gives a new cell look its starting values and owns its four fonts. The constructor allocates the
 * fonts before SetLook writes through them, once per draw state. DestroyFonts serves both the
 * destructor and a constructor that fails part-way.
 */
#include "VxStringGridCellDefinition.h"

namespace {

// TColor keeps blue in the high byte: 0xF3D0BC is red BC, green D0, blue F3, a light blue.
constexpr TColor kSelectedColor = TColor(0xF3D0BC);
constexpr TColor kFixedColor = TColor(0xB1B1B1);
constexpr TColor kFocusedColor = TColor(0xF8E4D9);
constexpr int kFontSize = 8;
constexpr const char* kFontName = "MS Sans Serif";

void SetLook(TColor& color, TBrushStyle& brushStyle, TFont* font, TColor lookColor, TColor textColor,
             TFontStyles textStyle)
{
    color = lookColor;
    brushStyle = bsSolid;
    font->SetColor(textColor);
    font->SetSize(kFontSize);
    font->SetName(kFontName);
    font->SetStyle(textStyle);
}

}

TVXGridCellDefinition::TVXGridCellDefinition()
{
    // The font members start as null, so if the third allocation throws, DestroyFonts frees two
    // fonts and deletes two null pointers, which does nothing.
    try {
        DefaultText = new TFont;
        SelectedText = new TFont;
        FixedText = new TFont;
        FocusedText = new TFont;
    } catch (...) {
        // The destructor does not run for a half-built object.
        DestroyFonts();
        throw;
    }

    Align = 0;
    VAlign = 1;
    Disable = 0;
    RightAlignSpacing = 2;
    LeftAlignSpacing = 2;

    SetLook(DefaultColor, DefaultBrushStyle, DefaultText, clWhite, clBlack, TFontStyles());
    SetLook(SelectedColor, SelectedBrushStyle, SelectedText, kSelectedColor, clNavy, TFontStyles{fsBold});
    SetLook(FixedColor, FixedBrushStyle, FixedText, kFixedColor, clBlack, TFontStyles());
    SetLook(FocusedColor, FocusedBrushStyle, FocusedText, kFocusedColor, clNavy, TFontStyles{fsBold});

    // With no -1 among these four, Align and VAlign have no effect until a caller stores one.
    AlignNumber = 1;
    AlignVNumber = 1;
    AlignText = 0;
    AlignVText = 1;
}

TVXGridCellDefinition::~TVXGridCellDefinition()
{
    DestroyFonts();
}

void TVXGridCellDefinition::DestroyFonts()
{
    delete DefaultText;
    delete SelectedText;
    delete FixedText;
    delete FocusedText;
    DefaultText = SelectedText = FixedText = FocusedText = nullptr;
}
