#pragma once
// A clip of the 2D character-animation track: a sprite character walks, runs, idles or talks
// by its movement, facing where it moves or a fixed direction.

#include "qv/characters/Paths.h"
#include "qv/core/CharDirection.h"
#include "qv/timeline/CharacterAnimationShot.h"

namespace QV {

class CharacterAnimation2DShot : public CharacterAnimationShot {
public:
    bool forceDirection = false;
    CharDirection charDirection = CharDirection::Down;
    bool turnInstantly = false;
    PathSpeed moveSpeed = PathSpeed::Walk;

    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(CharacterAnimationShot);
        QV_FIELD(forceDirection);
        QV_FIELD(charDirection);
        QV_FIELD(turnInstantly);
        QV_FIELD(moveSpeed);
    }
};

}  // namespace QV
