#pragma once
// A picture cut from a texture: a pixel rectangle of it, a pivot (a fraction of that
// rectangle, (0.5, 0.5) is its centre), a size in world units through pixelsPerUnit, and
// nine-slice borders (left, bottom, right, top, in pixels). Authored as an asset
// {"type": "Sprite", "texture": {"asset": "..."}, "rect": ..., ...} or made with Create.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Object {
public:
    Ref<Texture2D> texture;
    // Pixels of the texture, origin bottom left; an empty rectangle means the whole texture.
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border{0, 0, 0, 0};

    // Null (with a warning) without a texture or for a rectangle outside it.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f,
                                          const Vector4& border = {0, 0, 0, 0});

    // The rectangle in use: rect, or the whole texture when rect is empty.
    Rect textureRect() const;
    // textureRect as texture coordinates (0..1).
    Rect uvRect() const;
    // The pivot in pixels from the rectangle's bottom left.
    Vector2 pivotPixels() const;
    // Size in world units and the local bounds around the pivot (min corner, size).
    Vector2 worldSize() const;
    Rect localBounds() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(texture);
        QV_FIELD(rect);
        QV_FIELD(pivot);
        QV_FIELD(pixelsPerUnit);
        QV_FIELD(border);
    }
};

}  // namespace engine
