#include "qt/GridWidget.h"

#include "qt/EventBridge.h"
#include "qt/GridAccessible.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

QRect ToQRect(const TRect& rect)
{
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

QString ToQString(const AnsiString& text)
{
    return QString::fromUtf8(text.c_str(), text.Length());
}

AnsiString FromQString(const QString& text)
{
    return AnsiString(text.toUtf8().toStdString());
}

class TGridHandle : public TWidgetHandle {
public:
    TGridHandle(TCustomGrid* grid, TGridWidget* widget) : TWidgetHandle(grid), grid_(widget)
    {
        SetWidget(widget);
    }

    QWidget* ClientWidget() const override { return Widget() ? grid_->viewport() : nullptr; }
    void Invalidate() override
    {
        if (Widget())
            grid_->ModelChanged();
    }

private:
    TGridWidget* grid_;
};

}

void TGridCanvasDevice::FillRect(const TRect& rect, const TBrushData& brush)
{
    widget_.Draw(rect, [&](TQtCanvasDevice& device) { device.FillRect(rect, brush); });
}

void TGridCanvasDevice::TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                                 const TBrushData& brush)
{
    widget_.Draw(clip, [&](TQtCanvasDevice& device) { device.TextRect(clip, x, y, text, font, brush); });
}

TSize TGridCanvasDevice::TextExtent(std::string_view text, const TFontData& font)
{
    return widget_.Device().TextExtent(text, font);
}

void TGridCanvasDevice::DrawFocusRect(const TRect& rect)
{
    widget_.Draw(rect, [&](TQtCanvasDevice& device) { device.DrawFocusRect(rect); });
}

TGridWidget::TGridWidget(TCustomGrid* grid, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid), canvasDevice_(*this), editor_(new QLineEdit(viewport()))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    editor_->hide();
    editor_->setFrame(false);
    editor_->installEventFilter(this);
    grid_->Canvas()->SetDevice(&canvasDevice_);
    ApplyBorder();
    // Installed last, Qt asks it first: a grid's window is a table, not a bare scroll area.
    static const bool accessible = (QAccessible::installFactory(GridAccessibleFactory), true);
    (void)accessible;
}

void TGridWidget::ApplyBorder()
{
    setFrameShape(grid_->Bordered() ? QFrame::StyledPanel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
}

TGridWidget::~TGridWidget()
{
    if (grid_->Canvas()->Device() == &canvasDevice_)
        grid_->Canvas()->SetDevice(nullptr);
}

void TGridWidget::ModelChanged()
{
    stale_ = true;
    SyncScrollBars();
    SyncEditor();
    viewport()->update();
    if (TGridAccessible* table = TGridAccessible::Existing(this))
        table->NoteCurrentCell();
}

void TGridWidget::Draw(const TRect& area, const std::function<void(TQtCanvasDevice&)>& step)
{
    if (rendering_) {
        step(device_);
        return;
    }
    // Before the first repaint there is nothing on screen to draw over; that repaint draws all.
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    device_.SetPainter(&painter);
    step(device_);
    device_.SetPainter(nullptr);
    viewport()->update(ToQRect(area).intersected(viewport()->rect()));
}

bool TGridWidget::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        PaintViewport(static_cast<QPaintEvent*>(event)->rect());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setFocus(Qt::MouseFocusReason);
        CommitOpenEditor();
        if (event->type() == QEvent::MouseButtonPress)
            Qtevents::MousePress(grid_, static_cast<QMouseEvent*>(event));
        else
            Qtevents::MouseDoubleClick(grid_, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        Qtevents::MouseMove(grid_, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        Qtevents::MouseRelease(grid_, static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void TGridWidget::keyPressEvent(QKeyEvent* event)
{
    if (Qtevents::KeyPress(grid_, event))
        return;
    // Typing starts the editor with what was typed, where the grid allows editing.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Qtbridge::Deliver([&] { grid_->ShowEditorWithText(FromQString(typed)); });
        if (grid_->EditorMode())
            return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool TGridWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_ || event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CommitOpenEditor();
        setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Escape:
        Qtbridge::Deliver([&] { grid_->HideEditor(); });
        setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Moving on keeps the edit, as leaving a cell does.
        CommitOpenEditor();
        setFocus(Qt::OtherFocusReason);
        Qtevents::KeyPress(grid_, key);
        return true;
    default:
        return false;
    }
}

void TGridWidget::CommitOpenEditor()
{
    if (!grid_->EditorMode())
        return;
    const AnsiString text = FromQString(editor_->text());
    Qtbridge::Deliver([&] { grid_->CommitEditor(text); });
}

void TGridWidget::scrollContentsBy(int, int)
{
    if (syncingScrollBars_)
        return;
    Qtbridge::Deliver([&] {
        grid_->SetLeftCol(grid_->FixedCols() + horizontalScrollBar()->value());
        grid_->SetTopRow(grid_->FixedRows() + verticalScrollBar()->value());
    });
}

void TGridWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Qtbridge::Deliver([&] { grid_->BoundsChangedByWindow(geometry().x(), geometry().y(), width(), height()); });
    ModelChanged();
}

void TGridWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    ModelChanged();
}

void TGridWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    ModelChanged();
}

void TGridWidget::PaintViewport(const QRect& area)
{
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels = viewport()->size() * ratio;
    if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        stale_ = true;
    }
    if (stale_)
        Render();
    QPainter painter(viewport());
    painter.drawImage(area, image_, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void TGridWidget::Render()
{
    stale_ = false;
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    device_.SetPainter(&painter);
    rendering_ = true;
    Qtbridge::Deliver([&] { grid_->Paint(); });
    rendering_ = false;
    device_.SetPainter(nullptr);
}

void TGridWidget::SyncScrollBars()
{
    syncingScrollBars_ = true;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, grid_->MaxLeftCol() - grid_->FixedCols());
    horizontal->setPageStep(std::max(grid_->VisibleColCount(), 1));
    horizontal->setValue(grid_->LeftCol() - grid_->FixedCols());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, grid_->MaxTopRow() - grid_->FixedRows());
    vertical->setPageStep(std::max(grid_->VisibleRowCount(), 1));
    vertical->setValue(grid_->TopRow() - grid_->FixedRows());
    syncingScrollBars_ = false;
}

void TGridWidget::SyncEditor()
{
    if (!grid_->EditorMode()) {
        if (editor_->isVisible()) {
            const bool hadFocus = editor_->hasFocus();
            editor_->hide();
            if (hadFocus)
                setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    const TRect cell = grid_->CellRect(grid_->Col(), grid_->Row());
    editor_->setGeometry(ToQRect(cell));
    editor_->setFont(device_.QtFont(grid_->Font()->Data()));
    if (!editor_->isVisible()) {
        editor_->setText(ToQString(grid_->EditorStartText()));
        editor_->show();
        editor_->setFocus(Qt::OtherFocusReason);
    }
}

std::unique_ptr<TWidgetHandle> NewGridHandle(TCustomGrid* grid)
{
    QWidget* parent = grid->Parent() ? grid->Parent()->Handle()->ClientWidget() : nullptr;
    return std::make_unique<TGridHandle>(grid, new TGridWidget(grid, parent));
}
