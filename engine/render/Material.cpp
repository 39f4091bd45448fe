#include "engine/render/Material.h"

namespace engine {

void Material::SetTexture(std::string_view name, Object* texture) {
    for (auto& slot : textures) {
        if (slot.name == name) {
            slot.texture = texture;
            return;
        }
    }
    textures.push_back({std::string(name), Ref<Object>(texture)});
}

Object* Material::GetTexture(std::string_view name) const {
    for (const auto& slot : textures) {
        if (slot.name == name) return slot.texture.get();
    }
    return nullptr;
}

}  // namespace engine
