#pragma once
// Registers the component classes of this folder under their framework names, so that scene
// files and saves can name them.

namespace QV {

// Safe to call more than once.
void RegisterMoveablesTypes();

}  // namespace QV
