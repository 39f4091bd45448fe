#pragma once
// Moves, rotates and scales its own object over time. Position, rotation and scale are three
// independent timed changes, each eased on the game clock (so they freeze while the time
// scale is 0) and advanced by the component itself every frame. Positions and rotations go
// through the object's rigid body when asked to, so physics sees the move.

#include <optional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "qv/core/MoveMethod.h"
#include "qv/moveables/MoveableData.h"

namespace engine {
class Rigidbody;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace QV {

class Char;
class Marker;

enum class TransformType { Translate = 0, Rotate = 1, Scale = 2, CopyMarker = 3 };
QV_ENUM_TABLE(TransformType, {TransformType::Translate, "Translate"},
              {TransformType::Rotate, "Rotate"}, {TransformType::Scale, "Scale"},
              {TransformType::CopyMarker, "CopyMarker"})

class Moveable : public engine::Behaviour {
public:
    // Apply positions and rotations as physics moves of the object's rigid body.
    bool _moveWithRigidbody = false;
    // Refuse a translate whose path meets an obstacle.
    bool predictCollisions = false;

    // Position channel: running while positionChangeTime is above 0.
    float positionChangeTime = 0.0f;
    float positionStartTime = 0.0f;
    std::optional<engine::AnimationCurve> positionTimeCurve;
    MoveMethod positionMethod = MoveMethod::Linear;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};

    // The space of the last move command, shared by the three channels.
    bool inWorldSpace = false;

    // Rotation channel: Euler angles (degrees) are interpolated in Euler mode, rotations
    // otherwise.
    float rotateChangeTime = 0.0f;
    float rotateStartTime = 0.0f;
    std::optional<engine::AnimationCurve> rotateTimeCurve;
    MoveMethod rotateMethod = MoveMethod::Linear;
    bool doEulerRotation = false;
    engine::Vector3 startEulerRotation{0.0f};
    engine::Vector3 endEulerRotation{0.0f};
    engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion endRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Scale channel, always on the local scale.
    float scaleChangeTime = 0.0f;
    float scaleStartTime = 0.0f;
    std::optional<engine::AnimationCurve> scaleTimeCurve;
    MoveMethod scaleMethod = MoveMethod::Linear;
    engine::Vector3 startScale{1.0f};
    engine::Vector3 endScale{1.0f};

    engine::Ref<Char> character;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Transform* _transform = nullptr;
    // Hits of the 2D path test, kept so that tests of moves reuse one buffer.
    std::vector<engine::RaycastHit2D> raycastHit2Ds;

    Moveable();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Translates to, rotates to (Euler degrees) or scales to newVector; instant when
    // transitionTime is 0 or less. clearExisting stops the other two channels.
    void Move(const engine::Vector3& newVector, MoveMethod moveMethod, bool inWorldSpace,
              float transitionTime, TransformType transformType, bool doEulerRotation,
              const engine::AnimationCurve* timeCurve, bool clearExisting);
    // Moves, rotates and scales together to a marker's pose (the scale always local).
    void Move(Marker* marker, MoveMethod moveMethod, bool inWorldSpace, float transitionTime,
              const engine::AnimationCurve* timeCurve);
    // Stop every channel where it is.
    void StopMoving();
    void Kill();
    // Jump every running channel to its end and stop it.
    void EndMovement();
    bool IsMoving(TransformType transformType) const;
    bool IsMoving() const;
    // The world position a running translate ends at, else zero.
    engine::Vector3 GetTargetPosition();

    // Writes the targets of running changes into a record already holding the current
    // transform; a load then restores each change at its end.
    MoveableData SaveData(MoveableData data) const;
    void LoadData(const MoveableData& data);

    engine::Transform* Transform();
    engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_moveWithRigidbody);
        QV_FIELD(predictCollisions);
    }

private:
    void SetPosition(const engine::Vector3& position);
    void SetLocalPosition(const engine::Vector3& position);
    void SetRotation(const engine::Quaternion& rotation);
    void SetLocalRotation(const engine::Quaternion& rotation);

    void UpdatePosition();
    void UpdateRotation();
    void UpdateScale();
    void EndPosition();
    void EndRotation();
    void EndScale();
    void FaceRotation();

    void MoveInstantly(const engine::Vector3& newVector, TransformType transformType,
                       bool clearExisting);
    void StartTranslate(const engine::Vector3& newVector, MoveMethod moveMethod, float time,
                        const engine::AnimationCurve* timeCurve);
    void StartRotate(const engine::Vector3& newVector, MoveMethod moveMethod, float time,
                     bool doEuler, const engine::AnimationCurve* timeCurve);
    void StartScale(const engine::Vector3& newVector, MoveMethod moveMethod, float time,
                    const engine::AnimationCurve* timeCurve);
    void MoveToMarkerInstantly(Marker* marker);
    // Sets the local scale while the object is at the root, so that it keeps its world pose.
    void SetScaleDetached(const engine::Vector3& scale);

    // A local point in its parent's space as a world point.
    engine::Vector3 ToWorld(const engine::Vector3& localPoint);
    // False, with a warning, when the path to target meets an obstacle.
    bool PathIsClear(const engine::Vector3& target);
    bool PathIsClear3D(const engine::Vector3& origin, const engine::Vector3& target);
    bool PathIsClear2D(const engine::Vector3& origin, const engine::Vector3& target);
    void WarnOfCollision(const engine::Vector3& target, const std::string& obstacle,
                         const std::string& point) const;

    bool characterLookedUp_ = false;
    engine::ScopedConnection turnOffConnection_;
};

}  // namespace QV
