#pragma once

// The grid's window: a scroll area whose viewport shows an image of the grid's client area.
//
// The grid renders into the image when its model changed (Invalidate), and the viewport only
// copies the image to the screen. Drawing on the grid's canvas outside a repaint, as a component
// does when it draws one cell at once, goes into the same image and shows straight away; it stays
// until the grid itself repaints that area.

#include "Grids.h"
#include "qt/QtCanvasDevice.h"
#include "qt/WidgetHandle.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>

class QLineEdit;
class TGridWidget;

// The grid canvas's device while the grid has a window.
class TGridCanvasDevice : public TCanvasDevice {
public:
    explicit TGridCanvasDevice(TGridWidget& widget) : widget_(widget) {}

    void FillRect(const TRect& rect, const TBrushData& brush) override;
    void TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                  const TBrushData& brush) override;
    TSize TextExtent(std::string_view text, const TFontData& font) override;
    void DrawFocusRect(const TRect& rect) override;

private:
    TGridWidget& widget_;
};

class TGridWidget : public QAbstractScrollArea {
public:
    TGridWidget(TCustomGrid* grid, QWidget* parent);
    ~TGridWidget() override;

    // Brings scroll bars, editor and image up to date with the grid's model.
    void ModelChanged();
    // Shows the grid's frame, or none.
    void ApplyBorder();

    // Runs a drawing step on the image: during a repaint as it comes, outside one on its own
    // painter, then shows the area it touched.
    void Draw(const TRect& area, const std::function<void(TQtCanvasDevice&)>& step);
    TQtCanvasDevice& Device() { return device_; }

    QLineEdit* Editor() const { return editor_; }
    TCustomGrid* Grid() const { return grid_; }
    const QImage& Image() const { return image_; }

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintViewport(const QRect& area);
    void Render();
    void SyncScrollBars();
    void SyncEditor();
    // Keeps what the editor holds, if it is open, before the grid moves on.
    void CommitOpenEditor();

    TCustomGrid* grid_;
    QImage image_;
    bool stale_ = true;
    bool rendering_ = false;
    bool syncingScrollBars_ = false;
    TQtCanvasDevice device_;
    TGridCanvasDevice canvasDevice_;
    QLineEdit* editor_;
};

std::unique_ptr<TWidgetHandle> NewGridHandle(TCustomGrid* grid);
