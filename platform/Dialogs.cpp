#include "Dialogs.h"

#include "qt/EventBridge.h"
#include "qt/QtCanvasDevice.h"

#include <QColorDialog>
#include <QFontDialog>

#include <cmath>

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
    TQtCanvasDevice device;
    QFontDialog dialog(device.QtFont(font_->Data()));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    font_->SetName(AnsiString(chosen.family().toUtf8().toStdString()));
    if (chosen.pixelSize() > 0)
        font_->SetHeight(-chosen.pixelSize());
    else
        font_->SetSize(static_cast<int>(std::lround(chosen.pointSizeF())));
    TFontStyles style;
    if (chosen.bold())
        style << fsBold;
    if (chosen.italic())
        style << fsItalic;
    if (chosen.underline())
        style << fsUnderline;
    if (chosen.strikeOut())
        style << fsStrikeOut;
    font_->SetStyle(style);
    return true;
}
