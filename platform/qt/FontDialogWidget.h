#pragma once

// The window of a TFontDialog: the class library's font chooser made of Qt widgets, so that it
// offers what a TFont holds, its colour included, and looks and answers the same on every desktop.
// The platform's own, like the rest of qt/: no public header leads here.
//
// Its parts carry object names, so that tests and accessibility tools find them: "familyList",
// "familyEdit", "styleList", "styleEdit", "sizeEdit", "sizeList", "sizeMessage", "underlineCheck",
// "strikeOutCheck", "colorCombo", "sample", "okButton" and "cancelButton"; the dialog itself is
// "FontDialog".

#include "Graphics.h"
#include "qt/QtCanvasDevice.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFontDialogWidget : public QDialog {
public:
    // The whole point sizes accepted: up to the largest the canvas device draws at its full size.
    static constexpr int MinPointSize = 1;
    static constexpr int MaxPointSize = TQtCanvasDevice::MaxPixelSize * 72 / ScreenPixelsPerInch;

    // Shows the font's family, size, style and colour as the current choice. A family the machine
    // lacks is offered all the same, and a colour outside the standard sixteen is offered under
    // its own name (a system colour's) or as "Custom".
    explicit TFontDialogWidget(const TFont& font, QWidget* parent = nullptr);

    // Writes the choice into the font: family, size, style and colour. What the user left as it
    // was stays exactly as it was, so a font confirmed unchanged keeps its height in pixels and its
    // name's spelling.
    void ApplyTo(TFont& font) const;

    // Refused while the size is no whole number in range, whose message the dialog shows already.
    void accept() override;

private:
    // The typed size, or 0 when the text is none the dialog accepts.
    int TypedSize() const;
    TFontStyles ChosenStyle() const;
    TColor ChosenColor() const;
    void SizeEdited();
    void SizePicked();
    void ShowChoice();

    QListWidget* familyList_ = nullptr;
    QLineEdit* familyEdit_ = nullptr;
    QListWidget* styleList_ = nullptr;
    QLineEdit* styleEdit_ = nullptr;
    QLineEdit* sizeEdit_ = nullptr;
    QListWidget* sizeList_ = nullptr;
    QLabel* sizeMessage_ = nullptr;
    QCheckBox* underlineCheck_ = nullptr;
    QCheckBox* strikeOutCheck_ = nullptr;
    QComboBox* colorCombo_ = nullptr;
    QLabel* sample_ = nullptr;
    QPushButton* okButton_ = nullptr;

    // The font as it came: the sample shows it with the choice applied, and what the user left
    // alone is kept from it.
    std::unique_ptr<TFont> start_;
    int startFamilyRow_ = -1;  // The row that stands for the font's own name.
    int startSize_ = 0;        // The size first shown.
    int lastValidSize_ = 0;    // What the sample shows while the typed size is invalid.
    // Maps the sample's font as the canvas does, so "MS Sans Serif" looks as it will on a form.
    TQtCanvasDevice device_;
};
