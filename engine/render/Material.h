#pragma once
// A material: the named texture slots a shader reads ("_MainTex" ...). Only the slots are
// modelled.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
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

    void SetTexture(std::string_view name, Texture* texture);
    // None when the slot is empty or unknown.
    Texture* GetTexture(std::string_view name) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(textures);
    }
};

}  // namespace engine
