#pragma once
// Registers the action kinds of the library under their class names, through the catalogue.

namespace QV {

// Safe to call more than once.
void RegisterActionsTypes();

}  // namespace QV
