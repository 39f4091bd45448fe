#pragma once
// A material: the named texture slots a shader reads ("_MainTex" ...) and its colour. Authored
// as an asset {"type": "Material", "textures": [{"name": "_MainTex", "texture": {"asset":
// "..."}}], "color": ...}; renderers share it.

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

class Material : public ScriptableObject {
public:
    std::vector<MaterialTexture> textures;
    Color color = Color::white();

    void SetTexture(std::string_view name, Texture* texture);
    // None when the slot is empty or unknown.
    Texture* GetTexture(std::string_view name) const;

    // The "_MainTex" slot.
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(textures);
        QV_FIELD(color);
    }
};

}  // namespace engine
