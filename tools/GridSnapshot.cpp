// Renders a grid with a few formatted cells into a PNG, without a display, for looking at what the
// grid paints. Usage: grid_snapshot [output.png]

#include "Forms.h"
#include "VxStringGrid.h"

#include "qt/WidgetHandle.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void FillTexts(VEvEvozevUduv& grid)
{
    const char* words[] = {"Apples", "Pears", "A text wider than its cell", "", "Plums"};
    for (int col = 1; col < grid.ColCount(); ++col) {
        grid.SetCells(col, 0, AnsiString("Column " + std::to_string(col)));
        for (int row = 1; row < grid.RowCount(); ++row) {
            if ((col + row) % 3 == 0)
                grid.SetCells(col, row, AnsiString(std::to_string(col * 100 + row)));
            else if ((col + row) % 3 == 1)
                grid.SetCells(col, row, AnsiString(std::to_string(col) + "." + std::to_string(row * 25)));
            else
                grid.SetCells(col, row, words[(col * row) % 5]);
        }
    }
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.SetCells(0, row, AnsiString("Row " + std::to_string(row)));
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("grid.png");

    auto grid = std::make_unique<VEvEvozevUduv>(nullptr);
    grid->SetColCount(8);
    grid->SetRowCount(14);
    grid->SetBounds(0, 0, 560, 300);
    FillTexts(*grid);

    std::vector<std::unique_ptr<TVXGridCellDefinition>> definitions;
    auto define = [&](int col, int row) {
        definitions.push_back(std::make_unique<TVXGridCellDefinition>());
        grid->AssignCellDefinition(col, row, definitions.back().get());
        return definitions.back().get();
    };
    // Each look set where it shows: the cells at (2, 2), (3, 3) and (1, 5) hold numbers.
    TVXGridCellDefinition* cream = define(2, 2);
    cream->DefaultColor = clCream;
    cream->AlignNumber = 0;
    cream->DefaultText->SetStyle(TFontStyles{fsItalic});
    TVXGridCellDefinition* centred = define(3, 3);
    centred->AlignNumber = 2;
    centred->DefaultColor = clMoneyGreen;
    TVXGridCellDefinition* hatched = define(4, 4);
    hatched->DefaultBrushStyle = bsDiagCross;
    hatched->DefaultColor = clSkyBlue;
    TVXGridCellDefinition* big = define(1, 5);
    big->DefaultText->SetSize(12);
    big->DefaultText->SetColor(clMaroon);
    big->AlignVNumber = 2;
    grid->AssignCellDefinition(5, 5, define(5, 6));
    define(2, 7)->Disable = 1;

    grid->Show();
    QWidget* widget = QtWidgetOf(grid.get());
    QApplication::setActiveWindow(widget);
    grid->SetFocus();
    // Clear of the formatted cells, which would show their selected looks in it.
    grid->SetSelection(TGridRect{4, 8, 6, 10});
    // Scroll bars appear once the scroll area has laid itself out.
    QApplication::processEvents();
    if (!widget->grab().save(output)) {
        std::fprintf(stderr, "Could not write %s\n", output.toLocal8Bit().constData());
        return 1;
    }
    std::printf("Wrote %s\n", output.toLocal8Bit().constData());
    grid.reset();
    return 0;
}
