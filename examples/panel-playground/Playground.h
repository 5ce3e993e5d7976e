#pragma once

// A window to try the movable, resizable panel: four panels set up to show its settings, a log of
// every event they raise, and a button that puts the panels back where the layout has them.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "VxPanel.h"

#include <deque>
#include <vector>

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
    TVxPanel* pnKeys = nullptr;
    TVxPanel* pnSnaps = nullptr;
    TVxPanel* pnShape = nullptr;
    TPanel* pnLog = nullptr;
    TPanel* pnLogTitle = nullptr;
    TMemo* memLog = nullptr;
    TBitBtn* btnReset = nullptr;
    TBitBtn* btnClear = nullptr;

    void FormCreate(TObject* Sender);
    void PanelBeforeMove(TObject* Sender);
    void PanelBeforeResize(TObject* Sender);
    void PanelAfterMove(TObject* Sender);
    void PanelAfterResize(TObject* Sender);
    void PanelWhileMoving(TObject* Sender);
    void PanelWhileResizing(TObject* Sender);
    void PanelLimitMoving(TObject* Sender);
    void PanelLimitResizing(TObject* Sender);
    void btnResetClick(TObject* Sender);
    void btnClearClick(TObject* Sender);

    explicit TfrmPlayground(TComponent* Owner);

    void PublishMembers(TPublishedMembers& Members) override;

private:
    struct StartingPlace {
        TVxPanel* Panel;
        int Left, Top, Width, Height;
    };

    void Log(TObject* Sender, const char* Event);
    // The event, and what the step snapped onto if it did.
    void LogStep(TObject* Sender, const char* Event);
    // Newest first, so the last event is always in sight.
    void AddLine(AnsiString Line);

    std::deque<AnsiString> lines_;
    // Each movable panel's bounds as the layout gave them.
    std::vector<StartingPlace> startingPlaces_;
};

extern TfrmPlayground* frmPlayground;
