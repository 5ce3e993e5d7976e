#include "Resources.h"

#include <QFile>

namespace {

// A program adds its resources with Qt's resource compiler under this prefix, each under its
// bare name (an alias), so that names here carry no folder.
const char* const kPrefix = ":/vx/";

bool IsPlainName(const AnsiString& name)
{
    const std::string& text = name.str();
    return !text.empty() && text.find('/') == std::string::npos && text.find('\\') == std::string::npos;
}

}

std::optional<std::string> FindResourceData(const AnsiString& Name)
{
    if (!IsPlainName(Name))
        return std::nullopt;
    QFile file(QString::fromUtf8(kPrefix) + QString::fromUtf8(Name.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string LoadResourceData(const AnsiString& Name)
{
    if (auto data = FindResourceData(Name))
        return std::move(*data);
    throw EResNotFound("Resource " + Name + " not found");
}
