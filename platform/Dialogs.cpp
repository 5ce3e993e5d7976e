#include "Dialogs.h"

#include "WindowSystem.h"

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute()
{
    RequireWindowSystem();
    const std::optional<TColor> chosen = RunColorDialog(color_);
    if (!chosen)
        return false;
    color_ = *chosen;
    return true;
}

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute()
{
    RequireWindowSystem();
    return RunFontDialog(*font_);
}
