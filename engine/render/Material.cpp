#include "engine/render/Material.h"

namespace engine {

void Material::SetTexture(std::string_view name, Texture* texture) {
    for (auto& slot : textures) {
        if (slot.name == name) {
            slot.texture = texture;
            return;
        }
    }
    textures.push_back({std::string(name), Ref<Texture>(texture)});
}

Texture* Material::GetTexture(std::string_view name) const {
    for (const auto& slot : textures) {
        if (slot.name == name) return slot.texture.get();
    }
    return nullptr;
}

}  // namespace engine
