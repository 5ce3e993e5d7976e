// Web addresses as Qt reads them, handed to the desktop's URL opener.

#include "qt/QtWindowSystem.h"

#include "qt/QtStrings.h"

#include <QDesktopServices>
#include <QUrl>

std::optional<AnsiString> TQtWindowSystem::WebAddress(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    const QUrl url(ToQString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return std::nullopt;
    return FromQString(url.toString(QUrl::FullyEncoded));
}

bool TQtWindowSystem::OpenWithDesktop(const AnsiString& address)
{
    // The opener takes the address as one argument; no shell reads it.
    return QDesktopServices::openUrl(QUrl(ToQString(address), QUrl::StrictMode));
}
