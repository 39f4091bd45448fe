#pragma once
// Sample script: reports the road of a tap: the points a click walks the player along, the
// click marker, the hotspot selected, its interaction starting and the player reaching it.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace qvplay {

class DemoInteractionLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Ref<engine::GameObject> lastMarker_;
    engine::ScopedConnection click_;
    engine::ScopedConnection select_;
    engine::ScopedConnection interact_;
    engine::ScopedConnection reach_;
};

}  // namespace qvplay
