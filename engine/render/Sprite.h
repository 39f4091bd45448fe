#pragma once
// A picture cut from a texture: its area in pixels, its pivot (0..1 of the area) and how many
// pixels make one world unit. Characters compare sprites by name.

#include "engine/core/ScriptableObject.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {

class Sprite : public ScriptableObject {
public:
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(rect);
        QV_FIELD(pivot);
        QV_FIELD(pixelsPerUnit);
    }
};

}  // namespace engine
