#pragma once

/// @file
/// Hands the family's classes to the form reader, so that a program that builds its windows from
/// layouts alone finds TVxPanel and VEvEvozevUduv there without naming them in its code.

namespace Vxcomponentclasses {

/// Registers every class of the family for layouts. The form reader calls it before its first
/// lookup; a program need not.
void RegisterPublished();

}
