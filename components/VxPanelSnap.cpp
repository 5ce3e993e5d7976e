/*
 * Finds where a panel can snap along one axis at a time. Candidates gathers the lines of the
 * parent's client area and of the siblings, with the siblings' sizes; AlignLine, AlignEdge and
 * MatchExtent then search those lists and return the best value together with a TMatch that says
 * what it met. Once the panel has its final bounds, Holds tests that match again, and Describe and
 * GuideRects turn it into words and rectangles. No state is kept between calls, but lines and
 * extents carry plain control pointers, so an owner must still exist when Describe or GuideRects
 * reads it.
 */
#include "VxPanelSnap.h"

#include <algorithm>
#include <cstdlib>

namespace Vxpanelsnap {

namespace {

int Start(const TRect& rect, bool horizontal)
{
    return horizontal ? rect.Left : rect.Top;
}

int Size(const TRect& rect, bool horizontal)
{
    return horizontal ? rect.Width() : rect.Height();
}

TRect BoundsOf(const TControl& control)
{
    return Rect(control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height());
}

// The far line is start + extent, one past the last pixel, so controls that touch share a
// position. The centre rounds down for an odd extent: start 10 and extent 5 give 12.
int LineOf(int start, int extent, TPart part)
{
    switch (part) {
    case TPart::Near:
        return start;
    case TPart::Centre:
        return start + extent / 2;
    case TPart::Far:
        return start + extent;
    }
    return start;
}

// Nearer first; between lines as near, edges meeting edges before centres, which show less.
int Cost(int distance, TPart panelPart, TPart linePart)
{
    // The two penalties add up to 3 at most, so they never outweigh a whole pixel: centre on
    // centre at distance 1 costs 7 and beats edge on edge at distance 2, which costs 8.
    return distance * 4 + (panelPart == TPart::Centre ? 2 : 0) + (linePart == TPart::Centre ? 1 : 0);
}

// A key's step counts a snap only where it takes the value on past where the step started.
bool GoesOn(int value, const std::optional<TStep>& step)
{
    if (!step)
        return true;
    // From 100 with a positive Delta, a line at 100 is refused and one at 101 accepted. A Delta of
    // 0 refuses every value.
    return step->Delta > 0 ? value > step->From : step->Delta < 0 ? value < step->From : false;
}

std::string PartName(TPart part, bool horizontal)
{
    switch (part) {
    case TPart::Near:
        return horizontal ? "left edge" : "top edge";
    case TPart::Centre:
        return horizontal ? "centre" : "middle";
    case TPart::Far:
        return horizontal ? "right edge" : "bottom edge";
    }
    return {};
}

std::string OwnerName(const TControl* owner)
{
    if (owner == nullptr)
        return "the parent's";
    AnsiString name = owner->AccessibleDescription().Name;
    if (name.IsEmpty())
        name = owner->Name();
    return "'" + name.str() + "'";
}

}

TAxis Candidates(const TControl& panel, bool horizontal, const std::vector<const TControl*>& skip)
{
    TAxis axis;
    const TWinControl* parent = panel.Parent();
    // Without a parent both lists stay empty, so the searches find nothing.
    if (parent == nullptr)
        return axis;
    const int client = horizontal ? parent->ClientWidth() : parent->ClientHeight();
    // The parent's lines start from 0 because the siblings' bounds are in its client coordinates.
    // They come first in the list, so they win a tie in cost with a sibling's.
    for (const TPart part : {TPart::Near, TPart::Centre, TPart::Far})
        axis.Lines.push_back({LineOf(0, client, part), part, nullptr});
    for (int index = 0; index < parent->ControlCount(); ++index) {
        const TControl* sibling = parent->Controls(index);
        // The panel's own lines would lie at or near the wanted position and hold it where it is.
        if (sibling == &panel || !sibling->Visible() || std::find(skip.begin(), skip.end(), sibling) != skip.end())
            continue;
        const TRect bounds = BoundsOf(*sibling);
        for (const TPart part : {TPart::Near, TPart::Centre, TPart::Far})
            axis.Lines.push_back({LineOf(Start(bounds, horizontal), Size(bounds, horizontal), part), part, sibling});
        axis.Extents.push_back({Size(bounds, horizontal), sibling});
    }
    return axis;
}

std::optional<TSnap> AlignLine(bool horizontal, int wanted, int extent, const std::vector<TPart>& parts,
                               const std::vector<TLine>& lines, int tolerance, const std::optional<TStep>& step)
{
    std::optional<TSnap> best;
    // A limit that candidates must stay below: with tolerance 5 it is 24, so centre on centre at
    // distance 5 (23) still snaps and any line at distance 6 does not.
    int bestCost = Cost(tolerance + 1, TPart::Near, TPart::Near);
    for (const TPart part : parts) {
        const int offset = LineOf(0, extent, part);
        for (const TLine& line : lines) {
            const int position = line.Position - offset;
            const int cost = Cost(std::abs(position - wanted), part, line.Part);
            if (cost < bestCost && GoesOn(position, step)) {
                bestCost = cost;
                best = TSnap{position, TMatch{horizontal, false, part, line, {}}};
            }
        }
    }
    return best;
}

std::optional<TSnap> AlignEdge(bool horizontal, int wanted, TPart edge, const std::vector<TLine>& lines, int tolerance,
                               const std::optional<TStep>& step)
{
    std::optional<TSnap> best;
    int bestCost = Cost(tolerance + 1, TPart::Near, TPart::Near);
    for (const TLine& line : lines) {
        // No offset here, unlike AlignLine: the result is the position of the dragged edge itself.
        const int cost = Cost(std::abs(line.Position - wanted), edge, line.Part);
        if (cost < bestCost && GoesOn(line.Position, step)) {
            bestCost = cost;
            best = TSnap{line.Position, TMatch{horizontal, false, edge, line, {}}};
        }
    }
    return best;
}

std::optional<TSnap> MatchExtent(bool horizontal, int wanted, const std::vector<TExtent>& extents, int tolerance,
                                 const std::optional<TStep>& step)
{
    std::optional<TSnap> best;
    int bestDistance = tolerance + 1;
    for (const TExtent& other : extents) {
        const int distance = std::abs(other.Size - wanted);
        // Strictly less, so the first of several equally near sizes is kept.
        if (distance < bestDistance && GoesOn(other.Size, step)) {
            bestDistance = distance;
            TMatch match;
            match.Horizontal = horizontal;
            match.EqualSize = true;
            match.Extent = other;
            best = TSnap{other.Size, match};
        }
    }
    return best;
}

std::string Describe(const TMatch& match)
{
    if (match.EqualSize) {
        const std::string size = match.Horizontal ? "width" : "height";
        return size + " to " + OwnerName(match.Extent.Owner) + " " + size;
    }
    return PartName(match.PanelPart, match.Horizontal) + " to " + OwnerName(match.Line.Owner) + " " +
           PartName(match.Line.Part, match.Horizontal);
}

// Compares exactly, with the position or size stored at the snap rather than the owner's present
// bounds. If a far edge snapped to 60 from left 10 and the width is then cut to 40, the edge is at
// 50 and the match no longer holds.
bool Holds(const TMatch& match, const TRect& panel)
{
    if (match.EqualSize)
        return Size(panel, match.Horizontal) == match.Extent.Size;
    return LineOf(Start(panel, match.Horizontal), Size(panel, match.Horizontal), match.PanelPart) == match.Line.Position;
}

std::vector<TRect> GuideRects(const TMatch& match, const TRect& panel, int parentWidth, int parentHeight)
{
    if (match.EqualSize) {
        // A mark just outside each of the two, along the size they share: below them for a width,
        // to their right for a height.
        std::vector<TRect> marks;
        const TRect other = match.Extent.Owner != nullptr ? BoundsOf(*match.Extent.Owner) : panel;
        for (const TRect& bounds : {panel, other}) {
            // The mark is one pixel thick after a gap of two: for a bottom of 100 it fills row
            // 102.
            if (match.Horizontal)
                marks.push_back(Rect(bounds.Left, bounds.Bottom + 2, bounds.Right, bounds.Bottom + 3));
            else
                marks.push_back(Rect(bounds.Right + 2, bounds.Top, bounds.Right + 3, bounds.Bottom));
        }
        return marks;
    }
    // On the pixels of the line: a far edge's line lies just inside its own control.
    const int at = match.Line.Part == TPart::Far ? match.Line.Position - 1 : match.Line.Position;
    // Aligned x positions show as a vertical strip, aligned y positions as a horizontal one.
    if (match.Horizontal)
        return {Rect(at, 0, at + 1, parentHeight)};
    return {Rect(0, at, parentWidth, at + 1)};
}

}
