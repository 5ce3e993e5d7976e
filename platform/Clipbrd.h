#pragma once

/// @file
/// The clipboard, as the library's Clipbrd unit offers it: Clipboard() is the one every control
/// uses. Only what the grid needs is here: text with an HTML form of the same content, put there
/// together, and the text read back.

#include "System.h"

class TClipboard {
public:
    virtual ~TClipboard() = default;

    /// Replaces what the clipboard holds with both forms at once, so a program that reads HTML
    /// and one that reads plain text get the same content.
    virtual void SetTextAndHtml(const AnsiString& Text, const AnsiString& Html) = 0;
    /// The plain text the clipboard holds; empty when it holds none.
    virtual AnsiString AsText() const = 0;
};

/// The clipboard in use: the desktop's (which raises Exception while the window system is not
/// running), unless SetClipboard put another in its place.
TClipboard* Clipboard();
/// Puts a clipboard in the desktop's place, as tests do with an in-memory one; it stays the
/// caller's. Null brings the desktop's back.
void SetClipboard(TClipboard* Replacement);
