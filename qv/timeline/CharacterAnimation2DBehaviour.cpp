/*
 * Compares the character's position with last frame's to choose between walk or run and idle or
 * talk, once Refuses has turned away characters the track cannot drive. Movement claims the
 * character and standing still releases it, so the claim can change hands several times within one
 * clip. The stored position links one frame to the next, and the base class clears it on pause.
 */
#include "qv/timeline/CharacterAnimation2DBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"

namespace QV {

namespace {

// The engine must be tested for null before its sprite flag is read. True drops the whole frame:
// no claim, turn or animation.
bool Refuses(Char& c) {
    const std::string& name = c.gameObject()->name;
    AnimEngine* engine = c.GetAnimEngine();
    if (!engine) {
        QVDebug::LogWarning("The 2D character animation track requires that " + name +
                                "'s has an animation engine.",
                            &c);
        return true;
    }
    if (!engine->isSpriteBased) {
        QVDebug::LogWarning("The 2D character animation track requires that " + name +
                                "'s animation is sprite-based.",
                            &c);
        return true;
    }
    if (c.turn2DCharactersIn3DSpace) {
        QVDebug::LogWarning("For the 2D character animation track to work, " + name +
                                "'s 'Turn root object in 3D?' must be unchecked.",
                            &c);
        return true;
    }
    return false;
}

}  // namespace

void CharacterAnimation2DBehaviour::ProcessFrame() {
    Char* c = ResolveCharacter();
    if (!c || Refuses(*c)) return;
    AnimEngine* engine = c->GetAnimEngine();
    if (forceDirection) {
        c->SetLookDirection(QuelGame::GetCharLookVector(charDirection, c), turnInstantly);
    }
    const engine::Vector3 position = c->transform()->position();
    // A zero vector stands for no earlier position, so the first frame after a start or a pause
    // only records where the character is.
    if (lastFramePosition != engine::Vector3(0.0f)) {
        const engine::Vector3 v =
            (position - lastFramePosition) * engine::Time::deltaTime() * 1000.0f;
        // The squared length is compared, so standing still means a scaled step shorter than
        // 0.00001.
        if (glm::dot(v, v) < 1e-10f) {
            const bool talks =
                c->isTalking() && (c->talkingAnimation == TalkingAnimation::Standard ||
                                   c->animationEngine == AnimationEngine::Custom);
            if (talks) {
                engine->PlayTalk();
            } else {
                engine->PlayIdle();
            }
            Release();
        } else {
            Claim();
            if (moveSpeed == PathSpeed::Run) {
                engine->PlayRun();
            } else {
                engine->PlayWalk();
            }
            // Movement in the x and y plane becomes a look direction on x and z: a step straight
            // up along y faces along positive z.
            if (!forceDirection) c->SetLookDirection({v.x, 0.0f, v.y}, turnInstantly);
        }
    }
    lastFramePosition = position;
}

}  // namespace QV
