#pragma once
// A 2D layer that scrolls by a depth factor against the camera, the pointer or another
// object, optionally clamped and held inside the edges of a background sprite. Moved once a
// frame by the state handler's late pass.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace QV {

enum class ParallaxReactsTo { Camera = 0, Cursor = 1, Transform = 2 };
QV_ENUM_TABLE(ParallaxReactsTo, {ParallaxReactsTo::Camera, "Camera"},
              {ParallaxReactsTo::Cursor, "Cursor"}, {ParallaxReactsTo::Transform, "Transform"})
enum class HorizontalParallaxConstraint { Left = 0, Right = 1 };
QV_ENUM_TABLE(HorizontalParallaxConstraint, {HorizontalParallaxConstraint::Left, "Left"},
              {HorizontalParallaxConstraint::Right, "Right"})
enum class VerticalParallaxConstraint { Top = 0, Bottom = 1 };
QV_ENUM_TABLE(VerticalParallaxConstraint, {VerticalParallaxConstraint::Top, "Top"},
              {VerticalParallaxConstraint::Bottom, "Bottom"})

class Parallax2D : public engine::Behaviour {
public:
    float depth = 0.0f;
    bool xScroll = false;
    bool yScroll = false;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    bool limitX = false;
    float minX = 0.0f;
    float maxX = 0.0f;
    bool limitY = false;
    float minY = 0.0f;
    float maxY = 0.0f;
    ParallaxReactsTo reactsTo = ParallaxReactsTo::Camera;
    engine::Ref<engine::Transform> transformToReactTo;
    HorizontalParallaxConstraint horizontalConstraint = HorizontalParallaxConstraint::Left;
    VerticalParallaxConstraint verticalConstraint = VerticalParallaxConstraint::Top;
    engine::Ref<engine::SpriteRenderer> backgroundConstraint;

    float xStart = 0.0f;
    float yStart = 0.0f;
    float xDesired = 0.0f;
    float yDesired = 0.0f;
    engine::Vector2 perspectiveOffset{0.0f, 0.0f};

    void Awake() override;
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual void Initialise();
    void UpdateOffset();
    engine::Transform* Transform();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(depth);
        QV_FIELD(xScroll);
        QV_FIELD(yScroll);
        QV_FIELD(xOffset);
        QV_FIELD(yOffset);
        QV_FIELD(limitX);
        QV_FIELD(minX);
        QV_FIELD(maxX);
        QV_FIELD(limitY);
        QV_FIELD(minY);
        QV_FIELD(maxY);
        QV_FIELD(reactsTo);
        QV_FIELD(transformToReactTo);
        QV_FIELD(horizontalConstraint);
        QV_FIELD(verticalConstraint);
        QV_FIELD(backgroundConstraint);
    }

private:
    void ReadOffset();
    // The position that keeps the layer's edge to the background's, 0 (with a warning) unless
    // the main camera is orthographic.
    float HorizontalEdgePosition();
    float VerticalEdgePosition();
    engine::Camera* OrthographicMainCamera();

    engine::Ref<engine::Transform> _transform;
};

}  // namespace QV
