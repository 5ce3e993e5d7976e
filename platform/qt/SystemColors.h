#pragma once

namespace Qtbridge {

// From now on system colours come from the application's palette, following it when it changes.
void UsePaletteForSystemColors();

}
