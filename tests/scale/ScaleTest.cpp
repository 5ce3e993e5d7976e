// The same windows at the scale factor this run was started with (ctest runs it at 1 and at 2): a
// screenshot has the window's size times the scale, and what it shows sits at the 96 dpi places
// times the scale: the demo's panels, the grid's lines and text, the panel's resize bands.

#include "Forms.h"
#include "Main.h"
#include "VxPanel.h"
#include "VxStringGrid.h"
#include "qt/GridWidget.h"

#include "ShownPixels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

namespace {

int Scale()
{
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atoi(factor) : 1;
}

QRgb At(const QImage& image, int x, int y, int scale)
{
    // The middle of the device pixels that one logical pixel covers.
    return image.pixel(x * scale + scale / 2, y * scale + scale / 2) & 0xFFFFFF;
}

bool Dark(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 96;
}

TEST(Scale, TheRunHasTheScaleItAskedFor)
{
    QWidget probe;
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
    EXPECT_EQ(probe.devicePixelRatioF(), Scale());
}

TEST(Scale, TheDemoWindowKeepsItsLayout)
{
    const int scale = Scale();
    auto form = std::make_unique<TfrmMain>(nullptr);
    form->AfterConstruction();
    form->ShowForm();
    QWidget* window = QtWidgetOf(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grab().toImage();

    ASSERT_EQ(shot.width(), 792 * scale);
    ASSERT_EQ(shot.height(), 573 * scale);
    // The top panel, the bottom panel between its buttons and the grid right of its columns are
    // cream, at the places the layout gives them.
    const QRgb cream = qRgb(255, 251, 240) & 0xFFFFFF;
    EXPECT_EQ(At(shot, 700, 140, scale), cream);
    EXPECT_EQ(At(shot, 653, 560, scale), cream);
    EXPECT_EQ(At(shot, 330, 160, scale), cream);
    EXPECT_NE(At(shot, 10, 160, scale), cream) << "the fixed top-left cell";
}

TEST(Scale, TheGridPlacesLinesAndTextAtTheScaledPlaces)
{
    const int scale = Scale();
    auto grid = std::make_unique<VEvEvozevUduv>(nullptr);
    grid->SetBounds(0, 0, 300, 120);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetCells(1, 1, "Wide text");
    grid->SetCells(2, 1, "12345");
    grid->Show();
    auto* widget = static_cast<TGridWidget*>(QtWidgetOf(grid.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    const QImage shot = widget->viewport()->grab().toImage();
    ASSERT_EQ(shot.width(), widget->viewport()->width() * scale);
    // Rendered at the screen's density, not enlarged from 96 dpi: sharp lines and text.
    const QImage shown = ShownPixels(widget->viewport());
    EXPECT_EQ(shown.devicePixelRatio(), scale);
    EXPECT_EQ(shown.width(), widget->viewport()->width() * scale);

    // The line right of each 64-pixel column is its 65th logical pixel, all of it.
    const TRect first = grid->CellRect(1, 1);
    const QRgb background = At(shot, first.Left + 30, first.Top + 1, scale);
    EXPECT_NE(At(shot, first.Left - 1, first.Top + 10, scale), background);

    // Text starts just inside the left edge of its cell and numbers end just inside the right
    // edge, in logical pixels, whatever the scale.
    auto darkColumns = [&](const TRect& cell) {
        int firstDark = -1, lastDark = -1;
        for (int x = cell.Left * scale; x < cell.Right * scale; ++x)
            for (int y = cell.Top * scale; y < cell.Bottom * scale; ++y)
                if (Dark(shot.pixel(x, y))) {
                    if (firstDark < 0)
                        firstDark = x;
                    lastDark = x;
                    break;
                }
        return std::pair{firstDark, lastDark};
    };
    const auto [textStart, textEnd] = darkColumns(first);
    ASSERT_GE(textStart, 0) << "the text is drawn";
    EXPECT_LE(textStart - first.Left * scale, 4 * scale);
    const TRect number = grid->CellRect(2, 1);
    const auto [numberStart, numberEnd] = darkColumns(number);
    ASSERT_GE(numberEnd, 0) << "the number is drawn";
    EXPECT_LE(number.Right * scale - numberEnd, 5 * scale);
    EXPECT_GT(numberStart, number.Left * scale + 10 * scale) << "the number is to the right";
}

TEST(Scale, ThePanelsBandsKeepTheirWidthInLogicalPixels)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* panel = new TVxPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(50, 50, 100, 60);
    form.ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(&form)));
    QWindow* window = QtWidgetOf(&form)->windowHandle();
    // The band is 10 pixels wide: x 9 is in the left band, x 10 is not.
    QTest::mouseMove(window, QPoint(59, 80));
    EXPECT_EQ(panel->ResizeZone(), vxrzLeft);
    QTest::mouseMove(window, QPoint(60, 80));
    EXPECT_EQ(panel->ResizeZone(), vxrzNone);
    QTest::mouseMove(window, QPoint(141, 80));
    EXPECT_EQ(panel->ResizeZone(), vxrzRight);
}

}
