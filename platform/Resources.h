#pragma once

/// @file
/// Data compiled into the program, found by name: window layouts under their form's class name,
/// pictures under the names the layouts give them.

#include "System.h"

#include <optional>
#include <string>

/// The bytes of the named resource, or nothing when the program has none of that name. Names are
/// case-sensitive and hold no path: "TfrmMain", "door".
std::optional<std::string> FindResourceData(const AnsiString& Name);

/// Raised when a named resource is not in the program.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

/// As FindResourceData, but a missing resource raises EResNotFound "Resource NAME not found".
std::string LoadResourceData(const AnsiString& Name);
