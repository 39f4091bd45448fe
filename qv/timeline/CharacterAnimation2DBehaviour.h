#pragma once
// A 2D character-animation clip while it plays: each frame the bound sprite character plays
// walk or run while it moves (and faces its movement), or hands back to idle or talk.

#include "qv/characters/Paths.h"
#include "qv/core/CharDirection.h"
#include "qv/timeline/CharacterAnimationBehaviour.h"

namespace QV {

class CharacterAnimation2DBehaviour : public CharacterAnimationBehaviour {
public:
    bool forceDirection = false;
    CharDirection charDirection = CharDirection::Down;
    bool turnInstantly = false;
    PathSpeed moveSpeed = PathSpeed::Walk;

    void ProcessFrame() override;
};

}  // namespace QV
