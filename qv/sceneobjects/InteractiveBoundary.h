#pragma once
// A volume that limits a hotspot to the moments the active player stands inside it.

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace QV {

class InteractiveBoundary : public engine::Behaviour {
public:
    // True while the active player stands inside the volume.
    bool PlayerIsPresent() const { return playerIsPresent_; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    void Touch(const engine::Component* other, bool present);
    bool playerIsPresent_ = false;
};

}  // namespace QV
