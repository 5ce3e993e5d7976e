/*
 * Checks the grid's two per-cell stores, one of definition pointers and one of data pointers, by
 * writing through the public calls and reading cells and reference counts back. The fixture starts
 * with a 5 x 5 grid that draws onto a recorder and lists the cells drawn. A store grows when a
 * write lands past its size, not when the counts change, so many expected numbers are store
 * entries less the held ones. Two longer tests run seeded random steps against a cell-by-cell
 * count or a model. The last test uses no fixture and looks the class up among the registered
 * components.
 */
#include "VxStringGrid.h"

#include "DrawNoting.h"
#include "ExpectThrow.h"
#include "RecordingDevice.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <random>
#include <vector>

namespace {

constexpr const char* kRangeErrorText = "Invalid Column/Row specification";

using TWatchedGrid = TDrawNoting<VEvEvozevUduv>;

// A 5 x 5 grid, 200 x 100 pixels, drawing onto a recorder; it owns the definitions that tests
// make, so none outlives a test.
class GridStores : public ::testing::Test {
protected:
    GridStores()
    {
        grid->Canvas()->SetDevice(&device);
        grid->SetBounds(0, 0, 200, 100);
    }

    // The fixture keeps ownership and the caller gets a plain pointer. Growing the vector moves
    // the owning pointers, not the definitions, so pointers handed out earlier stay valid.
    TVXGridCellDefinition* NewDefinition()
    {
        definitions_.push_back(std::make_unique<TVXGridCellDefinition>());
        return definitions_.back().get();
    }

    // Definitions are freed after the grid, which must never touch them on its way out.
    std::vector<std::unique_ptr<TVXGridCellDefinition>> definitions_;
    // Declared before the grid and so destroyed after it: the grid's canvas was given this
    // object's address.
    TRecordingDevice device;
    std::unique_ptr<TWatchedGrid> grid = std::make_unique<TWatchedGrid>(nullptr);
};

TEST_F(GridStores, NewGridHasEmptyStoresSizedToItsCounts)
{
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            EXPECT_EQ(grid->GetCellDefinition(col, row), nullptr);
            EXPECT_EQ(grid->GetCellData(col, row), nullptr);
        }
    }
    // Null is counted like any other value, which makes this the number of empty store entries: 5
    // x 5 = 25, none held.
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 25);
    EXPECT_EQ(grid->GetVersion(), AnsiString("1.0.0.1"));
    EXPECT_TRUE(grid->DefaultDrawing());
}

// A cell inside the counts but beyond the store reads as null, not as an error. The range check
// goes by the counts, here 50 x 50, while the store keeps its first 25 entries.
TEST_F(GridStores, CountsSetAfterConstructionDoNotResizeTheStores)
{
    grid->SetColCount(50);
    grid->SetRowCount(50);
    EXPECT_EQ(grid->GetCellDefinition(49, 49), nullptr);
    EXPECT_EQ(grid->GetCellData(49, 49), nullptr);
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 25) << "reading never grows the store";
}

TEST_F(GridStores, OutOfRangeCellIsRejectedBeforeAnyChange)
{
    TVXGridCellDefinition* definition = NewDefinition();
    int data = 0;
    // Counts are exclusive limits, so 5 is the first bad index. The extreme values could overflow
    // a sum such as column plus one, so they must be refused before any index arithmetic.
    const struct {
        const char* name;
        int col, row;
    } cells[] = {
        {"column at ColCount", 5, 0}, {"row at RowCount", 0, 5},      {"both beyond", 7, 9},
        {"negative column", -1, 0},   {"negative row", 0, -1},        {"most negative", INT_MIN, INT_MIN},
        {"largest column", INT_MAX, 0},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.name);
        EXPECT_THROW_MESSAGE(grid->AssignCellDefinition(cell.col, cell.row, definition), ERangeError,
                             kRangeErrorText);
        EXPECT_THROW_MESSAGE(grid->GetCellDefinition(cell.col, cell.row), ERangeError, kRangeErrorText);
        EXPECT_THROW_MESSAGE(grid->SetCellData(cell.col, cell.row, &data), ERangeError, kRangeErrorText);
        EXPECT_THROW_MESSAGE(grid->GetCellData(cell.col, cell.row), ERangeError, kRangeErrorText);
    }
    EXPECT_EQ(grid->CellDefinitionReferences(definition), 0);
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 25) << "no growth";
    EXPECT_TRUE(grid->drawn.empty()) << "nothing repainted";
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(GridStores, RangeErrorCatchesAsEveryBase)
{
    EXPECT_THROW(grid->GetCellData(5, 5), EIntError);
    EXPECT_THROW(grid->GetCellData(5, 5), Exception);
}

// Fills all 25 entries with distinct definitions, then enlarges the store by one write in each
// direction. Distinct pointers make a shifted entry visible, which one shared definition would
// hide.
TEST_F(GridStores, GrowingJustFarEnoughKeepsEveryEntryInPlace)
{
    TVXGridCellDefinition* old[5][5];
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            old[row][col] = NewDefinition();
            grid->AssignCellDefinition(col, row, old[row][col]);
        }
    }
    // Only the count changes here; the store becomes 7 wide at the assignment to column 6 below.
    grid->SetColCount(7);
    TVXGridCellDefinition* added = NewDefinition();
    grid->AssignCellDefinition(6, 0, added);

    // 7 x 5 now: 35 entries, 26 of them held.
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 35 - 26);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(grid->GetCellDefinition(col, row), old[row][col]) << col << "," << row;
        EXPECT_EQ(grid->GetCellDefinition(5, row), nullptr);
        EXPECT_EQ(grid->GetCellDefinition(6, row), row == 0 ? added : nullptr);
    }

    grid->SetRowCount(9);
    grid->AssignCellDefinition(1, 8, added);
    // 9 rows make 63 entries. The 26 held before plus the one at 1,8 leave 36 empty.
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 7 * 9 - 27);
    EXPECT_EQ(grid->GetCellDefinition(4, 4), old[4][4]);
    EXPECT_EQ(grid->GetCellDefinition(6, 0), added);
    EXPECT_EQ(grid->GetCellDefinition(1, 8), added);
    EXPECT_EQ(grid->CellDefinitionReferences(added), 2);
}

TEST_F(GridStores, FillingColumnByColumnKeepsEveryEntry)
{
    // Each write lands one column past the stored width, the case where the store keeps growing.
    grid->SetColCount(300);
    grid->SetRowCount(40);
    std::vector<std::unique_ptr<int>> data;
    for (int col = 0; col < 300; ++col) {
        for (int row = 0; row < 40; ++row) {
            // The value names its cell: column 12, row 7 holds 12007, and as rows stay below 1000
            // no two cells share a value.
            data.push_back(std::make_unique<int>(col * 1000 + row));
            grid->SetCellData(col, row, data.back().get());
        }
    }
    for (int col = 0; col < 300; ++col) {
        for (int row = 0; row < 40; ++row)
            ASSERT_EQ(*static_cast<int*>(grid->GetCellData(col, row)), col * 1000 + row);
    }
}

TEST_F(GridStores, EntriesOfRemovedColumnsAndRowsStayStored)
{
    TVXGridCellDefinition* definition = NewDefinition();
    int data = 7;
    grid->AssignCellDefinition(4, 4, definition);
    grid->SetCellData(4, 4, &data);
    grid->SetColCount(2);
    grid->SetRowCount(2);
    // References are counted over the store, not the visible range, so the hidden entry at 4,4
    // still counts. An owner who freed the definition now would leave a dangling pointer that
    // comes back with the columns.
    EXPECT_EQ(grid->CellDefinitionReferences(definition), 1);

    grid->SetColCount(5);
    grid->SetRowCount(5);
    EXPECT_EQ(grid->GetCellDefinition(4, 4), definition);
    EXPECT_EQ(grid->GetCellData(4, 4), &data);
}

TEST_F(GridStores, SharedDefinitionIsCountedAndUnlinkedEverywhere)
{
    TVXGridCellDefinition* shared = NewDefinition();
    TVXGridCellDefinition* other = NewDefinition();
    grid->AssignCellDefinition(1, 1, shared);
    grid->AssignCellDefinition(2, 3, shared);
    grid->AssignCellDefinition(4, 4, shared);
    grid->AssignCellDefinition(0, 0, other);
    EXPECT_EQ(grid->CellDefinitionReferences(shared), 3);
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 21);

    // The four assignments each drew a cell; emptying the list leaves only what the unlink might
    // draw.
    grid->drawn.clear();
    grid->UnlinkCellDefinition(shared);
    EXPECT_EQ(grid->CellDefinitionReferences(shared), 0);
    EXPECT_EQ(grid->GetCellDefinition(1, 1), nullptr);
    EXPECT_EQ(grid->GetCellDefinition(2, 3), nullptr);
    EXPECT_EQ(grid->GetCellDefinition(4, 4), nullptr);
    EXPECT_EQ(grid->GetCellDefinition(0, 0), other);
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 24);
    EXPECT_TRUE(grid->drawn.empty()) << "unlinking does not repaint";
}

TEST_F(GridStores, UnlinkReachesCellsOutsideTheCurrentCounts)
{
    TVXGridCellDefinition* definition = NewDefinition();
    grid->AssignCellDefinition(4, 0, definition);
    grid->AssignCellDefinition(4, 2, definition);
    // Replacing the first place it was assigned to leaves one elsewhere to be found.
    grid->AssignCellDefinition(4, 0, NewDefinition());
    // Column 4 is now out of range for reading, but the unlink must still clear its entry there,
    // or the pointer would return once the columns do.
    grid->SetColCount(2);
    EXPECT_EQ(grid->CellDefinitionReferences(definition), 1);
    grid->UnlinkCellDefinition(definition);
    EXPECT_EQ(grid->CellDefinitionReferences(definition), 0);
    grid->SetColCount(5);
    EXPECT_EQ(grid->GetCellDefinition(4, 2), nullptr);
    EXPECT_NE(grid->GetCellDefinition(4, 0), nullptr);
}

TEST_F(GridStores, AssignDrawsTheCellAtOnceInTheEmptyState)
{
    // With selection and focus on this cell a repaint would give it a non-empty state, while the
    // draw made by an assignment must still carry the empty one.
    grid->SetSelection(TGridRect{2, 2, 2, 2});
    grid->SetFocus();
    grid->AssignCellDefinition(2, 2, NewDefinition());
    grid->AssignCellDefinition(2, 2, nullptr);
    const DrawnCell expected{2, 2, grid->CellRect(2, 2), TGridDrawState()};
    EXPECT_EQ(grid->drawn, (std::vector<DrawnCell>{expected, expected}));
    // Each column takes 64 pixels plus a line of 1, so column 2 starts at 2 x 65 = 130, and row 2
    // at 2 x 25 = 50.
    EXPECT_EQ(expected.rect, Rect(130, 50, 194, 74));
    EXPECT_EQ(grid->GetCellDefinition(2, 2), nullptr);
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 25);
}

// Column 3 shows 5 of its 64 pixels; a number placed from its right edge must land where the
// grid's repaint, which hands DrawCell the whole cell, puts it.
TEST_F(GridStores, AssignDrawsACellCutAtTheEdgeWithItsWholeRectangle)
{
    grid->AssignCellDefinition(3, 1, NewDefinition());
    ASSERT_EQ(grid->drawn.size(), 1u);
    // 3 x 65 = 195 and 195 + 64 = 259, past the grid's 200 pixels. CellRect cuts at 200, so the
    // two rectangles differ for this cell.
    EXPECT_EQ(grid->drawn[0].rect, Rect(195, 25, 259, 49));
    EXPECT_EQ(grid->CellRect(3, 1), Rect(195, 25, 200, 49));
}

// Column 4 would start at 260 and row 4 at 100, both outside 200 x 100. The draw still takes place
// once, so drawing code must cope with an empty rectangle.
TEST_F(GridStores, AssignOutOfViewDrawsWithAnEmptyRectangle)
{
    grid->AssignCellDefinition(4, 4, NewDefinition());
    ASSERT_EQ(grid->drawn.size(), 1u);
    EXPECT_EQ(grid->drawn[0].rect, TRect{});
}

TEST_F(GridStores, DataAndDefinitionStoresGrowIndependently)
{
    int data = 1;
    grid->SetColCount(9);
    grid->SetCellData(8, 0, &data);
    EXPECT_EQ(grid->GetCellData(8, 0), &data);
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 25) << "the definition store did not grow";

    TVXGridCellDefinition* definition = NewDefinition();
    grid->AssignCellDefinition(7, 0, definition);
    EXPECT_EQ(grid->GetCellData(7, 0), nullptr);
    EXPECT_EQ(grid->GetCellData(8, 0), &data);
    grid->SetCellData(8, 0, nullptr);
    EXPECT_EQ(grid->GetCellData(8, 0), nullptr);
    EXPECT_EQ(grid->GetCellDefinition(7, 0), definition);
}

TEST_F(GridStores, DestroyingTheGridLeavesItsDefinitionsAlive)
{
    TVXGridCellDefinition* definition = NewDefinition();
    grid->AssignCellDefinition(1, 1, definition);
    // The fixture still owns the definition, so the write and read after this touch live memory
    // only if the grid merely borrowed it.
    grid.reset();
    // Under the sanitizers a definition freed by the grid would be reported here.
    definition->Align = 2;
    EXPECT_EQ(definition->Align, 2);
}

TEST_F(GridStores, ReformattingACellLeavesTheOldDefinitionUnreferenced)
{
    // The owner's contract: look up the old one, assign the new one, free the old one when no cell
    // holds it any more.
    TVXGridCellDefinition* first = NewDefinition();
    grid->AssignCellDefinition(3, 3, first);
    TVXGridCellDefinition* old = grid->GetCellDefinition(3, 3);
    grid->AssignCellDefinition(3, 3, NewDefinition());
    EXPECT_EQ(old, first);
    EXPECT_EQ(grid->CellDefinitionReferences(old), 0);
}

TEST_F(GridStores, GrowthThatCannotBeHadRaisesAndChangesNothing)
{
    TVXGridCellDefinition* definition = NewDefinition();
    grid->AssignCellDefinition(2, 2, definition);
    // INT_MAX squared is about 4.6 x 10^18 entries, and at 8 bytes each the size no longer fits 64
    // bits. The second request, about 2^53 entries or 2^56 bytes, can be computed but not
    // allocated. So one tries the size arithmetic and the other the failed allocation.
    const struct {
        const char* name;
        int columns, rows;
    } requests[] = {{"beyond addressable memory", INT_MAX, INT_MAX}, {"beyond any machine", INT_MAX, 1 << 22}};
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        EXPECT_THROW(grid->ExtendCellDrawingOptions(request.columns, request.rows), EOutOfMemory);
        EXPECT_THROW(grid->ExtendCellDataArray(request.columns, request.rows), EOutOfMemory);
        EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 24);
        EXPECT_EQ(grid->GetCellDefinition(2, 2), definition);
    }
    // A negative or smaller number keeps that direction as it is: the columns stay 5, the rows
    // become 6, and 30 entries less one held give 29.
    grid->ExtendCellDrawingOptions(-5, 6);
    EXPECT_EQ(grid->CellDefinitionReferences(nullptr), 29) << "only the larger direction grows";
}

TEST_F(GridStores, ReferenceCountsAgreeWithTheStoreThroughAnyMix)
{
    // Many definitions, assigned, replaced, cleared and unlinked in a fixed pseudo-random order;
    // after each step the counts must agree with a count taken cell by cell.
    grid->SetColCount(40);
    grid->SetRowCount(30);
    // The store is brought to all 1200 cells first. Cells beyond it would read as null without
    // being counted as null entries, and the comparison for null would fail.
    grid->ExtendCellDrawingOptions(40, 30);
    std::vector<TVXGridCellDefinition*> pool;
    for (int index = 0; index < 200; ++index)
        pool.push_back(NewDefinition());
    // The generator's sequence is fixed by the standard, so a failing step number can be
    // reproduced on another machine.
    std::mt19937 random(20261215);
    auto countInStore = [&](const TVXGridCellDefinition* definition) {
        int count = 0;
        for (int row = 0; row < grid->RowCount(); ++row) {
            for (int col = 0; col < grid->ColCount(); ++col)
                count += grid->GetCellDefinition(col, row) == definition ? 1 : 0;
        }
        return count;
    };
    for (int step = 0; step < 3000; ++step) {
        const int col = static_cast<int>(random() % 40);
        const int row = static_cast<int>(random() % 30);
        TVXGridCellDefinition* definition = pool[random() % pool.size()];
        switch (random() % 8) {
        case 0:
            grid->UnlinkCellDefinition(definition);
            break;
        case 1:
            grid->AssignCellDefinition(col, row, nullptr);
            break;
        default:
            grid->AssignCellDefinition(col, row, definition);
            break;
        }
        if (step % 100 == 0) {
            for (const TVXGridCellDefinition* checked : pool)
                ASSERT_EQ(grid->CellDefinitionReferences(checked), countInStore(checked)) << "step " << step;
            ASSERT_EQ(grid->CellDefinitionReferences(nullptr), countInStore(nullptr));
        }
    }
}

// Moves of columns and rows take each cell's text, definition and data along, in stores that hold
// part of the moved range or all of it, and the counts and the places the grid knows follow: an
// unlink after the moves clears exactly the cells a model says hold the definition.
TEST_F(GridStores, MovedCellsKeepTheirLooksAndDataWithExactCounts)
{
    constexpr int kCols = 12;
    constexpr int kRows = 10;
    grid->SetColCount(kCols);
    grid->SetRowCount(kRows);
    std::vector<TVXGridCellDefinition*> pool;
    for (int index = 0; index < 30; ++index)
        pool.push_back(NewDefinition());
    // Only the addresses of these numbers matter. The vector keeps its size, so they stay valid
    // and tell the cells apart.
    std::vector<int> data(kCols * kRows);
    struct Cell {
        TVXGridCellDefinition* definition = nullptr;
        void* data = nullptr;
        std::string text;
    };
    // Cells start in the 5 x 5 stores only, so the first moves reach past them.
    std::vector<std::vector<Cell>> model(kCols, std::vector<Cell>(kRows));
    std::mt19937 random(20261218);
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            Cell& cell = model[col][row];
            cell.definition = random() % 3 == 0 ? nullptr : pool[random() % pool.size()];
            cell.data = &data[static_cast<std::size_t>(col * kRows + row)];
            cell.text = std::to_string(col) + "," + std::to_string(row);
            grid->AssignCellDefinition(col, row, cell.definition);
            grid->SetCellData(col, row, cell.data);
            grid->SetCells(col, row, AnsiString(cell.text));
        }
    }
    // A move takes the entry out and puts it back at its final index. From 2 to 5, the old 3, 4
    // and 5 slip to 2, 3 and 4. Removal comes first, so the largest index then means the end of
    // the list.
    const auto moveInModel = [&](bool columns, int from, int to) {
        if (columns) {
            auto column = model[from];
            model.erase(model.begin() + from);
            model.insert(model.begin() + to, column);
        } else {
            for (auto& column : model) {
                Cell cell = column[from];
                column.erase(column.begin() + from);
                column.insert(column.begin() + to, cell);
            }
        }
    };
    // An ASSERT here leaves only this lambda, so the moves go on after a failure and later checks
    // may report as well.
    const auto check = [&](int step) {
        std::map<const TVXGridCellDefinition*, int> counts;
        for (int col = 0; col < kCols; ++col) {
            for (int row = 0; row < kRows; ++row) {
                const Cell& cell = model[col][row];
                ASSERT_EQ(grid->GetCellDefinition(col, row), cell.definition) << step << " at " << col << "," << row;
                ASSERT_EQ(grid->GetCellData(col, row), cell.data) << step << " at " << col << "," << row;
                ASSERT_EQ(grid->Cells(col, row).str(), cell.text) << step << " at " << col << "," << row;
                if (cell.definition != nullptr)
                    ++counts[cell.definition];
            }
        }
        // Looking up a definition that no cell holds adds a zero to the map, which is the count
        // expected for it.
        for (const TVXGridCellDefinition* definition : pool)
            ASSERT_EQ(grid->CellDefinitionReferences(definition), counts[definition]) << step;
    };
    for (int step = 0; step < 200; ++step) {
        const bool columns = random() % 2 == 0;
        const int count = columns ? kCols : kRows;
        // Gives 1 to count - 1, for example 1 to 11 for the 12 columns, so column 0 and row 0 stay
        // in place. Equal source and target can occur and must change nothing.
        const int from = 1 + static_cast<int>(random() % (count - 1));
        const int to = 1 + static_cast<int>(random() % (count - 1));
        columns ? grid->MoveColumn(from, to) : grid->MoveRow(from, to);
        moveInModel(columns, from, to);
        if (step % 20 == 0) {
            check(step);
            // One definition put in one cell alone, where the grid knows its place, then moved and
            // unlinked: the unlink must find it where it went.
            TVXGridCellDefinition* single = NewDefinition();
            pool.push_back(single);
            const int col = 1 + static_cast<int>(random() % (kCols - 1));
            const int row = 1 + static_cast<int>(random() % (kRows - 1));
            grid->AssignCellDefinition(col, row, single);
            model[col][row].definition = single;
        }
        // Ten steps after the single definition was placed, hence after ten moves. It is cleared
        // from both sides, and the check shows whether the grid found the right cell and no other.
        if (step % 20 == 10) {
            TVXGridCellDefinition* unlinked = pool.back();
            grid->UnlinkCellDefinition(unlinked);
            for (auto& column : model) {
                for (Cell& cell : column) {
                    if (cell.definition == unlinked)
                        cell.definition = nullptr;
                }
            }
            check(step);
        }
    }
    check(200);
}

TEST(GridRegistration, RegistersOnTheViZedoPage)
{
    Vxstringgrid::Register();
    bool found = false;
    for (const TRegisteredComponent& entry : RegisteredComponents()) {
        if (entry.Class->Name == "VEvEvozevUduv") {
            found = true;
            EXPECT_EQ(entry.Page, AnsiString("ViZedo"));
            // Made without an owner, so the test has to free it. The cast proves that the
            // registered class creates this type and not merely something with its name.
            std::unique_ptr<TComponent> made(entry.Class->Create(nullptr));
            EXPECT_NE(dynamic_cast<VEvEvozevUduv*>(made.get()), nullptr);
        }
    }
    EXPECT_TRUE(found);
}

}
