#pragma once
// A puzzle block that slides in one of four directions by moving its transform each frame
// until it meets something; the framework is off while it slides.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Collider2D;
}

namespace Game {

class MovingBlock : public engine::Behaviour {
public:
    float moveSpeed = 10.0f;
    int collisionMask = 0;  // layer mask
    engine::Vector2 moveDirection{0.0f, 0.0f};
    engine::Ref<engine::Collider2D> blockCollider;
    bool isMoving = false;
    bool wasMoving = false;
    float threshold = 0.01f;
    bool shouldUpdate = true;

    void Start() override;
    void Update() override;

    void MoveUp() { TryMove({0.0f, 1.0f}); }
    void MoveDown() { TryMove({0.0f, -1.0f}); }
    void MoveLeft() { TryMove({-1.0f, 0.0f}); }
    void MoveRight() { TryMove({1.0f, 0.0f}); }
    void StartMovement() { isMoving = true; }
    void StopMovement();
    void EnableUpdates() { shouldUpdate = true; }
    void DisableUpdates() { shouldUpdate = false; }
    void TurnQVBackOn();

    QV_MESSAGES(MovingBlock, QV_MESSAGE(MovingBlock, MoveUp), QV_MESSAGE(MovingBlock, MoveDown),
                QV_MESSAGE(MovingBlock, MoveLeft), QV_MESSAGE(MovingBlock, MoveRight),
                QV_MESSAGE(MovingBlock, StartMovement), QV_MESSAGE(MovingBlock, StopMovement),
                QV_MESSAGE(MovingBlock, EnableUpdates), QV_MESSAGE(MovingBlock, DisableUpdates),
                QV_MESSAGE(MovingBlock, TurnQVBackOn))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(moveSpeed);
        QV_FIELD(collisionMask);
        QV_FIELD(moveDirection);
        QV_FIELD(blockCollider);
        QV_FIELD(isMoving);
        QV_FIELD(wasMoving);
        QV_FIELD(threshold);
        QV_FIELD(shouldUpdate);
    }

private:
    void TryMove(engine::Vector2 direction);
    // Half the block's size along the direction.
    float ExtentAlong(engine::Vector2 direction) const;
};

}  // namespace Game
