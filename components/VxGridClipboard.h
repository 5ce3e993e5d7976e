#pragma once

/// @file
/// The forms a block of grid cells takes on the clipboard, apart from the clipboard itself:
/// tab-separated text, an HTML table that keeps each cell's look, and the reading of pasted
/// tab-separated text back into the fields that can land.

#include "VxStringGridCellDefinition.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vxgridclipboard {

/// One copied cell: its text and the definition it is painted with, never null (a cell without
/// one is painted with a fresh default definition, so that is what it is copied with).
struct TCopiedCell {
    AnsiString Text;
    const TVXGridCellDefinition* Definition;
};
using TCopiedRows = std::vector<std::vector<TCopiedCell>>;

/// Fields separated by tabs and rows by "\n", with nothing after the last row. A text holding a
/// tab or a line break, or starting with a double quote, is put in double quotes with its own
/// quotes doubled, as spreadsheets write such a field, so that reading it back keeps it whole.
AnsiString TabSeparatedText(const TCopiedRows& rows);

/// "<table>", one "<tr>" line per row, "</table>"; each "<td>" has the cell's HTML-escaped text and
/// a style attribute with the look the cell is painted with in the default draw state.
AnsiString HtmlTable(const TCopiedRows& rows);

/// Receives a field of pasted text: its row and column counted from the first of the text, and its
/// text, which lasts only for the call.
using TFieldSink = std::function<void(int row, int col, std::string_view text)>;

/// Reads tab-separated text whose lines end in "\n" or "\r\n" and hands `land` each field within
/// its first `rows` rows and `columns` columns, row by row; a line break at the very end adds no row,
/// and empty text has none. A field in double quotes, closed before its tab or line end, is read
/// as TabSeparatedText writes it; any other field is taken as it stands.
///
/// Only what can land is kept, so a paste's memory follows the grid, not the clipboard: the fields
/// past the last column are passed over (their quotes still matched to find where the row ends),
/// and reading stops after the last row. Time is at most linear in the text's length.
void ReadTabSeparated(std::string_view text, int rows, int columns, const TFieldSink& land);

}
