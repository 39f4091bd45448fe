#pragma once
// The base of the clips that make a character's own animation follow a timeline's movement.
// While a shot claims a character (Char::ActiveCharacterAnimationShot) the character's own
// idle and walk hand-off stands aside.

#include "engine/timeline/PlayableAsset.h"

namespace QV {

class CharacterAnimationShot : public engine::PlayableAsset {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::PlayableAsset);
    }
};

}  // namespace QV
