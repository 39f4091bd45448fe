#pragma once
// Fits a canvas menu to the playable part of the screen: its bounding rectangle's anchors are
// moved into the playable area, and the canvas scaler's reference resolution grows as that
// area shrinks, so a letterboxed screen scales the UI down in proportion. Sits on the root
// canvas object, the one with the scaler.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/routines/Routine.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace QV {

class AutoCorrectUIDimensions : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::RectTransform> transformToControl;
    engine::Vector2 minAnchorPoint{0.5f, 0.5f};
    engine::Vector2 maxAnchorPoint{0.5f, 0.5f};
    bool updatePosition = true;
    bool updateScale = true;
    engine::Vector2 originalReferenceResolution{0.0f, 0.0f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialise();
    void OnUpdatePlayableScreenArea();
    // A point in fractions of the screen moved into the playable area.
    engine::Vector2 ConvertToPlayableSpace(const engine::Vector2& point) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(transformToControl);
        QV_FIELD(minAnchorPoint);
        QV_FIELD(maxAnchorPoint);
        QV_FIELD(updatePosition);
        QV_FIELD(updateScale);
    }

private:
    engine::Routine UpdateAtEndOfFrame();

    engine::ScopedConnection areaConnection_;
};

}  // namespace QV
