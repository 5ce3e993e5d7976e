#pragma once

// The guard that the program's start-up runs under.

#include <functional>

// Runs Steps. An Exception that escapes them is shown in the application's error message box; any
// other thrown object is shown as an Exception with an empty message. The program's result: 0,
// whatever happened.
int RunGuarded(const std::function<void()>& Steps);
