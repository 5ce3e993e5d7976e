// The limit the grid's painting is held against: the picture the grid shows, resolved cell by cell
// into Qt's own values before any frame, and drawn with nothing but plain QPainter calls. Shared
// by the whole frames and by the one-row scroll's floor, so both limits draw what the grid draws.
#pragma once

#include "Grids.h"
#include "VxCellLayout.h"
#include "VxStringGrid.h"
#include "VxStringGridCellDefinition.h"
#include "qt/QtCanvasDevice.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <vector>

struct Stroke {
    QRect Rect;
    QColor Color;
};

// One cell as the limit draws it.
struct CellLook {
    QRect Rect;
    QRect TextRect;  // Inside the cell's spacing.
    QColor Background;
    QColor TextColor;
    int Font = 0;    // Index into Picture::Fonts.
    int Flags = 0;
    QString Text;
    // A fixed cell's raised frame, drawn over its text as the grid draws it: the top and left
    // edges lit, the bottom and right ones shaded.
    bool Raised = false;
    std::array<QRect, 2> Lit;
    std::array<QRect, 2> Shaded;
};

struct Picture {
    std::vector<QFont> Fonts;
    std::vector<CellLook> Cells;  // Row by row.
    QColor Highlight = ToQColor(clBtnHighlight);
    QColor Shadow = ToQColor(clBtnShadow);
    // The grid lines, painted after every cell: the vertical ones, then the horizontal ones.
    std::vector<Stroke> Lines;
};

// A cell at rect, decided by the grid's own rules: the look its draw state picks (fixed, or
// selected for a cell of a grid without focus), the alignment codes for numbers or text, and the
// font its canvas device resolves.
inline CellLook LookOfCell(const VEvEvozevUduv& grid, int col, int row, const TRect& rect, TQtCanvasDevice& device,
                           std::vector<QFont>& fonts)
{
    static const TVXGridCellDefinition standIn;
    const TVXGridCellDefinition* definition = grid.GetCellDefinition(col, row);
    if (definition == nullptr)
        definition = &standIn;

    const TGridRect selection = grid.Selection();
    const bool fixed = col < grid.FixedCols() || row < grid.FixedRows();
    TGridDrawState state;
    if (fixed)
        state << gdFixed;
    else if (col >= selection.Left && col <= selection.Right && row >= selection.Top && row <= selection.Bottom)
        state << gdSelected;
    const Vxcelllayout::TCellLook look = Vxcelllayout::ChooseLook(*definition, state);
    const AnsiString text = grid.Cells(col, row);
    const Vxcelllayout::TAlignmentCodes codes =
        Vxcelllayout::EffectiveCodes(*definition, Vxcelllayout::ReadsAsNumber(text));

    CellLook cell;
    cell.Rect = QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
    cell.TextRect = cell.Rect.adjusted(definition->LeftAlignSpacing, 1, -definition->RightAlignSpacing, -1);
    cell.Background = ToQColor(look.Color);
    cell.TextColor = ToQColor(look.Font->Color());
    const QFont font = device.QtFont(look.Font->Data());
    auto known = std::find(fonts.begin(), fonts.end(), font);
    if (known == fonts.end())
        known = fonts.insert(fonts.end(), font);
    cell.Font = static_cast<int>(known - fonts.begin());
    const Qt::Alignment horizontal = codes.Horizontal == 1   ? Qt::AlignRight
                                     : codes.Horizontal == 2 ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    const Qt::Alignment vertical = codes.Vertical == 0   ? Qt::AlignTop
                                   : codes.Vertical == 2 ? Qt::AlignBottom
                                                         : Qt::AlignVCenter;
    cell.Flags = static_cast<int>(horizontal | vertical);
    cell.Text = QString::fromUtf8(text.c_str(), text.Length());
    // Frame3D one pixel wide, which draws nothing on an empty rectangle.
    cell.Raised = fixed && !rect.IsEmpty();
    const QRect& r = cell.Rect;
    cell.Lit = {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.top(), 1, r.height())};
    cell.Shaded = {QRect(r.left(), r.bottom(), r.width(), 1), QRect(r.right(), r.top(), 1, r.height())};
    return cell;
}

// Where a grid line lies, and whether it runs among the fixed cells.
struct Gap {
    int At;
    bool Fixed;
};

// The lines in the gaps after the cells, across area, black among the fixed cells and silver
// among the rest, as far as the grid's options show them.
inline void AddGridLines(Picture& picture, const TCustomGrid& grid, const QRect& area, const std::vector<Gap>& columns,
                         const std::vector<Gap>& rows)
{
    const TGridOptions options = grid.Options();
    const int line = grid.GridLineWidth();
    if (line <= 0)
        return;
    const QColor fixedColor = ToQColor(clBlack);
    const QColor color = ToQColor(clSilver);
    for (const Gap gap : columns)
        if (options.Contains(gap.Fixed ? goFixedVertLine : goVertLine))
            picture.Lines.push_back({QRect(gap.At, area.top(), line, area.height()), gap.Fixed ? fixedColor : color});
    for (const Gap gap : rows)
        if (options.Contains(gap.Fixed ? goFixedHorzLine : goHorzLine))
            picture.Lines.push_back({QRect(area.left(), gap.At, area.width(), line), gap.Fixed ? fixedColor : color});
}

inline void DrawPicture(QPainter& painter, const Picture& picture)
{
    int font = -1;
    QColor pen;  // Invalid, so the first cell sets it.
    // Font and pen change only between cells that differ, as any hand-written loop would do.
    for (const CellLook& cell : picture.Cells) {
        painter.fillRect(cell.Rect, cell.Background);
        if (cell.Font != font) {
            font = cell.Font;
            painter.setFont(picture.Fonts[static_cast<std::size_t>(font)]);
        }
        if (cell.TextColor != pen) {
            pen = cell.TextColor;
            painter.setPen(pen);
        }
        painter.drawText(cell.TextRect, cell.Flags, cell.Text);
        if (cell.Raised) {
            painter.fillRect(cell.Lit[0], picture.Highlight);
            painter.fillRect(cell.Lit[1], picture.Highlight);
            painter.fillRect(cell.Shaded[0], picture.Shadow);
            painter.fillRect(cell.Shaded[1], picture.Shadow);
        }
    }
    for (const Stroke& line : picture.Lines)
        painter.fillRect(line.Rect, line.Color);
}
