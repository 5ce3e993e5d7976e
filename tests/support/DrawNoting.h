#pragma once

#include "Grids.h"

#include <vector>

struct DrawnCell {
    int col;
    int row;
    TRect rect;
    TGridDrawState state;
    friend bool operator==(const DrawnCell&, const DrawnCell&) = default;
};

// A grid that notes every DrawCell call, then draws as Grid does.
template <typename Grid>
class TDrawNoting : public Grid {
public:
    using Grid::Grid;
    std::vector<DrawnCell> drawn;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override
    {
        drawn.push_back({ACol, ARow, ARect, AState});
        Grid::DrawCell(ACol, ARow, ARect, AState);
    }
};
