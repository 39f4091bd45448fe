#pragma once
// Registers the designer hook kinds and the scene's hook runner under their class names, so
// that settings and scenes build hooks by their "type".

namespace QV {

// Safe to call more than once.
void RegisterEventhooksTypes();

}  // namespace QV
