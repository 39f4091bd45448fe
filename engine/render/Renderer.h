#pragma once
// The base of everything drawn in the world: its switch, its material and where it sorts among
// the others. Data only here; the drawing backends read it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Ref<Material> sharedMaterial;

    // The material it draws with (shared with the other renderers that name it), or null.
    Material* material() const { return sharedMaterial.get(); }
    // The world box around what it draws; a point at its position when it draws nothing.
    virtual Bounds bounds() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(sortingLayerName);
        QV_FIELD(sortingOrder);
        QV_FIELD(sharedMaterial);
    }
};

}  // namespace engine
