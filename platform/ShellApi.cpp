/*
 * Validates an address, then hands it to a replaceable opener or, when none is set, to the
 * desktop.
 */
#include "ShellApi.h"

#include "WindowSystem.h"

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

// The unnamed parameters have no effect on the result.
int ShellExecute(void*, const char* Operation, const char* File, const char*, const char*, int)
{
    if (Operation == nullptr || std::strcmp(Operation, "open") != 0 || File == nullptr)
        return kFileNotFound;
    const std::optional<AnsiString> address = WindowSystem().WebAddress(File);
    if (!address)
        return kFileNotFound;
    // The address that WebAddress returned is passed on, not File itself.
    const bool opened = Opener() ? Opener()(*address) : WindowSystem().OpenWithDesktop(*address);
    return opened ? kOpened : kFileNotFound;
}
