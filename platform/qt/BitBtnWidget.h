#pragma once

// The window of a TBitBtn: a Qt push button, so focus, the keyboard, the default button and the
// click behave as Qt's do, that paints the button's glyph and caption itself over the style's
// bevel. The platform's own, like the rest of qt/: no public header leads here.

#include "Buttons.h"

#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QSize>

// The top left corners of picture and caption in a button of the given size, for Layout, Margin
// and Spacing as TBitBtn describes them. An empty glyph or text is given as a zero size; with
// either one missing, Spacing counts as 0.
struct TGlyphPlacement {
    QPoint Glyph;
    QPoint Text;
};
TGlyphPlacement PlaceGlyphAndCaption(QSize client, QSize glyph, QSize text, TButtonLayout layout, int margin,
                                     int spacing);

// The image of the glyph to draw in the given state, in ARGB32 with the transparent colour made
// transparent; null when the glyph is empty or too narrow for NumGlyphs images. A greyed image is
// one pixel larger each way, for its highlight.
QImage ButtonGlyphImage(const TBitmap& glyph, int numGlyphs, bool enabled, bool down);

class TBitBtnWidget : public QPushButton {
public:
    TBitBtnWidget(TBitBtn* button, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitBtn* button_;
};
