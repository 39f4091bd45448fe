#pragma once
// The camera of 2D and 2.5D scenes that follows a target without turning: a perspective
// camera shifts its lens (an off-centre projection, so the background stays put), an
// orthographic one moves in its own plane. Each axis follows with a dead zone, damping, a
// lean in the target's facing direction, a fixed after-offset, optional snapping to a grid,
// and limits that can come from the bounds of a background renderer.

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "qv/cameras/CursorInfluenceCamera.h"

namespace QV {

class GameCamera2D : public CursorInfluenceCamera {
public:
    bool lockHorizontal = true;
    bool lockVertical = true;
    bool limitHorizontal = false;
    bool limitVertical = false;
    engine::Vector2 constrainHorizontal{0.0f, 0.0f};
    engine::Vector2 constrainVertical{0.0f, 0.0f};
    engine::Ref<engine::Renderer> backgroundConstraint;
    bool autoScaleToFitBackgroundConstraint = false;
    // Half width of the dead zone per axis.
    engine::Vector2 freedom{0.0f, 0.0f};
    float dampSpeed = 0.9f;
    engine::Vector2 directionInfluence{0.0f, 0.0f};
    engine::Vector2 afterOffset{0.0f, 0.0f};
    bool doSnapping = false;
    float unitSnap = 0.1f;
    engine::Vector2 perspectiveOffset{0.0f, 0.0f};
    engine::Vector2 desiredOffset{0.0f, 0.0f};
    engine::Vector3 originalPosition{0.0f};
    bool haveSetOriginalPosition = false;
    float lastOrthographicSize = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool Is2D() const override { return true; }
    void _Update() override;
    void MoveCameraInstant() override;
    engine::Vector2 GetPerspectiveOffset() const override { return GetSnapOffset(); }
    engine::TransparencySortMode TransparencySortMode() override {
        return engine::TransparencySortMode::Orthographic;
    }
    engine::Vector2 CreateRotationOffset() override;

    void SnapToOffset();
    void SetPerspectiveOffset(const engine::Vector2& offset) { perspectiveOffset = offset; }
    void SetOriginalPosition();
    void ForceRecordOriginalPosition();
    void SetCorrectRotation();
    bool IsCorrectRotation();
    void UpdateBackgroundConstraint();
    // The shift that centres a world position; an axis that cannot be worked out (the
    // target in the camera's plane, or a near plane giving no scale) keeps its last value.
    engine::Vector2 GetOffsetForPosition(const engine::Vector3& position);
    void SetDesired();
    void SetProjection();
    // perspectiveOffset, snapped to multiples of unitSnap (halves to the even multiple).
    engine::Vector2 GetSnapOffset() const;
    // Limits one axis of a 2D camera to what keeps the view inside a background's bounds:
    // [low, high] for the camera's position; a view wider than the background centres it
    // and either zooms in (autoScale) or warns. Shared by the follow and drag cameras.
    static void ConstrainToBackground(_Camera& camera, bool horizontal, engine::Camera& lens,
                                      const engine::Bounds& background, float& low, float& high,
                                      bool autoScale, float& lastOrthographicSize);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(CursorInfluenceCamera);
        QV_FIELD(lockHorizontal);
        QV_FIELD(lockVertical);
        QV_FIELD(limitHorizontal);
        QV_FIELD(limitVertical);
        QV_FIELD(constrainHorizontal);
        QV_FIELD(constrainVertical);
        QV_FIELD(backgroundConstraint);
        QV_FIELD(autoScaleToFitBackgroundConstraint);
        QV_FIELD(freedom);
        QV_FIELD(dampSpeed);
        QV_FIELD(directionInfluence);
        QV_FIELD(afterOffset);
        QV_FIELD(doSnapping);
        QV_FIELD(unitSnap);
        QV_FIELD(perspectiveOffset);
    }

private:
    void MoveCamera();
    // The part of the desired offset that follows the target, before the after-offset.
    engine::Vector2 followedOffset_{0.0f, 0.0f};
    engine::Vector2 lastPositionOffset_{0.0f, 0.0f};
    bool warnedNoScale_ = false;
    engine::EventConnection initialiseScene_, teleport_, playableArea_;
};

}  // namespace QV
