#pragma once
// Teaches the resource store to read images (.png, .jpg) as Texture2D and font files (.ttf,
// .otf) as Font.

namespace engine {

class ResourceStore;

void RegisterRenderAssetLoaders(ResourceStore& store);

}  // namespace engine
