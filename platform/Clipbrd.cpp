#include "Clipbrd.h"

#include "WindowSystem.h"

namespace {

class TDesktopClipboard : public TClipboard {
public:
    void SetTextAndHtml(const AnsiString& Text, const AnsiString& Html) override { PutOnDesktopClipboard(Text, Html); }
    AnsiString AsText() const override { return DesktopClipboardText(); }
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
