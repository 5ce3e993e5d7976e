// The panel's snapping to its neighbours with its guide lines, and its kept aspect ratio: the parts
// of a drag's step that its settings of our own add.

#include "VxPanel.h"

#include "Handles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using Vxpanelsnap::TPart;

namespace {

// A guide line: a strip of the highlight colour over the panel's siblings, a window of its own so
// that it paints into none of them and leaves nothing behind when it goes.
class TSnapGuide : public TGraphicControl {
public:
    TSnapGuide() : TGraphicControl(nullptr) {}

    void Paint() override
    {
        Canvas()->Brush()->SetStyle(bsSolid);
        Canvas()->Brush()->SetColor(clHighlight);
        Canvas()->FillRect(ClientRect());
    }
};

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// The minimum wins over the maximum, as a plain resize has it.
int Clamped(int extent, int minimum, int maximum)
{
    if (maximum > 0 && extent > maximum)
        extent = maximum;
    return std::max(extent, minimum);
}

// Where a side of the extent lies: against the far edge it had for a dragged near edge, from the
// near edge for a dragged far edge, around the centre line where neither is dragged.
int Placed(int edge, int start, int extentBefore, int extent)
{
    if (edge < 0)
        return start + extentBefore - extent;
    if (edge > 0)
        return start;
    return start + extentBefore / 2 - extent / 2;
}

}

std::optional<Vxpanelsnap::TStep> TVxPanel::KeyStep(int from, int wanted) const
{
    if (!FKeyDragging)
        return std::nullopt;
    return Vxpanelsnap::TStep{from, wanted - from};
}

Vxpanelsnap::TAxis TVxPanel::SnapCandidates(bool horizontal) const
{
    std::vector<const TControl*> guides;
    for (const auto& guide : FGuides)
        guides.push_back(guide.get());
    return Vxpanelsnap::Candidates(*this, horizontal, guides);
}

int TVxPanel::SnapMove(bool horizontal, int wanted, int from, int extent)
{
    if (FvxSnapToSiblings > 0) {
        const Vxpanelsnap::TAxis axis = SnapCandidates(horizontal);
        if (const auto snap = Vxpanelsnap::AlignLine(horizontal, wanted, extent, {TPart::Near, TPart::Centre, TPart::Far},
                                                     axis.Lines, FvxSnapToSiblings, KeyStep(from, wanted))) {
            FSnaps.push_back(snap->Match);
            return snap->Value;
        }
    }
    return Snapped(wanted, from);
}

std::optional<int> TVxPanel::TakeNearer(const std::optional<Vxpanelsnap::TSnap>& edge,
                                        const std::optional<Vxpanelsnap::TSnap>& size, int wanted)
{
    // The edge's where both are as near: a line shows, an equal size less so.
    const bool sizeNearer = size && (!edge || std::abs(size->Value - wanted) < std::abs(edge->Value - wanted));
    const std::optional<Vxpanelsnap::TSnap>& taken = sizeNearer ? size : edge;
    if (!taken)
        return std::nullopt;
    FSnaps.push_back(taken->Match);
    return taken->Value;
}

int TVxPanel::SnapNearEdge(bool horizontal, int wanted, int from, int far)
{
    if (FvxSnapToSiblings > 0) {
        const Vxpanelsnap::TAxis axis = SnapCandidates(horizontal);
        auto edge = Vxpanelsnap::AlignEdge(horizontal, wanted, TPart::Near, axis.Lines, FvxSnapToSiblings,
                                           KeyStep(from, wanted));
        auto size = Vxpanelsnap::MatchExtent(horizontal, far - wanted, axis.Extents, FvxSnapToSiblings,
                                             KeyStep(far - from, far - wanted));
        if (size)
            size->Value = far - size->Value;
        if (const std::optional<int> snapped = TakeNearer(edge, size, wanted))
            return *snapped;
    }
    return Snapped(wanted, from);
}

int TVxPanel::SnapFarExtent(bool horizontal, int position, int wanted, int from)
{
    if (FvxSnapToSiblings > 0) {
        const Vxpanelsnap::TAxis axis = SnapCandidates(horizontal);
        auto edge = Vxpanelsnap::AlignEdge(horizontal, position + wanted, TPart::Far, axis.Lines, FvxSnapToSiblings,
                                           KeyStep(position + from, position + wanted));
        if (edge)
            edge->Value -= position;
        auto size = Vxpanelsnap::MatchExtent(horizontal, wanted, axis.Extents, FvxSnapToSiblings, KeyStep(from, wanted));
        if (const std::optional<int> snapped = TakeNearer(edge, size, wanted))
            return *snapped;
    }
    return Snapped(wanted, from);
}

void TVxPanel::ShowGuides()
{
    const TRect bounds = Rect(Left(), Top(), Left() + Width(), Top() + Height());
    std::vector<TRect> strips;
    std::string description;
    for (const Vxpanelsnap::TMatch& match : FSnaps) {
        if (!Vxpanelsnap::Holds(match, bounds))
            continue;
        description += (description.empty() ? "" : "; ") + Vxpanelsnap::Describe(match);
        if (Parent() != nullptr) {
            for (const TRect& strip : Vxpanelsnap::GuideRects(match, bounds, Parent()->ClientWidth(), Parent()->ClientHeight()))
                strips.push_back(strip);
        }
    }
    SetSnapDescription(AnsiString(description));
    if (FGuides.size() > strips.size())
        FGuides.resize(strips.size());
    while (FGuides.size() < strips.size()) {
        auto guide = std::make_unique<TSnapGuide>();
        guide->SetParent(Parent());
        FGuides.push_back(std::move(guide));
    }
    for (std::size_t index = 0; index < strips.size(); ++index) {
        const TRect& strip = strips[index];
        FGuides[index]->SetBounds(strip.Left, strip.Top, strip.Width(), strip.Height());
        FGuides[index]->BringToFront();
    }
}

void TVxPanel::HideGuides()
{
    FGuides.clear();
    FSnaps.clear();
    SetSnapDescription(AnsiString());
}

void TVxPanel::SetSnapDescription(const AnsiString& Value)
{
    if (Value == FSnapDescription)
        return;
    FSnapDescription = Value;
    // A reader hears what the panel snapped to as its description, while the snap holds.
    if (HandleAllocated())
        Handle()->ApplyAccessibleDescription();
}

void TVxPanel::KeepAspect(int horizontal, int vertical, int x, int y, int& left, int& top, int& width, int& height)
{
    // The pointer's way since the drag took hold, whichever side led in the steps before.
    const int dx = Left() + x - FGripX;
    const int dy = Top() + y - FGripY;
    const bool widthLeads = vertical == 0 || (horizontal != 0 && std::abs(dx) >= std::abs(dy));

    // The leading side as a plain resize from the press, with its snapping, maximum and minimum.
    int leadStart = widthLeads ? FPressLeft : FPressTop;
    int lead = widthLeads ? FPressWidth : FPressHeight;
    int unusedAnchor = 0;
    const int leadEdge = widthLeads ? horizontal : vertical;
    const int leadMinimum = widthLeads ? FvxMinimumWidth : FvxMinimumHeight;
    const int leadMaximum = widthLeads ? FvxMaximumWidth : FvxMaximumHeight;
    ResizeAxis(widthLeads, leadEdge, widthLeads ? dx : dy, 0, leadStart, lead, unusedAnchor, leadMaximum, leadMinimum);

    // The other side from the ratio; where its own minimum or maximum stops it, the leading side
    // follows it back, as far as that side's own allow.
    const double ratio = widthLeads ? static_cast<double>(FPressHeight) / FPressWidth
                                    : static_cast<double>(FPressWidth) / FPressHeight;
    const int otherMinimum = widthLeads ? FvxMinimumHeight : FvxMinimumWidth;
    const int otherMaximum = widthLeads ? FvxMaximumHeight : FvxMaximumWidth;
    const int wanted = Rounded(lead * ratio);
    const int other = Clamped(wanted, otherMinimum, otherMaximum);
    if (other != wanted) {
        lead = Clamped(Rounded(other / ratio), leadMinimum, leadMaximum);
        leadStart = Placed(leadEdge, widthLeads ? FPressLeft : FPressTop, widthLeads ? FPressWidth : FPressHeight, lead);
    }
    const int otherEdge = widthLeads ? vertical : horizontal;
    const int otherStart =
        Placed(otherEdge, widthLeads ? FPressTop : FPressLeft, widthLeads ? FPressHeight : FPressWidth, other);
    if (widthLeads) {
        left = leadStart;
        width = lead;
        top = otherStart;
        height = other;
    } else {
        top = leadStart;
        height = lead;
        left = otherStart;
        width = other;
    }
}

void TVxPanel::KeepRatioInside(int horizontal, int vertical, int& left, int& top, int& width, int& height) const
{
    // The smaller of the two scales fits both sides inside what the limits left.
    const double scale = std::min(static_cast<double>(width) / FPressWidth, static_cast<double>(height) / FPressHeight);
    const int fittedWidth = std::max(Rounded(FPressWidth * scale), FvxMinimumWidth);
    const int fittedHeight = std::max(Rounded(FPressHeight * scale), FvxMinimumHeight);
    if (fittedWidth < width) {
        left = Placed(horizontal, left, width, fittedWidth);
        width = fittedWidth;
    }
    if (fittedHeight < height) {
        top = Placed(vertical, top, height, fittedHeight);
        height = fittedHeight;
    }
}
