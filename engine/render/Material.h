#pragma once
// A material: the named texture slots a shader reads ("_MainTex" ...). Only the slots are
// modelled; a texture is any loaded image asset.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

struct MaterialTexture {
    std::string name;
    Ref<Object> texture;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(texture);
    }
};

class Material : public ScriptableObject {
public:
    std::vector<MaterialTexture> textures;

    void SetTexture(std::string_view name, Object* texture);
    // None when the slot is empty or unknown.
    Object* GetTexture(std::string_view name) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(textures);
    }
};

}  // namespace engine
