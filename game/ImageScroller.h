#pragma once
// Scrolls a raw image's texture rectangle at a steady speed on real time; its size stays.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
}

namespace Game {

class ImageScroller : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> img;
    float x = 0.0f;
    float y = 0.0f;

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(img);
        QV_FIELD(x);
        QV_FIELD(y);
    }
};

}  // namespace Game
