#include "qt/GridWidget.h"

#include "qt/QtWindowSystem.h"
#include "qt/EventBridge.h"
#include "qt/EventTranslation.h"
#include "qt/AccessibilityEvents.h"
#include "qt/GridAccessible.h"
#include "qt/QtStrings.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

QRect ToQRect(const TRect& rect)
{
    if (rect.IsEmpty())
        return QRect();
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

TRect FromQRect(const QRect& rect)
{
    return TRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// A wheel's notch, in Qt's eighths of a degree.
constexpr int kNotch = 120;

// A scroll bar that repaints only when it looks different: a grid of a million rows scrolled by
// one leaves the thumb where it was, and a frame need not pay for painting the bar again.
class TGridScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // A new value, range or page step that leaves the thumb and the arrows as they were needs no
    // repaint.
    void sliderChange(SliderChange change) override
    {
        if (change != SliderOrientationChange && Looks() == painted_)
            return;
        QScrollBar::sliderChange(change);
    }
    void paintEvent(QPaintEvent* event) override
    {
        painted_ = Looks();
        QScrollBar::paintEvent(event);
    }

private:
    struct TLooks {
        QRect thumb;
        bool atMinimum = false;  // Its arrow is drawn disabled.
        bool atMaximum = false;
        friend bool operator==(const TLooks&, const TLooks&) = default;
    };
    TLooks Looks() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return TLooks{style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                      value() == minimum(), value() == maximum()};
    }

    TLooks painted_;
};

class TGridHandle : public TQtWidgetHandle {
public:
    TGridHandle(TCustomGrid* grid, TGridWidget* widget) : TQtWidgetHandle(grid, widget), grid_(widget) {}

    QWidget* ClientWidget() const override { return Widget() ? grid_->viewport() : nullptr; }
    // The editor is part of the grid: a grid whose cell is being edited has the focus.
    bool HasFocus() const override
    {
        return TQtWidgetHandle::HasFocus() || (Widget() && grid_->Editor()->hasFocus());
    }
    void ApplyBorder() override
    {
        if (Widget())
            grid_->ApplyBorder();
    }

private:
    TGridWidget* grid_;
};

}

void TGridCanvasDevice::FillRect(const TRect& rect, const TBrushData& brush)
{
    if (widget_.Rendering())
        widget_.Device().FillRect(rect, brush);
    else
        widget_.DirectDrawing().FillRect(widget_.ShowDirectly(rect), rect, brush);
}

void TGridCanvasDevice::TextRect(const TRect& clip, int x, int y, std::string_view text, const TFontData& font,
                                 const TBrushData& brush)
{
    if (widget_.Rendering())
        widget_.Device().TextRect(clip, x, y, text, font, brush);
    else
        widget_.DirectDrawing().TextRect(widget_.ShowDirectly(clip), clip, x, y, text, font, brush);
}

TSize TGridCanvasDevice::TextExtent(std::string_view text, const TFontData& font)
{
    return widget_.Device().TextExtent(text, font);
}

void TGridCanvasDevice::DrawFocusRect(const TRect& rect)
{
    if (widget_.Rendering())
        widget_.Device().DrawFocusRect(rect);
    else
        widget_.DirectDrawing().DrawFocusRect(widget_.ShowDirectly(rect), rect);
}

TRect TGridCanvasDevice::ClipRect() const
{
    return widget_.DrawingClip();
}

bool TGridCanvasDevice::RectVisible(const TRect& rect) const
{
    return widget_.DrawingShows(rect);
}

TGridWidget::TGridWidget(TCustomGrid* grid, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid), canvasDevice_(*this), editor_(new QLineEdit(viewport()))
{
    announced_ = grid->SelectionCorner();
    announcedCurrent_ = {grid->Col(), grid->Row()};
    announcedSelection_ = grid->Selection();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A larger window keeps what it showed; only the area it gains is painted.
    viewport()->setAttribute(Qt::WA_StaticContents);
    setHorizontalScrollBar(new TGridScrollBar(Qt::Horizontal));
    setVerticalScrollBar(new TGridScrollBar(Qt::Vertical));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int) { ScrollBarAction(Qt::Horizontal); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int) { ScrollBarAction(Qt::Vertical); });
    autoScroll_.setInterval(AutoScrollInterval);
    connect(&autoScroll_, &QTimer::timeout, this, [this] { AutoScrollStep(); });
    editor_->hide();
    editor_->setFrame(false);
    editor_->installEventFilter(this);
    grid_->Canvas()->SetDevice(&canvasDevice_);
    grid_->SetWindow(this);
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
    grid_->SetWindow(nullptr);
    if (grid_->Canvas()->Device() == &canvasDevice_)
        grid_->Canvas()->SetDevice(nullptr);
}

void TGridWidget::InvalidateArea(const TRect& Area)
{
    const QRect area = ToQRect(Area) & viewport()->rect();
    if (area.isEmpty())
        return;
    direct_.Forget(area);
    invalid_ += area;
    keptArea_ -= area;
    viewport()->update(area);
}

void TGridWidget::ScrollArea(const TRect& Area, int DX, int DY)
{
    const QRect area = ToQRect(Area) & viewport()->rect();
    if (area.isEmpty())
        return;
    // A drawing still waiting for its paint event is shown first, so that it moves with the pixels
    // it was drawn over.
    if (!rendering_ && direct_.Pending().intersects(area))
        viewport()->repaint(direct_.Pending() & area);
    direct_.Forget(area);
    // Where the window system cannot move the pixels it paints the whole area again.
    invalid_ += area;
    keptArea_ -= area;
    // The window system moves the backing store's pixels and what it had yet to paint, and asks for
    // what came into view; where it cannot move them, it asks for the whole area.
    viewport()->scroll(DX, DY, area);
}

void TGridWidget::ModelChanged()
{
    SyncScrollBars();
    SyncEditor();
    const TGridCoord cornerBefore = announced_;
    const TGridCoord currentBefore = announcedCurrent_;
    NoteCurrentCell();
    NoteSelection(cornerBefore, currentBefore);
}

int TGridWidget::AccessibleChild(TGridCoord cell) const
{
    const long long child = static_cast<long long>(cell.Y) * grid_->ColCount() + cell.X;
    return child <= INT_MAX ? static_cast<int>(child) : -1;
}

void TGridWidget::NoteCurrentCell()
{
    announcedCurrent_ = {grid_->Col(), grid_->Row()};
    const TGridCoord place = grid_->SelectionCorner();
    if (place == announced_)
        return;
    announced_ = place;
    // Only the focused grid's current cell has the keyboard; elsewhere the move is news to nobody.
    if (!hasFocus())
        return;
    // As Qt's own views tell it: a focus event of the table that names the cell, its child as the
    // table's accessible interface numbers them, row by row. Qt's views move their current cell
    // with Shift and the arrows, so the reader follows the moving corner here too.
    QAccessibleEvent event(this, QAccessible::Focus);
    if (const int child = AccessibleChild(place); child >= 0)
        event.setChild(child);
    Qtaccessibility::Tell(event);
}

void TGridWidget::TellSelectedState(QAccessible::Event type, TGridCoord cell)
{
    const int child = AccessibleChild(cell);
    if (child < 0)
        return;
    QAccessibleEvent event(this, type);
    event.setChild(child);
    Qtaccessibility::Tell(event);
}

void TGridWidget::NoteSelection(TGridCoord cornerBefore, TGridCoord currentBefore)
{
    const TGridRect selection = grid_->Selection();
    if (selection == announcedSelection_)
        return;
    announcedSelection_ = selection;
    const TGridCoord corner = grid_->SelectionCorner();
    const TGridCoord current{grid_->Col(), grid_->Row()};
    // A range that grew or shrank by a step of its moving corner, the current cell staying: the
    // bridge passes a cell's own selection events on, as its selected state and the table's
    // selection-changed signal, so the reader hears what the step added or took away.
    if (hasFocus() && current == currentBefore && !(corner == cornerBefore)) {
        if (!InSelection(*grid_, cornerBefore.X, cornerBefore.Y))
            TellSelectedState(QAccessible::SelectionRemove, cornerBefore);
        TellSelectedState(QAccessible::SelectionAdd, corner);
    }
    // One event for the table, whatever the range: a block of a million cells is one change, which
    // Qt's AT-SPI bridge passes on as the table's selection-changed signal, and a reader told of it
    // reads the selected cells from the table. Qt's table view names the first cell added and the
    // first removed instead; a bridge turns each of those into that same signal of the table, twice
    // for one change, and a grid's range is not made of single picks.
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    Qtaccessibility::Tell(event);
}

void TGridWidget::NameEditor()
{
    const TGridCoord cell{grid_->Col(), grid_->Row()};
    // Counted from 1, as people count; a 64-bit sum, since the last row of a full grid is INT_MAX.
    editor_->setAccessibleName(
        QStringLiteral("Row %1, column %2").arg(qint64{cell.Y} + 1).arg(qint64{cell.X} + 1));
    editor_->setAccessibleDescription(GridHeaderTexts(*grid_, cell.X, cell.Y).join(QStringLiteral(", ")));
    // Told each time the editor opens, even over a cell of the same name as the last one, so the
    // reader hears where the typing goes.
    QAccessibleEvent event(editor_, QAccessible::NameChanged);
    Qtaccessibility::Tell(event);
}

QRect TGridWidget::ShowDirectly(const TRect& rect)
{
    if (!painted_ || !viewport()->isVisible())
        return QRect();
    const QRect area = ToQRect(rect) & viewport()->rect();
    if (!area.isEmpty())
        viewport()->update(area);
    return area;
}

TRect TGridWidget::DrawingClip() const
{
    return FromQRect(rendering_ ? rendered_.boundingRect() : viewport()->rect());
}

bool TGridWidget::DrawingShows(const TRect& rect) const
{
    const QRect area = ToQRect(rect);
    return rendering_ ? rendered_.intersects(area) : viewport()->rect().intersects(area);
}

bool TGridWidget::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        PaintViewport(static_cast<QPaintEvent*>(event)->region());
        return true;
    case QEvent::Resize:
        KeepShownPixels(static_cast<QResizeEvent*>(event)->oldSize());
        return QAbstractScrollArea::viewportEvent(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setFocus(Qt::MouseFocusReason);
        CommitOpenEditor(false);
        if (event->type() == QEvent::MouseButtonPress)
            Qtevents::MousePress(grid_, static_cast<QMouseEvent*>(event));
        else
            Qtevents::MouseDoubleClick(grid_, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Qtevents::MouseMove(grid_, mouse);
        FollowPointer(mouse->position().toPoint());
        ShowCursorAt(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Qtevents::MouseRelease(grid_, mouse);
        if (!grid_->Selecting())
            autoScroll_.stop();
        ShowCursorAt(mouse->position().toPoint());
        return true;
    }
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void TGridWidget::ShowCursorAt(const QPoint& position)
{
    // The viewport takes the grid's own shape unless a line that sizes is under the pointer.
    const TCursor cursor = grid_->CursorAt(position.x(), position.y());
    if (cursor == grid_->Cursor())
        viewport()->unsetCursor();
    else
        viewport()->setCursor(Qtevents::CursorShape(cursor));
}

bool TGridWidget::focusNextPrevChild(bool next)
{
    // With goTabs the grid takes Tab first, and passes it on only from its last (first) cell.
    if (grid_->Options().Contains(goTabs))
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void TGridWidget::FollowPointer(const QPoint& position)
{
    pointer_ = position;
    if (grid_->Selecting() && grid_->BeyondCells(position.x(), position.y())) {
        if (!autoScroll_.isActive())
            autoScroll_.start();
    } else {
        autoScroll_.stop();
    }
}

void TGridWidget::AutoScrollStep()
{
    if (!grid_->Selecting()) {
        autoScroll_.stop();
        return;
    }
    Qtbridge::Deliver([&] { grid_->AutoScroll(pointer_.x(), pointer_.y()); });
    if (!grid_->BeyondCells(pointer_.x(), pointer_.y()))
        autoScroll_.stop();
}

void TGridWidget::keyPressEvent(QKeyEvent* event)
{
    if (Qtevents::KeyPress(grid_, event))
        return;
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool next = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        QAbstractScrollArea::focusNextPrevChild(next);
        return;
    }
    // Typing starts the editor with what was typed, where the grid allows editing.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Qtbridge::Deliver([&] { grid_->ShowEditorWithText(FromQString(typed)); });
        if (grid_->EditorMode())
            return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TGridWidget::wheelEvent(QWheelEvent* event)
{
    // A wheel turned with Shift, or tilted sideways, scrolls the columns.
    QPoint delta = event->angleDelta();
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    wheelRemainder_ += delta;
    const int across = wheelRemainder_.x() / kNotch;
    const int down = wheelRemainder_.y() / kNotch;
    wheelRemainder_ -= QPoint(across * kNotch, down * kNotch);
    event->accept();
    if (across == 0 && down == 0)
        return;
    const long long lines = QApplication::wheelScrollLines();
    const auto moved = [&](int from, int notches) {
        const long long to = from - static_cast<long long>(notches) * lines;
        return static_cast<int>(std::clamp<long long>(to, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    Qtbridge::Deliver([&] {
        if (across != 0)
            grid_->SetLeftCol(moved(grid_->LeftCol(), across));
        if (down != 0)
            grid_->SetTopRow(moved(grid_->TopRow(), down));
    });
}

void TGridWidget::ScrollBarAction(Qt::Orientation orientation)
{
    // The bar has moved its slider where the action takes it; the grid decides where it goes, and
    // the bar then follows the grid, as after any change of its model.
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int position = bar->sliderPosition();
    Qtbridge::Deliver([&] {
        if (orientation == Qt::Horizontal)
            grid_->SetLeftCol(grid_->FixedCols() + position);
        else
            grid_->SetTopRow(grid_->FixedRows() + position);
    });
}

void TGridWidget::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    WatchWindow();
}

void TGridWidget::WatchWindow()
{
    QWindow* shownIn = window()->windowHandle();
    if (!shownIn || shownIn == window_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = shownIn;
    windowExposed_ = shownIn->isExposed();
    shownIn->installEventFilter(this);
}

void TGridWidget::WindowExposed()
{
    const bool exposed = window_->isExposed();
    if (exposed && !windowExposed_)
        InvalidateArea(FromQRect(viewport()->rect()));
    windowExposed_ = exposed;
}

bool TGridWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Expose) {
        WindowExposed();
        return false;
    }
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
        // A drag that sizes or moves a column is what Escape cancels while it lasts, even with an
        // editor kept open over the current cell.
        if (grid_->Dragging()) {
            Qtevents::KeyPress(grid_, key);
            return true;
        }
        Qtbridge::Deliver([&] { grid_->HideEditor(); });
        setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!grid_->Options().Contains(goTabs) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // Tabbing on keeps the edit, as leaving a cell does, then moves as Tab does in the grid.
        CommitOpenEditor(false);
        setFocus(Qt::TabFocusReason);
        keyPressEvent(key);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Moving on keeps the edit, as leaving a cell does.
        CommitOpenEditor(false);
        setFocus(Qt::OtherFocusReason);
        Qtevents::KeyPress(grid_, key);
        return true;
    default:
        return false;
    }
}

void TGridWidget::CommitOpenEditor(bool reopen)
{
    if (!grid_->EditorMode())
        return;
    const AnsiString text = FromQString(editor_->text());
    Qtbridge::Deliver([&] { grid_->CommitEditor(text, reopen); });
}

// The bars' values follow the grid; only their actions move it.
void TGridWidget::scrollContentsBy(int, int) {}

void TGridWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Qtbridge::Deliver([&] { grid_->BoundsChangedByWindow(geometry().x(), geometry().y(), width(), height()); });
    ModelChanged();
}

void TGridWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    Qtbridge::Deliver([&] { grid_->FocusChanged(); });
}

void TGridWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    Qtbridge::Deliver([&] { grid_->FocusChanged(); });
}

void TGridWidget::KeepShownPixels(const QSize& oldSize)
{
    kept_ = QImage();
    keptArea_ = QRegion();
    invalid_ &= viewport()->rect();
    const QRect both = QRect(QPoint(0, 0), oldSize) & viewport()->rect();
    QBackingStore* store = viewport()->backingStore();
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    if (!painted_ || both.isEmpty() || device == nullptr || device->devType() != QInternal::Image)
        return;
    // The store has not been resized yet: that waits for the next paint. Only whole device pixels
    // can be put back exactly.
    const auto* shown = static_cast<const QImage*>(device);
    const qreal ratio = shown->devicePixelRatio();
    if (ratio != std::floor(ratio))
        return;
    // Moved as well, the viewport's old pixels are elsewhere in the store.
    const QPoint origin = viewport()->mapTo(viewport()->window(), QPoint(0, 0));
    if (origin != paintedOrigin_)
        return;
    kept_ = shown->copy(QRect(origin * ratio, both.size() * ratio));
    kept_.setDevicePixelRatio(ratio);
    keptArea_ = QRegion(both) - invalid_ - CoveredArea();
}

QRegion TGridWidget::CoveredArea() const
{
    const QWidget* top = viewport()->window();
    const QPoint origin = viewport()->mapTo(top, QPoint(0, 0));
    const auto shown = [](const QObject* object) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        return widget != nullptr && !widget->isWindow() && widget->isVisible() ? widget : nullptr;
    };
    const auto areaOf = [&](const QWidget* widget) {
        return QRect(widget->mapTo(top, QPoint(0, 0)) - origin, widget->size());
    };
    // The viewport's children (the editor), and every widget stacked above the viewport or above
    // one of its ancestors: what the store shows there is theirs.
    QRegion covered;
    for (const QObject* child : viewport()->children())
        if (const QWidget* widget = shown(child))
            covered += areaOf(widget);
    for (const QWidget* level = viewport(); level != top && level->parentWidget() != nullptr;
         level = level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        for (qsizetype at = siblings.indexOf(level) + 1; at < siblings.size(); ++at)
            if (const QWidget* widget = shown(siblings.at(at)))
                covered += areaOf(widget);
    }
    return covered;
}

void TGridWidget::PaintViewport(const QRegion& region)
{
    painted_ = true;
    paintedOrigin_ = viewport()->mapTo(viewport()->window(), QPoint(0, 0));
    QPainter painter(viewport());
    device_.SetPainter(&painter);
    const QRegion fromKept = region & keptArea_;
    if (!fromKept.isEmpty()) {
        painter.setClipRegion(fromKept);
        painter.drawImage(QPoint(0, 0), kept_);
    }
    // The event's region clips the painter already; a drawing that waits there is kept out of it.
    const QRegion render = region - fromKept - direct_.Pending();
    if (!render.isEmpty()) {
        if (render != region)
            painter.setClipRegion(render);
        rendering_ = true;
        rendered_ = render;
        Qtbridge::Deliver([&] { grid_->Paint(); });
        rendering_ = false;
        rendered_ = QRegion();
    }
    direct_.Replay(device_, region);
    direct_.Forget(region);
    device_.SetPainter(nullptr);
    invalid_ -= region;
    // The kept pixels serve the paint event that follows a change of size, which asks for all it
    // needs; after it they only grow stale.
    kept_ = QImage();
    keptArea_ = QRegion();
}

void TGridWidget::SyncScrollBars()
{
    const bool tracking = grid_->Options().Contains(goThumbTracking);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setTracking(tracking);
    horizontal->setRange(0, grid_->MaxLeftCol() - grid_->FixedCols());
    horizontal->setPageStep(std::max(grid_->VisibleColCount(), 1));
    horizontal->setValue(grid_->LeftCol() - grid_->FixedCols());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setTracking(tracking);
    vertical->setRange(0, grid_->MaxTopRow() - grid_->FixedRows());
    vertical->setPageStep(std::max(grid_->VisibleRowCount(), 1));
    vertical->setValue(grid_->TopRow() - grid_->FixedRows());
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
        // Before the focus arrives, so the reader's focus event already carries the name.
        NameEditor();
        editor_->show();
        editor_->setFocus(Qt::OtherFocusReason);
    }
}

std::unique_ptr<TWidgetHandle> TQtWindowSystem::NewGridHandle(TCustomGrid* grid)
{
    RequireRunning();
    return std::make_unique<TGridHandle>(grid, new TGridWidget(grid, ParentClientWidget(grid)));
}
