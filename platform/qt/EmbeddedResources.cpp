// Data compiled into the program with Qt's resource compiler.

#include "qt/QtWindowSystem.h"

#include "qt/QtStrings.h"

#include <QFile>

namespace {

// A program adds its resources under this prefix, each under its bare name (an alias), so that
// names carry no folder.
const char* const kPrefix = ":/vx/";

}

std::optional<std::string> TQtWindowSystem::ReadEmbeddedResource(const AnsiString& name)
{
    QFile file(ToQString(kPrefix) + ToQString(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
