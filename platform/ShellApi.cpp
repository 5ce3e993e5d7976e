#include "ShellApi.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstring>

namespace {

constexpr int kOpened = 33;
constexpr int kFileNotFound = 2;

TUrlOpener& Opener()
{
    static TUrlOpener opener;
    return opener;
}

}

void SetUrlOpener(TUrlOpener Opener_)
{
    Opener() = std::move(Opener_);
}

int ShellExecute(void*, const char* Operation, const char* File, const char*, const char*, int)
{
    if (Operation == nullptr || std::strcmp(Operation, "open") != 0 || File == nullptr)
        return kFileNotFound;
    const QUrl url(QString::fromUtf8(File), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return kFileNotFound;
    const AnsiString address(url.toString(QUrl::FullyEncoded).toStdString());
    const bool opened = Opener() ? Opener()(address) : QDesktopServices::openUrl(url);
    return opened ? kOpened : kFileNotFound;
}
