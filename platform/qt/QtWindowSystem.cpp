// Installs the Qt window system as the program's default. The platform's units never name this
// file; every program that links the Qt window system asks the linker for it (see its CMake
// target), since a static library's object that nothing names would be left out.

#include "qt/QtWindowSystem.h"

namespace {

std::unique_ptr<TWindowSystem> NewQtWindowSystem()
{
    return std::make_unique<TQtWindowSystem>();
}

}

// The symbol the linker is told to keep, and with it this object and its registration.
extern "C" const bool VxQtWindowSystemSource = (SetDefaultWindowSystem(&NewQtWindowSystem), true);
