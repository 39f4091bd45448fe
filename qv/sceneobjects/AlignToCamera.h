#pragma once
// Turns an object to face a game camera once at creation, optionally holding it at a fixed
// distance from the camera with a scale that keeps its on-screen size.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace QV {

class _Camera;

enum class AlignType { YAxisOnly = 0, CopyFullRotation = 1 };
QV_ENUM_TABLE(AlignType, {AlignType::YAxisOnly, "YAxisOnly"},
              {AlignType::CopyFullRotation, "CopyFullRotation"})

class AlignToCamera : public engine::Behaviour {
public:
    engine::Ref<_Camera> cameraToAlignTo;
    AlignType alignType = AlignType::YAxisOnly;
    bool lockDistance = true;
    float distanceToCamera = 0.0f;
    bool lockScale = false;
    // Zero until measured.
    engine::Vector2 scaleFactor{0.0f, 0.0f};

    void Awake() override;
    void Align();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(cameraToAlignTo);
        QV_FIELD(alignType);
        QV_FIELD(lockDistance);
        QV_FIELD(distanceToCamera);
        QV_FIELD(lockScale);
        QV_FIELD(scaleFactor);
    }

private:
    void HoldDistance(const engine::Transform& camera);
};

}  // namespace QV
