#pragma once

/// @file
/// Gives a window its layout from a form file, and writes a layout back from the components.

#include "FormText.h"
#include "Published.h"

/// Reads Layout into Root: sets Root's properties, makes each component the layout lists (owned by
/// Root, its parent the control it is nested in, given its parent before its properties), binds
/// Root's fields and handlers by name, resolves references between components and puts every
/// control in its tab order. Raises EReadError "Line N: ..." for a layout that does not fit the
/// classes: an unknown class or property, a value of the wrong kind, a handler that is missing.
void ReadComponentTree(TComponent* Root, const TFormObject& Layout);

/// Reads the layout compiled into the program under the name of Instance's class ("TfrmMain").
/// False, with nothing done, when the program has none.
bool InitInheritedComponent(TComponent* Instance);

/// Root and what it owns as a layout: each component with the properties whose values differ from
/// their declared defaults, controls nested in their parents.
TFormObject WriteComponentTree(const TComponent* Root);

/// The class the reader and writer use for an instance: its own when registered, else the nearest
/// registered class of the platform that it derives from.
const TPublishedClass& PublishedClassOf(const TComponent& Instance);
