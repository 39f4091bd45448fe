#pragma once
// A material: the named texture and colour slots a shader reads ("_MainTex", "_Color" ...).
// Only the slots are modelled. Authored as an asset {"type": "Material", "textures": [{"name":
// "_MainTex", "texture": {"asset": "..."}}], "colors": [{"name": "_Color", "value": ...}]};
// renderers share it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct MaterialTexture {
    std::string name;
    Ref<Texture> texture;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(texture);
    }
};

struct MaterialColor {
    std::string name;
    Color value = Color::white();

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(value);
    }
};

class Material : public ScriptableObject {
public:
    std::vector<MaterialTexture> textures;
    std::vector<MaterialColor> colors;

    void SetTexture(std::string_view name, Texture* texture);
    // None when the slot is empty or unknown.
    Texture* GetTexture(std::string_view name) const;

    // Whether the shader has the colour slot; reading an unknown slot gives clear black.
    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    // The "_Color" slot; white while the material has none.
    Color color() const;
    void color(const Color& value) { SetColor("_Color", value); }
    // The "_MainTex" slot.
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
    // A copy for one renderer, named as the engine names instances.
    std::unique_ptr<Material> Instance() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(textures);
        QV_FIELD(colors);
    }
};

}  // namespace engine
