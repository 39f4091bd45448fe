#pragma once
// What the 2D and 3D character-animation behaviours share: the character bound to the track
// (the bound object itself or the character on it), the claim on that character, and the
// position seen last frame.

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace QV {

class Char;

class CharacterAnimationBehaviour : public engine::PlayableBehaviour {
public:
    // The clip asset; the character holds it while claimed.
    engine::Object* activeShot = nullptr;
    engine::Vector3 lastFramePosition{0.0f};
    engine::Ref<Char> character;

    // Releases the character (when this shot holds it) and forgets the last position.
    void OnBehaviourPause() override;

protected:
    Char* ResolveCharacter();
    void Claim();
    void Release();
};

}  // namespace QV
