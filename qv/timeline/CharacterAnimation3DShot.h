#pragma once
// A clip of the 3D character-animation track: an animator character's speed and turn
// parameters follow its movement, scaled.

#include "qv/timeline/CharacterAnimationShot.h"

namespace QV {

class CharacterAnimation3DShot : public CharacterAnimationShot {
public:
    float moveScaleFactor = 1.0f;
    float turnScaleFactor = 1.0f;

    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(CharacterAnimationShot);
        QV_FIELD(moveScaleFactor);
        QV_FIELD(turnScaleFactor);
    }
};

}  // namespace QV
