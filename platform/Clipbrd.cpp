/*
 * Returns the desktop clipboard, which passes each call on to the window system, or the
 * replacement last set; that one is only borrowed and must outlive its use.
 */
#include "Clipbrd.h"

#include "WindowSystem.h"

namespace {

class TDesktopClipboard : public TClipboard {
public:
    void SetTextAndHtml(const AnsiString& Text, const AnsiString& Html) override { WindowSystem().PutOnClipboard(Text, Html); }
    AnsiString AsText() const override { return WindowSystem().ClipboardText(); }
};

TClipboard* replacement = nullptr;

}

TClipboard* Clipboard()
{
    static TDesktopClipboard desktop;
    return replacement != nullptr ? replacement : &desktop;
}

void SetClipboard(TClipboard* Replacement)
{
    replacement = Replacement;
}
