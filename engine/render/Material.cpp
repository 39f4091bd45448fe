/*
 * Finds texture and colour slots by scanning for an exact name, the first match winning when an
 * asset repeats one; setters overwrite that match or append a slot.
 */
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

// Looks at colour slots only, so a name held just as a texture slot gives false.
bool Material::HasProperty(std::string_view name) const {
    for (const auto& slot : colors) {
        if (slot.name == name) return true;
    }
    return false;
}

Color Material::GetColor(std::string_view name) const {
    for (const auto& slot : colors) {
        if (slot.name == name) return slot.value;
    }
    return Color::clear();
}

void Material::SetColor(std::string_view name, const Color& value) {
    for (auto& slot : colors) {
        if (slot.name == name) {
            slot.value = value;
            return;
        }
    }
    colors.push_back({std::string(name), value});
}

Color Material::color() const {
    // Checks first because GetColor alone would give clear, not white, for a missing slot.
    return HasProperty("_Color") ? GetColor("_Color") : Color::white();
}

std::unique_ptr<Material> Material::Instance() const {
    auto copy = std::make_unique<Material>();
    copy->name = name + " (Instance)";
    // The lists are copied, so setting a slot on the instance leaves this material's slots
    // unchanged.
    copy->textures = textures;
    copy->colors = colors;
    return copy;
}

}  // namespace engine
