/*
 * Checks a resource name, then asks the window system for the bytes; the loading form turns an
 * empty result into an exception.
 */
#include "Resources.h"

#include "WindowSystem.h"

namespace {

bool IsPlainName(const AnsiString& name)
{
    const std::string& text = name.str();
    return !text.empty() && text.find('/') == std::string::npos && text.find('\\') == std::string::npos;
}

}

std::optional<std::string> FindResourceData(const AnsiString& Name)
{
    TWindowSystem* windowSystem = FindWindowSystem();
    // Without a window system every lookup gives nothing instead of failing.
    if (!IsPlainName(Name) || windowSystem == nullptr)
        return std::nullopt;
    return windowSystem->ReadEmbeddedResource(Name);
}

std::string LoadResourceData(const AnsiString& Name)
{
    if (auto data = FindResourceData(Name))
        return std::move(*data);
    throw EResNotFound("Resource " + Name + " not found");
}
