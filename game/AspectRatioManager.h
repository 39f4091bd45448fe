#pragma once
// Fits the first scene of a launch to odd screens: tablets get a larger view; tall phones
// keep their shape.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Game {

class AspectRatioManager : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCamera;
    static bool hasAdjusted;

    void Start() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(mainCamera);
    }
};

}  // namespace Game
