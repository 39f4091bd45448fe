#pragma once
// How a renderer draws: its main texture and colour. Authored as an asset
// {"type": "Material", "mainTexture": {"asset": "..."}, "color": ...}; renderers share it.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public ScriptableObject {
public:
    Ref<Texture> mainTexture;
    Color color = Color::white();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(mainTexture);
        QV_FIELD(color);
    }
};

}  // namespace engine
