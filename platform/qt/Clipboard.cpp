// The desktop clipboard through Qt's, which offers each form under its MIME type.

#include "qt/QtWindowSystem.h"

#include "qt/QtStrings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Qt's clipboard belongs to the GUI application; without one there is none to reach.
QClipboard& DesktopClipboard()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw Exception("No clipboard to use: call Application->Initialize() first");
    return *QGuiApplication::clipboard();
}

}

void TQtWindowSystem::PutOnClipboard(const AnsiString& text, const AnsiString& html)
{
    QClipboard& clipboard = DesktopClipboard();
    auto* data = new QMimeData;
    data->setText(ToQString(text));
    data->setHtml(ToQString(html));
    // The clipboard takes the data over.
    clipboard.setMimeData(data);
}

AnsiString TQtWindowSystem::ClipboardText()
{
    return FromQString(DesktopClipboard().text());
}
