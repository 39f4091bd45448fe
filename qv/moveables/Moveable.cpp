/*
 * Moves, turns and scales an object on three channels, each with a start, an end, a method and a
 * start time. A change time above zero is what marks a channel as running. The Move commands check
 * the path, still the physics body, and then fill channels or jump to the target; Update blends
 * the running channels and writes the exact end value when one is due. All channels share
 * inWorldSpace, so a new command also decides the space in which channels still running are
 * applied. Saving stores the ends, not the present pose.
 */
#include "qv/moveables/Moveable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Ray.h"
#include "engine/math/VectorMath.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ColliderRegistry.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/characters/Marker.h"
#include "qv/core/EventManager.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {
namespace {

// Below this squared distance two vectors count as the same target.
constexpr float kSameVector = 9.99999944e-11f;
// Above this dot product two rotations count as the same target.
constexpr float kSameRotation = 0.999999f;
constexpr int kHitBufferSize = 5;

std::string Decimals(float value) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal mark is always a point: 1.5 becomes "1.50".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

std::string VectorText(const engine::Vector3& v) {
    return "(" + Decimals(v.x) + ", " + Decimals(v.y) + ", " + Decimals(v.z) + ")";
}

std::string VectorText(const engine::Vector2& v) {
    return "(" + Decimals(v.x) + ", " + Decimals(v.y) + ")";
}

std::string ColliderText(const engine::Component& collider) {
    const engine::GameObject* owner = collider.gameObject();
    // typeid is applied to the referenced object, so the name can be that of the actual collider
    // class rather than of Component.
    return (owner ? owner->name : std::string()) + " (" +
           engine::TypeRegistry::NameOf(typeid(collider)) + ")";
}

bool SameVector(const engine::Vector3& a, const engine::Vector3& b) {
    // Comparing squares saves a square root; the limit equals a distance of about 0.00001.
    return engine::VectorMath::SqrMagnitude(a - b) < kSameVector;
}

// Spherical interpolation of two vectors: the direction turns on the arc between them while
// the length changes linearly.
engine::Vector3 Slerp(const engine::Vector3& from, const engine::Vector3& to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // The length is blended apart from the direction: from 2 to 4, halfway gives 3.
    const float length = fromLength + (toLength - fromLength) * t;
    // A zero vector has no direction to turn and would mean dividing by zero, so the blend is
    // linear.
    if (fromLength <= 0.0f || toLength <= 0.0f) return QuelGame::Lerp(from, to, t);
    const engine::Vector3 a = from / fromLength;
    const engine::Vector3 b = to / toLength;
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // For nearly equal directions the division by the sine below would be unstable, and a straight
    // blend differs hardly at all.
    if (angle < 1e-5f) return QuelGame::Lerp(from, to, t);
    const float sine = std::sin(angle);
    if (sine < 1e-5f) {
        // Opposite directions: any arc will do, so turn about an axis square to them.
        engine::Vector3 axis = glm::cross(a, engine::Vector3(0, 1, 0));
        // If the vector lies along Y the first cross product vanishes, so X is used to find the
        // axis.
        if (engine::VectorMath::SqrMagnitude(axis) < 1e-6f) {
            axis = glm::cross(a, engine::Vector3(1, 0, 0));
        }
        const engine::Quaternion turn = engine::QuaternionMath::AngleAxis(
            glm::degrees(angle) * t, engine::VectorMath::Normalized(axis));
        return (turn * a) * length;
    }
    // The two sine weights keep the result at unit length and turn it at an even rate, which a
    // linear blend would not.
    const engine::Vector3 direction =
        (a * std::sin((1.0f - t) * angle) + b * std::sin(t * angle)) / sine;
    return direction * length;
}

engine::Vector3 Blend(const engine::Vector3& from, const engine::Vector3& to, float t,
                      MoveMethod method) {
    // A curved position swings about the origin of its space, not about a point between the ends:
    // from (2, 0, 0) to (0, 0, 2), halfway is about (1.41, 0, 1.41), where the linear blend gives
    // (1, 0, 1).
    return method == MoveMethod::Curved ? Slerp(from, to, t) : QuelGame::Lerp(from, to, t);
}

engine::Quaternion Blend(const engine::Quaternion& from, const engine::Quaternion& to, float t,
                         MoveMethod method) {
    return method == MoveMethod::Curved ? engine::QuaternionMath::SlerpUnclamped(from, to, t)
                                        : QuelGame::Lerp(from, to, t);
}

float Progress(float startTime, float changeTime, MoveMethod method,
               const std::optional<engine::AnimationCurve>& curve) {
    // The pointer refers to the curve inside the optional and is meant only for the length of this
    // call.
    return QuelGame::Interpolate(startTime, changeTime, method, curve ? &*curve : nullptr);
}

bool IsDue(float startTime, float changeTime) {
    // The end moment itself counts as due: a change of 2 seconds started at 10 ends in the first
    // frame at or after 12.
    return engine::Time::time() >= startTime + changeTime;
}

// A curve is kept only for the method that reads it.
std::optional<engine::AnimationCurve> KeptCurve(MoveMethod method,
                                                const engine::AnimationCurve* curve) {
    // The curve is copied, so the caller's object need not outlive the command.
    if (method != MoveMethod::CustomCurve || !curve) return std::nullopt;
    return *curve;
}

}  // namespace

Moveable::Moveable() {
    // Room for the 2D hits is reserved once, as every path check reuses this list.
    raycastHit2Ds.reserve(kHitBufferSize);
}

void Moveable::Awake() {
    // The bodies are looked up here only; one added to the object later is not picked up.
    _rigidbody = GetComponent<engine::Rigidbody>();
    _rigidbody2D = GetComponent<engine::Rigidbody2D>();
}

void Moveable::OnEnable() {
    // The handler captures this, so OnDisable has to disconnect it. While disabled, the object
    // does not react to the event.
    turnOffConnection_ = EventManager::OnManuallyTurnQVOff.Subscribe([this] { StopMoving(); });
}

void Moveable::OnDisable() {
    turnOffConnection_.Disconnect();
}

engine::Transform* Moveable::Transform() {
    // Filled on first use, so a command issued before Awake works too.
    if (!_transform) _transform = transform();
    return _transform;
}

// ---- Every frame ----

void Moveable::Update() {
    UpdatePosition();
    UpdateRotation();
    UpdateScale();
}

void Moveable::UpdatePosition() {
    if (positionChangeTime <= 0.0f) return;
    // Testing this before blending makes the last write the end value itself, even if a custom
    // curve does not finish at 1.
    if (IsDue(positionStartTime, positionChangeTime)) {
        EndPosition();
        return;
    }
    const float t =
        Progress(positionStartTime, positionChangeTime, positionMethod, positionTimeCurve);
    const engine::Vector3 position = Blend(startPosition, endPosition, t, positionMethod);
    if (inWorldSpace) {
        SetPosition(position);
    } else {
        SetLocalPosition(position);
    }
}

void Moveable::UpdateRotation() {
    if (rotateChangeTime <= 0.0f) return;
    if (IsDue(rotateStartTime, rotateChangeTime)) {
        EndRotation();
        // The character is told of its new facing only when the rotation completes, not on each
        // step.
        FaceRotation();
        return;
    }
    const float t = Progress(rotateStartTime, rotateChangeTime, rotateMethod, rotateTimeCurve);
    // Euler angles are blended as plain numbers, so going from 0 to 720 makes two full turns,
    // which a blend between two quaternions cannot express. They are written to the Transform
    // directly, even when a body is used for moving.
    if (doEulerRotation) {
        const engine::Vector3 angles = Blend(startEulerRotation, endEulerRotation, t, rotateMethod);
        if (inWorldSpace) {
            Transform()->eulerAngles(angles);
        } else {
            Transform()->localEulerAngles(angles);
        }
        return;
    }
    const engine::Quaternion rotation = Blend(startRotation, endRotation, t, rotateMethod);
    if (inWorldSpace) {
        SetRotation(rotation);
    } else {
        SetLocalRotation(rotation);
    }
}

void Moveable::UpdateScale() {
    if (scaleChangeTime <= 0.0f) return;
    if (IsDue(scaleStartTime, scaleChangeTime)) {
        EndScale();
        return;
    }
    const float t = Progress(scaleStartTime, scaleChangeTime, scaleMethod, scaleTimeCurve);
    // A scale over time is applied as local scale, whatever inWorldSpace says.
    Transform()->localScale(Blend(startScale, endScale, t, scaleMethod));
}

void Moveable::EndPosition() {
    if (inWorldSpace) {
        SetPosition(endPosition);
    } else {
        SetLocalPosition(endPosition);
    }
    // Zero marks the channel as idle; without it the end value would be written again every frame.
    positionChangeTime = 0.0f;
}

void Moveable::EndRotation() {
    // The end is written in the form the channel was started with, because doEulerRotation tells
    // which of the two the blend was using.
    if (doEulerRotation) {
        if (inWorldSpace) {
            Transform()->eulerAngles(endEulerRotation);
        } else {
            Transform()->localEulerAngles(endEulerRotation);
        }
    } else if (inWorldSpace) {
        SetRotation(endRotation);
    } else {
        SetLocalRotation(endRotation);
    }
    rotateChangeTime = 0.0f;
}

void Moveable::EndScale() {
    Transform()->localScale(endScale);
    scaleChangeTime = 0.0f;
}

// A character turned by a rotation faces its new forward at once rather than turning back.
void Moveable::FaceRotation() {
    // The flag also remembers a search that found nothing, so objects that are not characters are
    // searched once.
    if (!characterLookedUp_) {
        character = GetComponent<Char>();
        characterLookedUp_ = true;
    }
    if (Char* c = character.get()) {
        // The world rotation is applied to +Z: a quarter turn about Y gives +X.
        c->SetLookDirection(Transform()->rotation() * engine::Vector3(0, 0, 1), true);
        c->StopTurning();
    }
}

// ---- Applying values ----

engine::Vector3 Moveable::ToWorld(const engine::Vector3& localPoint) {
    engine::Transform* parent = Transform()->parent();
    // Without a parent, local and world space are the same.
    return parent ? parent->TransformPoint(localPoint) : localPoint;
}

void Moveable::SetPosition(const engine::Vector3& position) {
    // The 3D body is tried first, then the 2D one; an object with neither falls through to its
    // Transform.
    if (_moveWithRigidbody) {
        if (engine::Rigidbody* body = _rigidbody.get()) {
            body->MovePosition(position);
            return;
        }
        if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
            // A 2D body takes x and y only, so the target's depth is not applied on this path.
            body->MovePosition(engine::Vector2(position.x, position.y));
            return;
        }
    }
    Transform()->position(position);
}

void Moveable::SetLocalPosition(const engine::Vector3& position) {
    if (_moveWithRigidbody) {
        // A body moves in world space: the local point is placed through the parent.
        const engine::Vector3 world = ToWorld(position);
        if (engine::Rigidbody* body = _rigidbody.get()) {
            body->MovePosition(world);
            return;
        }
        if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
            body->MovePosition(engine::Vector2(world.x, world.y));
            return;
        }
    }
    Transform()->localPosition(position);
}

void Moveable::SetRotation(const engine::Quaternion& rotation) {
    // There is no 2D branch here: an object with only a 2D body is turned through its Transform.
    if (_moveWithRigidbody) {
        if (engine::Rigidbody* body = _rigidbody.get()) {
            body->MoveRotation(rotation);
            return;
        }
    }
    Transform()->rotation(rotation);
}

void Moveable::SetLocalRotation(const engine::Quaternion& rotation) {
    if (_moveWithRigidbody) {
        if (engine::Rigidbody* body = _rigidbody.get()) {
            engine::Transform* parent = Transform()->parent();
            // The parent's rotation has to stand on the left, since quaternion products depend on
            // order.
            body->MoveRotation(parent ? parent->rotation() * rotation : rotation);
            return;
        }
    }
    Transform()->localRotation(rotation);
}

// ---- Commands ----

void Moveable::Move(const engine::Vector3& newVector, MoveMethod moveMethod, bool worldSpace,
                    float transitionTime, TransformType transformType, bool doEuler,
                    const engine::AnimationCurve* timeCurve, bool clearExisting) {
    // The check comes before any field changes, so a refused command leaves the running channels
    // as they were.
    if (transformType == TransformType::Translate && predictCollisions) {
        // The target is in the space of this command.
        if (!PathIsClear(worldSpace ? newVector : ToWorld(newVector))) return;
    }
    // A body driven by physics could still carry speed from before, which would pull against the
    // commanded move.
    if (engine::Rigidbody* body = _rigidbody.get(); body && !body->isKinematic) {
        body->velocity(engine::Vector3(0.0f));
        body->angularVelocity(engine::Vector3(0.0f));
    }
    // This must be set before the Start methods and MoveInstantly, which read it to choose the
    // space.
    inWorldSpace = worldSpace;
    if (transitionTime <= 0.0f) {
        MoveInstantly(newVector, transformType, clearExisting);
        return;
    }
    switch (transformType) {
        case TransformType::Translate:
            StartTranslate(newVector, moveMethod, transitionTime, timeCurve);
            // StartTranslate leaves the time at zero when the object is already there; the break
            // then leads to the instant move below.
            if (positionChangeTime <= 0.0f) break;
            // The other channels are stopped only once this one has really started; on the instant
            // path MoveInstantly does the clearing.
            if (clearExisting) {
                rotateChangeTime = 0.0f;
                scaleChangeTime = 0.0f;
            }
            return;
        case TransformType::Scale:
            StartScale(newVector, moveMethod, transitionTime, timeCurve);
            if (scaleChangeTime <= 0.0f) break;
            if (clearExisting) {
                positionChangeTime = 0.0f;
                rotateChangeTime = 0.0f;
            }
            return;
        case TransformType::Rotate:
            StartRotate(newVector, moveMethod, transitionTime, doEuler, timeCurve);
            if (rotateChangeTime <= 0.0f) break;
            if (clearExisting) {
                positionChangeTime = 0.0f;
                scaleChangeTime = 0.0f;
            }
            return;
        case TransformType::CopyMarker:
            // A single vector cannot describe a marker, so no channel starts; the overload taking
            // a Marker does that work.
            return;
    }
    // Already at the target: the move is made at once.
    MoveInstantly(newVector, transformType, clearExisting);
}

void Moveable::StartTranslate(const engine::Vector3& newVector, MoveMethod moveMethod, float time,
                              const engine::AnimationCurve* timeCurve) {
    // The start is read in the same space as the target, or the comparison and the blend would mix
    // two spaces.
    const engine::Vector3 start =
        inWorldSpace ? Transform()->position() : Transform()->localPosition();
    if (SameVector(start, newVector)) {
        positionChangeTime = 0.0f;
        return;
    }
    // Starting from the present place lets a new command take over a running one without a jump.
    startPosition = start;
    endPosition = newVector;
    positionMethod = moveMethod;
    positionChangeTime = time;
    positionStartTime = engine::Time::time();
    positionTimeCurve = KeptCurve(moveMethod, timeCurve);
}

void Moveable::StartScale(const engine::Vector3& newVector, MoveMethod moveMethod, float time,
                          const engine::AnimationCurve* timeCurve) {
    // The warning does not end the command: the given value is then used as a local scale.
    if (inWorldSpace) {
        QVDebug::LogWarning(
            "Cannot change the world-space scale value of " + gameObject()->name + " over time.",
            gameObject());
    }
    const engine::Vector3 start = Transform()->localScale();
    if (SameVector(start, newVector)) {
        scaleChangeTime = 0.0f;
        return;
    }
    startScale = start;
    endScale = newVector;
    scaleMethod = moveMethod;
    scaleChangeTime = time;
    scaleStartTime = engine::Time::time();
    scaleTimeCurve = KeptCurve(moveMethod, timeCurve);
}

void Moveable::StartRotate(const engine::Vector3& newVector, MoveMethod moveMethod, float time,
                           bool doEuler, const engine::AnimationCurve* timeCurve) {
    engine::Transform* t = Transform();
    // Both forms of the present rotation are taken, as the comparison and the later blend use one
    // or the other depending on doEuler.
    const engine::Vector3 startAngles = inWorldSpace ? t->eulerAngles() : t->localEulerAngles();
    const engine::Quaternion start = inWorldSpace ? t->rotation() : t->localRotation();
    const engine::Quaternion end = engine::QuaternionFromEuler(newVector);
    // Angles are compared as numbers, so 0 and 360 differ and give a full turn. The dot product is
    // the cosine of half the angle between the rotations, so its limit is about 0.16 degrees.
    const bool same = doEuler ? SameVector(startAngles, newVector)
                              : engine::QuaternionMath::Dot(start, end) > kSameRotation;
    if (same) {
        rotateChangeTime = 0.0f;
        return;
    }
    startEulerRotation = startAngles;
    startRotation = start;
    endRotation = end;
    endEulerRotation = newVector;
    doEulerRotation = doEuler;
    rotateMethod = moveMethod;
    rotateChangeTime = time;
    rotateStartTime = engine::Time::time();
    rotateTimeCurve = KeptCurve(moveMethod, timeCurve);
}

void Moveable::MoveInstantly(const engine::Vector3& newVector, TransformType transformType,
                             bool clearExisting) {
    // With clearExisting off, only the channel being set is stopped, further down; the others run
    // on.
    if (clearExisting) StopMoving();
    switch (transformType) {
        case TransformType::Translate:
            if (inWorldSpace) {
                SetPosition(newVector);
            } else {
                SetLocalPosition(newVector);
            }
            // A translation still under way would overwrite the new position in the next Update,
            // so it is ended even when nothing else is cleared.
            positionChangeTime = 0.0f;
            break;
        case TransformType::Scale:
            if (inWorldSpace) {
                SetScaleDetached(newVector);
            } else {
                Transform()->localScale(newVector);
            }
            scaleChangeTime = 0.0f;
            break;
        case TransformType::Rotate:
            if (inWorldSpace) {
                Transform()->eulerAngles(newVector);
            } else {
                Transform()->localEulerAngles(newVector);
            }
            rotateChangeTime = 0.0f;
            break;
        case TransformType::CopyMarker:
            break;
    }
}

void Moveable::Move(Marker* marker, MoveMethod moveMethod, bool worldSpace, float transitionTime,
                    const engine::AnimationCurve* timeCurve) {
    // A null marker makes the command do nothing, and running channels go on.
    if (!marker) return;
    const engine::Transform* m = marker->transform();
    if (predictCollisions) {
        // The target is in the space of this command.
        if (!PathIsClear(worldSpace ? marker->Position() : ToWorld(m->localPosition()))) return;
    }
    if (engine::Rigidbody* body = _rigidbody.get(); body && !body->isKinematic) {
        body->velocity(engine::Vector3(0.0f));
        body->angularVelocity(engine::Vector3(0.0f));
    }
    inWorldSpace = worldSpace;
    if (transitionTime <= 0.0f) {
        MoveToMarkerInstantly(marker);
        return;
    }
    engine::Transform* t = Transform();
    // All four values are read in the command's space. The marker's pose is taken once, so moving
    // the marker later does not change the target.
    const engine::Vector3 fromPosition = worldSpace ? t->position() : t->localPosition();
    const engine::Quaternion fromRotation = worldSpace ? t->rotation() : t->localRotation();
    const engine::Vector3 toPosition = worldSpace ? marker->Position() : m->localPosition();
    const engine::Quaternion toRotation = worldSpace ? marker->Rotation() : m->localRotation();
    // The jump is taken only if position, rotation and scale all match; if one differs, all three
    // channels run.
    if (SameVector(fromPosition, toPosition) &&
        engine::QuaternionMath::Dot(fromRotation, toRotation) > kSameRotation &&
        SameVector(t->localScale(), m->localScale())) {
        MoveToMarkerInstantly(marker);
        return;
    }
    // A marker's target is a quaternion. A flag left on by an earlier Euler command would make
    // UpdateRotation blend that command's old angles instead.
    doEulerRotation = false;
    positionMethod = rotateMethod = scaleMethod = moveMethod;
    startPosition = fromPosition;
    startRotation = fromRotation;
    startScale = t->localScale();
    endPosition = toPosition;
    endRotation = toRotation;
    endScale = m->localScale();
    // One duration and one start time keep the three channels in step, so they end in the same
    // frame.
    positionChangeTime = rotateChangeTime = scaleChangeTime = transitionTime;
    positionStartTime = rotateStartTime = scaleStartTime = engine::Time::time();
    positionTimeCurve = KeptCurve(moveMethod, timeCurve);
    rotateTimeCurve = positionTimeCurve;
    scaleTimeCurve = positionTimeCurve;
}

void Moveable::MoveToMarkerInstantly(Marker* marker) {
    // Every channel is stopped first, or the next Update would pull the object away from the
    // marker.
    StopMoving();
    engine::Transform* t = Transform();
    const engine::Transform* m = marker->transform();
    if (inWorldSpace) {
        engine::Transform* parent = t->parent();
        // While detached, the object's local scale is its world scale, so the marker's lossyScale
        // can be written as it is. The parent is put back last, once the world pose is complete.
        t->SetParent(nullptr, true);
        t->localScale(m->lossyScale());
        SetPosition(marker->Position());
        SetRotation(marker->Rotation());
        t->SetParent(parent, true);
        return;
    }
    SetLocalPosition(m->localPosition());
    t->localEulerAngles(m->localEulerAngles());
    t->localScale(m->localScale());
}

void Moveable::SetScaleDetached(const engine::Vector3& scale) {
    engine::Transform* t = Transform();
    engine::Transform* parent = t->parent();
    // Detaching lets a world scale be written as a local one. Under a parent of scale 2, a wanted
    // 3 ends up as a local 1.5 once the parent is back.
    t->SetParent(nullptr, true);
    t->localScale(scale);
    t->SetParent(parent, true);
}

void Moveable::StopMoving() {
    // The object stays where it is; the end values remain in their fields but are no longer read.
    positionChangeTime = 0.0f;
    rotateChangeTime = 0.0f;
    scaleChangeTime = 0.0f;
}

void Moveable::Kill() {
    StopMoving();
}

void Moveable::EndMovement() {
    // Each channel is tested because an idle one still holds the end of some earlier move, which
    // must not be applied now.
    if (positionChangeTime > 0.0f) EndPosition();
    if (rotateChangeTime > 0.0f) EndRotation();
    if (scaleChangeTime > 0.0f) EndScale();
    StopMoving();
}

bool Moveable::IsMoving(TransformType transformType) const {
    switch (transformType) {
        case TransformType::Translate:
        // A marker move starts all three channels with the same time, so the position channel can
        // answer for it.
        case TransformType::CopyMarker:
            return positionChangeTime > 0.0f;
        case TransformType::Rotate:
            return rotateChangeTime > 0.0f;
        case TransformType::Scale:
            return scaleChangeTime > 0.0f;
    }
    return false;
}

bool Moveable::IsMoving() const {
    return positionChangeTime > 0.0f || rotateChangeTime > 0.0f || scaleChangeTime > 0.0f;
}

engine::Vector3 Moveable::GetTargetPosition() {
    // Zero stands for no target. A target at the origin looks the same, so callers that care
    // should ask IsMoving first.
    if (positionChangeTime <= 0.0f) return engine::Vector3(0.0f);
    // A local target is converted when asked for, so the answer follows a parent that has moved
    // meanwhile.
    return inWorldSpace ? endPosition : ToWorld(endPosition);
}

// ---- Saving ----

MoveableData Moveable::SaveData(MoveableData data) const {
    // A running channel saves its end, as if the move had finished. For an idle one the values
    // already in the data passed in are kept.
    if (positionChangeTime > 0.0f) {
        data.LocX = endPosition.x;
        data.LocY = endPosition.y;
        data.LocZ = endPosition.z;
    }
    if (rotateChangeTime > 0.0f) {
        // The rotation fields hold either angles or quaternion parts, and this flag tells LoadData
        // which.
        data.doEulerRotation = doEulerRotation;
        if (doEulerRotation) {
            data.RotX = endEulerRotation.x;
            data.RotY = endEulerRotation.y;
            data.RotZ = endEulerRotation.z;
        } else {
            data.RotW = endRotation.w;
            data.RotX = endRotation.x;
            data.RotY = endRotation.y;
            data.RotZ = endRotation.z;
        }
    } else {
        // With no rotation running, the flag is set so that LoadData does not take the rotation
        // fields for a quaternion.
        data.doEulerRotation = true;
    }
    if (scaleChangeTime > 0.0f) {
        data.ScaleX = endScale.x;
        data.ScaleY = endScale.y;
        data.ScaleZ = endScale.z;
    }
    data.inWorldSpace = inWorldSpace;
    return data;
}

void Moveable::LoadData(const MoveableData& data) {
    // The space is restored first because it decides how the rotation below is applied.
    inWorldSpace = data.inWorldSpace;
    // Only a quaternion rotation is applied here; this method does not read the position, scale or
    // angle fields.
    if (!data.doEulerRotation) {
        const engine::Quaternion rotation(data.RotW, data.RotX, data.RotY, data.RotZ);
        if (inWorldSpace) {
            SetRotation(rotation);
        } else {
            Transform()->localRotation(rotation);
        }
    }
    // Moves running before the load are dropped, or Update would carry the object on towards their
    // old targets.
    StopMoving();
}

// ---- Collision prediction ----

bool Moveable::PathIsClear(const engine::Vector3& target) {
    // The start is a world position, so callers have to convert a local target before the call.
    const engine::Vector3 origin = Transform()->position();
    if (_rigidbody.get()) return PathIsClear3D(origin, target);
    if (_rigidbody2D.get()) return PathIsClear2D(origin, target);
    // Without a body nothing can be checked; the move is allowed, and the warning names the kind
    // of body the scene needs.
    const char* bodyType = SceneSettings::IsNative2D() ? "Rigidbody2D" : "Rigidbody";
    QVDebug::LogWarning(std::string("A ") + bodyType + " component is required on " +
                            gameObject()->name +
                            " to prevent collisions as a movement command is issued",
                        this);
    return true;
}

// The body's shape is swept along the path; its own colliders and triggers are no obstacles.
bool Moveable::PathIsClear3D(const engine::Vector3& origin, const engine::Vector3& target) {
    const engine::Vector3 direction = target - origin;
    const float distance = glm::length(direction);
    // Written as a negated test so that a NaN distance also ends here rather than reaching the
    // sweep.
    if (!(distance > 0.0f)) return true;
    engine::RaycastHit hit;
    // The sweep is limited to the distance to the target, so obstacles beyond it do not block the
    // move.
    if (!_rigidbody->SweepTest(direction, hit, distance)) return true;
    WarnOfCollision(target, hit.collider ? ColliderText(*hit.collider) : std::string("a collider"),
                    VectorText(hit.point));
    return false;
}

bool Moveable::PathIsClear2D(const engine::Vector3& origin, const engine::Vector3& target) {
    const engine::Vector2 direction(target.x - origin.x, target.y - origin.y);
    const float distance = glm::length(target - origin);
    if (!(distance > 0.0f)) return true;
    engine::ContactFilter2D filter;
    filter.useTriggers = false;
    // This check casts a ray from the object's position and does not sweep the body's shape, so an
    // obstacle beside that line goes unnoticed.
    engine::Physics2D::Raycast(engine::Vector2(origin.x, origin.y), direction, filter,
                               raycastHit2Ds, distance);
    for (const engine::RaycastHit2D& hit : raycastHit2Ds) {
        const engine::Collider2D* collider = hit.collider.get();
        if (!collider || collider->isTrigger) continue;
        // The ray starts at the object itself and may meet its own colliders, which must not block
        // it.
        if (collider->attachedRigidbody() == _rigidbody2D.get()) continue;
        WarnOfCollision(target, ColliderText(*collider), VectorText(hit.point));
        // One obstacle is enough: the first that passes the tests is reported and the move
        // refused.
        return false;
    }
    return true;
}

void Moveable::WarnOfCollision(const engine::Vector3& target, const std::string& obstacle,
                               const std::string& point) const {
    QVDebug::LogWarning("Cannot move " + gameObject()->name + " to " + VectorText(target) +
                            " as it will collide with " + obstacle + " at " + point,
                        this);
}

engine::MessageTable Moveable::GetMessageTable() const {
    // The table is static so that it outlives the call that returns it. It makes Kill the one
    // message handled here.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(Moveable, Kill)};
    return kHandlers;
}

}  // namespace QV
