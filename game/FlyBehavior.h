#pragma once
// The pipe game's ship: a tap lifts it, it noses along its vertical speed, and any collision
// crashes it: the crash music starts and the game ends three seconds later.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace Game {

class FlyBehavior : public engine::Behaviour {
public:
    float _velocity = 1.5f;
    float _rotationSpeed = 10.0f;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Rigidbody2D> _rb;
    bool _isBeingDestroyed = false;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D* collision) override;
    void FlyUp();

    QV_MESSAGES(FlyBehavior, QV_MESSAGE(FlyBehavior, FlyUp))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_velocity);
        QV_FIELD(_rotationSpeed);
        QV_FIELD(_animator);
        QV_FIELD(_rb);
        QV_FIELD(_isBeingDestroyed);
    }

private:
    engine::Routine Crash();
};

}  // namespace Game
