#pragma once

/// @file
/// Where a dragged panel snaps among its neighbours (TVxPanel::vxSnapToSiblings): the lines and
/// sizes of the visible siblings and of the parent's client area, the nearest match within the
/// tolerance, what it is called in words, and where its guide line runs. Plain geometry: the panel
/// asks it and draws the guides itself.

#include "Controls.h"

#include <optional>
#include <string>
#include <vector>

namespace Vxpanelsnap {

/// Which line of an extent along one axis: its near edge (left, top), its centre or its far edge.
enum class TPart { Near, Centre, Far };

/// A line that a panel's edge or centre can land on; Owner is the sibling, or null for the
/// parent's client area.
struct TLine {
    int Position = 0;
    TPart Part = TPart::Near;
    const TControl* Owner = nullptr;
};

/// A sibling's width or height, that a resized panel can take.
struct TExtent {
    int Size = 0;
    const TControl* Owner = nullptr;
};

/// The candidates along one axis.
struct TAxis {
    std::vector<TLine> Lines;
    std::vector<TExtent> Extents;
};

/// Along x (Horizontal) or y: the visible siblings of the panel, leaving out those the panel
/// names in skip, and the parent's client area.
TAxis Candidates(const TControl& panel, bool horizontal, const std::vector<const TControl*>& skip);

/// What a snap aligned: the panel's line onto another's, or the panel's extent to another's.
struct TMatch {
    bool Horizontal = true;
    bool EqualSize = false;
    TPart PanelPart = TPart::Near;  ///< For a line.
    TLine Line;                     ///< For a line.
    TExtent Extent;                 ///< For an equal size.
};

/// A snapped value (a position or an extent) and what it aligned.
struct TSnap {
    int Value = 0;
    TMatch Match;
};

/// A key's step is no pointer: nothing grips the panel, so a snap that does not take it beyond
/// where it was, in the step's direction, would hold it in place. Empty for a pointer's step.
struct TStep {
    int From = 0;
    int Delta = 0;
};

/// The near edge's position for an extent wanted at position, with one of the parts on a line
/// within tolerance, the nearest; nothing when none is.
std::optional<TSnap> AlignLine(bool horizontal, int wanted, int extent, const std::vector<TPart>& parts,
                               const std::vector<TLine>& lines, int tolerance, const std::optional<TStep>& step);
/// The position of the panel's edge (its near or far one) wanted at position, on a line within
/// tolerance, the nearest; nothing when none is.
std::optional<TSnap> AlignEdge(bool horizontal, int wanted, TPart edge, const std::vector<TLine>& lines, int tolerance,
                               const std::optional<TStep>& step);
/// The extent of another within tolerance of the wanted one, the nearest; nothing when none is.
std::optional<TSnap> MatchExtent(bool horizontal, int wanted, const std::vector<TExtent>& extents, int tolerance,
                                 const std::optional<TStep>& step);

/// In words, for a log: "left edge to 'Free' right edge", "width to 'Free' width", "centre to the
/// parent's centre".
std::string Describe(const TMatch& match);

/// Whether the match still holds for the panel's bounds, after the corrections that follow a snap.
bool Holds(const TMatch& match, const TRect& panel);

/// The 1-pixel-wide rectangles, in the parent's client coordinates, that show the match: a line
/// across the whole parent along an aligned line, or a mark beside each of the two controls along
/// an equal size.
std::vector<TRect> GuideRects(const TMatch& match, const TRect& panel, int parentWidth, int parentHeight);

}
