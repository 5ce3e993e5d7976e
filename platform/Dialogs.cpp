#include "Dialogs.h"

#include "qt/EventBridge.h"
#include "qt/FontDialogWidget.h"
#include "qt/QtCanvasDevice.h"

#include <QColorDialog>

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute()
{
    Qtbridge::RequireApplication();
    QColorDialog dialog(ToQColor(color_));
    // Qt's own dialog: the same on every desktop, and one that tests can answer.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    color_ = TColor(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
    return true;
}

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute()
{
    Qtbridge::RequireApplication();
    TFontDialogWidget dialog(*font_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(*font_);
    return true;
}
