#pragma once
// A clip of the head-turn track: the scene object the character looks at (a reference the
// director resolves) and an offset from it.

#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/timeline/PlayableAsset.h"

namespace QV {

class HeadTurnShot : public engine::PlayableAsset {
public:
    engine::ExposedReference<engine::Transform> headTurnTarget;
    engine::Vector3 localSpaceOffset{0.0f};

    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::PlayableAsset);
        QV_FIELD(headTurnTarget);
        QV_FIELD(localSpaceOffset);
    }
};

}  // namespace QV
