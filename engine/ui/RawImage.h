#pragma once
// Draws any texture (a render texture too) over its rectangle, through a texture-coordinate
// rectangle that can scroll or repeat it.

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void Draw(UIDrawContext& context) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Graphic);
        QV_FIELD(texture);
        QV_FIELD(uvRect);
    }
};

}  // namespace engine
