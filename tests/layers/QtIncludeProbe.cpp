// Compiled as one of the platform's units is: with their include paths and nothing more. It must
// not build.
#include <QWidget>

#include "Controls.h"
