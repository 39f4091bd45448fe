#pragma once
// A trigger volume that a hotspot or a draggable can name: the object can then only be used
// while the active player stands inside it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace QV {

class InteractiveBoundary : public engine::Behaviour {
public:
    // The player counts as present whatever its position.
    bool forcePresence = false;
    // The player objects inside; only trigger entries and exits change it.
    std::vector<engine::Ref<engine::GameObject>> playersPresent;

    bool PlayerIsPresent() const;
    void ForcePresence(bool value) { forcePresence = value; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(forcePresence);
    }

private:
    void Enter(engine::GameObject* other);
    void Exit(engine::GameObject* other);
};

}  // namespace QV
