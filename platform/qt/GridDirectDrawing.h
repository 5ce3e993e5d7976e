#pragma once

// What was drawn on a grid's canvas outside a paint event, kept until a paint event shows it.
//
// The window system lets a widget paint only in its paint event, into the window's backing store,
// and the grid keeps no image of its own. So a drawing made at once, as a component draws one cell
// when its look changes, is noted call by call and played back, in the same order and over the
// pixels the window shows, by the paint event it asked for. That event paints the rest of its
// region from the grid; later paint events of the area show the grid's real look again.
//
// Only what can still show is kept: an area that is invalidated, or shown by a paint event, is
// forgotten, and a solid fill forgets the calls that it covers wholly, so a cell drawn again and
// again holds one cell's calls.

#include "Graphics.h"

#include <QRect>
#include <QRegion>

#include <string>
#include <vector>

class TQtCanvasDevice;

class TGridDirectDrawing {
public:
    void FillRect(const QRect& area, const TRect& rect, const TBrushData& brush);
    void TextRect(const QRect& area, const TRect& clip, int x, int y, std::string_view text,
                  const TFontData& font, const TBrushData& brush);
    void DrawFocusRect(const QRect& area, const TRect& rect);

    // Where calls wait to be shown.
    const QRegion& Pending() const { return pending_; }
    // Plays the calls back within the part of the region where they wait, on the device's painter,
    // which is left clipped to that part.
    void Replay(TQtCanvasDevice& device, const QRegion& region) const;
    // Drops what waits in the region.
    void Forget(const QRegion& region);

private:
    enum class TKind { Fill, Text, Focus };
    struct TCall {
        TKind Kind;
        // The pixels the call can change: its rectangle, or the text's clip, within the window.
        QRect Area;
        TRect Rect;
        int X = 0;
        int Y = 0;
        std::string Text;
        TFontData Font;
        TBrushData Brush;
    };

    void Note(TCall call);

    std::vector<TCall> calls_;
    QRegion pending_;
};
