#pragma once

/// @file
/// Handing documents to the desktop: here, web addresses to the user's browser.

#include "System.h"

#include <functional>

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

/// Opens File with the verb "open" when it is an http or https address, through the desktop's URL
/// opener with the address as one argument, never through a shell. Any other verb, scheme or a
/// malformed address is refused. Returns a value above 32 on success, as the library's does, and
/// 2 (file not found) when refused or when the opener failed.
int ShellExecute(void* Owner, const char* Operation, const char* File, const char* Parameters,
                 const char* Directory, int ShowCommand);

/// Where addresses go; tests put a recorder here so that no browser starts. Null restores the
/// desktop's opener.
using TUrlOpener = std::function<bool(const AnsiString& Address)>;
void SetUrlOpener(TUrlOpener Opener);
