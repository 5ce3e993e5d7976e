// The colour and font choosers, run as Qt dialogs.

#include "qt/QtWindowSystem.h"

#include "qt/FontDialogWidget.h"
#include "qt/QtCanvasDevice.h"

#include <QColorDialog>

std::optional<TColor> TQtWindowSystem::RunColorDialog(TColor initial)
{
    RequireRunning();
    QColorDialog dialog(ToQColor(initial));
    // Qt's own dialog: the same on every desktop, and one that tests can answer.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return TColor(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

bool TQtWindowSystem::RunFontDialog(TFont& font)
{
    RequireRunning();
    TFontDialogWidget dialog(font);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ApplyTo(font);
    return true;
}
