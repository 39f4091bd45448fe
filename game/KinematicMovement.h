#pragma once
// A round puzzle piece that slides in one of four directions through its rigid body until a
// wall stops it; the framework is off while it slides.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace Game {

class KinematicMovement : public engine::Behaviour {
public:
    float moveSpeed = 5.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::CircleCollider2D> circleCollider;
    int stopperLayer = 0;  // layer mask of the walls
    engine::Vector2 moveDirection{0.0f, 0.0f};

    void Start() override;
    void FixedUpdate() override;

    void MoveUp() { Move({0.0f, 1.0f}); }
    void MoveDown() { Move({0.0f, -1.0f}); }
    void MoveLeft() { Move({-1.0f, 0.0f}); }
    void MoveRight() { Move({1.0f, 0.0f}); }
    // Halts the piece; a sliding piece gives the framework back.
    void StopMovement();

    QV_MESSAGES(KinematicMovement, QV_MESSAGE(KinematicMovement, MoveUp),
                QV_MESSAGE(KinematicMovement, MoveDown), QV_MESSAGE(KinematicMovement, MoveLeft),
                QV_MESSAGE(KinematicMovement, MoveRight),
                QV_MESSAGE(KinematicMovement, StopMovement))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(moveSpeed);
        QV_FIELD(rb);
        QV_FIELD(circleCollider);
        QV_FIELD(stopperLayer);
        QV_FIELD(moveDirection);
    }

private:
    void Move(engine::Vector2 direction);
    bool HasObstacle(engine::Vector2 direction) const;
};

}  // namespace Game
