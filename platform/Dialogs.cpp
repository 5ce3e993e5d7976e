/*
 * Hands the stored colour or font to the window system's modal chooser and passes on whether the
 * user confirmed.
 */
#include "Dialogs.h"

#include "WindowSystem.h"

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute()
{
    const std::optional<TColor> chosen = WindowSystem().RunColorDialog(color_);
    // Cancelling leaves color_ at its earlier value.
    if (!chosen)
        return false;
    color_ = *chosen;
    return true;
}

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute()
{
    return WindowSystem().RunFontDialog(*font_);
}
