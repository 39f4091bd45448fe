/*
 * Connects five file extensions to two loaders, one for images and one for fonts, so both JPEG
 * spellings take the same path.
 */
#include "engine/render/RenderAssets.h"

#include "engine/core/ResourceStore.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine {

void RegisterRenderAssetLoaders(ResourceStore& store) {
    // The declared return type lets both lambdas hand back their result as a base Object pointer.
    auto image = [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return Texture2D::LoadFromFile(file);
    };
    auto font = [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return Font::LoadFromFile(file);
    };
    store.RegisterLoader(".png", image);
    store.RegisterLoader(".jpg", image);
    store.RegisterLoader(".jpeg", image);
    store.RegisterLoader(".ttf", font);
    store.RegisterLoader(".otf", font);
}

}  // namespace engine
