#pragma once

// A window to try the movable, resizable panel: four panels set up to show its settings, and a
// log of every event they raise.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "VxPanel.h"

#include <deque>

class TfrmPlayground : public TForm {
public:
    TPanel* pnArea = nullptr;
    TLabel* lblHint = nullptr;
    TVxPanel* pnFree = nullptr;
    TBevel* bvLimits = nullptr;
    TLabel* lblLimits = nullptr;
    TVxPanel* pnLimited = nullptr;
    TVxPanel* pnSideways = nullptr;
    TVxPanel* pnLarge = nullptr;
    TPanel* pnLog = nullptr;
    TPanel* pnLogTitle = nullptr;
    TMemo* memLog = nullptr;
    TBitBtn* btnClear = nullptr;

    void PanelBeforeMove(TObject* Sender);
    void PanelBeforeResize(TObject* Sender);
    void PanelAfterMove(TObject* Sender);
    void PanelAfterResize(TObject* Sender);
    void PanelWhileMoving(TObject* Sender);
    void PanelWhileResizing(TObject* Sender);
    void PanelLimitMoving(TObject* Sender);
    void PanelLimitResizing(TObject* Sender);
    void btnClearClick(TObject* Sender);

    explicit TfrmPlayground(TComponent* Owner);

    void PublishMembers(TPublishedMembers& Members) override;

private:
    // Newest first, so the last event is always in sight.
    void Log(TObject* Sender, const char* Event);

    std::deque<AnsiString> lines_;
};

extern TfrmPlayground* frmPlayground;
