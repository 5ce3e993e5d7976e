/*
 * Runs a window of movable, resizable panels and keeps a running log of the events they raise.
 * PublishMembers ties names to the form's fields and handlers, and FormCreate then records each
 * panel's bounds, which the reset button later puts back. The panel handlers end in Log, which
 * turns the sender's name and current bounds into one line and hands it to AddLine. The deque of
 * lines is the log's real store, and the memo is rewritten from it whenever it changes.
 */
#include "Playground.h"

#include "Published.h"

#include <string>
#include <utility>

TfrmPlayground* frmPlayground = nullptr;

namespace {

// Enough to follow a few drags; the log would grow without end otherwise.
constexpr std::size_t kLogLines = 300;

}

TfrmPlayground::TfrmPlayground(TComponent* Owner) : TForm(Owner) {}

// A name given here has to match the one used to look the member up, so renaming a field or
// handler means changing its string too.
void TfrmPlayground::PublishMembers(TPublishedMembers& Members)
{
    Members.Field("pnArea", pnArea);
    Members.Field("lblHint", lblHint);
    Members.Field("pnFree", pnFree);
    Members.Field("bvLimits", bvLimits);
    Members.Field("lblLimits", lblLimits);
    Members.Field("pnLimited", pnLimited);
    Members.Field("pnSideways", pnSideways);
    Members.Field("pnLarge", pnLarge);
    Members.Field("pnKeys", pnKeys);
    Members.Field("pnSnaps", pnSnaps);
    Members.Field("pnShape", pnShape);
    Members.Field("pnLog", pnLog);
    Members.Field("pnLogTitle", pnLogTitle);
    Members.Field("memLog", memLog);
    Members.Field("btnReset", btnReset);
    Members.Field("btnClear", btnClear);

    Members.Handler("FormCreate", this, &TfrmPlayground::FormCreate);
    Members.Handler("PanelBeforeMove", this, &TfrmPlayground::PanelBeforeMove);
    Members.Handler("PanelBeforeResize", this, &TfrmPlayground::PanelBeforeResize);
    Members.Handler("PanelAfterMove", this, &TfrmPlayground::PanelAfterMove);
    Members.Handler("PanelAfterResize", this, &TfrmPlayground::PanelAfterResize);
    Members.Handler("PanelWhileMoving", this, &TfrmPlayground::PanelWhileMoving);
    Members.Handler("PanelWhileResizing", this, &TfrmPlayground::PanelWhileResizing);
    Members.Handler("PanelLimitMoving", this, &TfrmPlayground::PanelLimitMoving);
    Members.Handler("PanelLimitResizing", this, &TfrmPlayground::PanelLimitResizing);
    Members.Handler("btnResetClick", this, &TfrmPlayground::btnResetClick);
    Members.Handler("btnClearClick", this, &TfrmPlayground::btnClearClick);
}

// Reads the bounds as they stand now, so it has to run before anything moves a panel. It appends,
// so a second run would record each panel twice.
void TfrmPlayground::FormCreate(TObject*)
{
    for (TVxPanel* panel : {pnFree, pnLimited, pnSideways, pnLarge, pnKeys, pnSnaps, pnShape})
        startingPlaces_.push_back({panel, panel->Left(), panel->Top(), panel->Width(), panel->Height()});
}

// The cast is unchecked, so Sender must be a TControl. A panel pnFree at 10, 20 sized 100 by 50
// gives "pnFree  vxBeforeMove  (10, 20) 100 × 50".
void TfrmPlayground::Log(TObject* Sender, const char* Event)
{
    const auto* panel = static_cast<const TControl*>(Sender);
    const std::string line = std::string(panel->Name().c_str()) + "  " + Event + "  (" +
                             std::to_string(panel->Left()) + ", " + std::to_string(panel->Top()) + ") " +
                             std::to_string(panel->Width()) + " \u00D7 " + std::to_string(panel->Height());
    AddLine(AnsiString(line));
}

void TfrmPlayground::AddLine(AnsiString Line)
{
    lines_.push_front(std::move(Line));
    // One line comes in per call, so dropping one from the back is enough: the 301st line pushes
    // out the oldest.
    if (lines_.size() > kLogLines)
        lines_.pop_back();
    memLog->SetLines(std::vector<AnsiString>(lines_.begin(), lines_.end()));
}

// The panel taken hold of comes up over any it is dragged across, as the window being dragged does.
void TfrmPlayground::PanelBeforeMove(TObject* Sender)
{
    static_cast<TControl*>(Sender)->BringToFront();
    Log(Sender, "vxBeforeMove");
}

void TfrmPlayground::PanelBeforeResize(TObject* Sender)
{
    static_cast<TControl*>(Sender)->BringToFront();
    Log(Sender, "vxBeforeResize");
}

void TfrmPlayground::PanelAfterMove(TObject* Sender)
{
    // A drag that was cancelled ends in this same event, so the panel is asked which of the two it
    // was.
    Log(Sender, static_cast<TVxPanel*>(Sender)->DragCancelled() ? "vxAfterMove, cancelled" : "vxAfterMove");
}

void TfrmPlayground::PanelAfterResize(TObject* Sender)
{
    Log(Sender, static_cast<TVxPanel*>(Sender)->DragCancelled() ? "vxAfterResize, cancelled" : "vxAfterResize");
}

// A step that snapped says onto what.
void TfrmPlayground::PanelWhileMoving(TObject* Sender)
{
    LogStep(Sender, "vxWhileMoving");
}

void TfrmPlayground::PanelWhileResizing(TObject* Sender)
{
    LogStep(Sender, "vxWhileResizing");
}

void TfrmPlayground::LogStep(TObject* Sender, const char* Event)
{
    const AnsiString& snapped = static_cast<const TVxPanel*>(Sender)->SnapDescription();
    if (snapped.IsEmpty()) {
        Log(Sender, Event);
        return;
    }
    // The joined string is a temporary that lives until Log returns, so the pointer passed stays
    // valid for the whole call.
    Log(Sender, (std::string(Event) + ", " + snapped.str()).c_str());
}

void TfrmPlayground::PanelLimitMoving(TObject* Sender)
{
    Log(Sender, "vxLimitMoving");
}

void TfrmPlayground::PanelLimitResizing(TObject* Sender)
{
    Log(Sender, "vxLimitResizing");
}

void TfrmPlayground::btnResetClick(TObject*)
{
    for (const StartingPlace& place : startingPlaces_)
        place.Panel->SetBounds(place.Left, place.Top, place.Width, place.Height);
    AddLine("Every panel put back where it started");
}

void TfrmPlayground::btnClearClick(TObject*)
{
    // The deque has to be emptied along with the memo, or the next AddLine would bring the old
    // lines back.
    lines_.clear();
    memLog->SetLines({});
}
