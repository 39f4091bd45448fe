#pragma once
// Registers the root References asset, the eight manager assets and the authored types they
// own, so that their files load by "type". Safe to call more than once.

namespace QV {

void RegisterManagerAssetTypes();

}  // namespace QV
