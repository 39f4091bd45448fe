#pragma once
// Skips drawing an object that no camera sees. The object itself stays active, so it keeps
// running and shows again as soon as a camera looks at it; only its renderers switch.

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

namespace Game {

class FustrumCulling : public engine::Behaviour {
public:
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    std::vector<engine::Camera*> cameras_;
};

}  // namespace Game
