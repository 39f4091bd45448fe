/*
 * Plays the animator state whose name is an animation name plus a direction suffix, on layer 0 for
 * the body and, with Standard talking on a separate layer, on headLayer for the head. The Play
 * methods choose the name, PlayStandardAnim and PlayHeadAnim choose the suffix, and PlayCharAnim
 * turns both into a cached hash and starts the state. TurnHead stores headDirection, which later
 * head calls read. Character and object actions keep their progress in the action itself: one call
 * starts the animation and later calls poll it until isRunning is cleared. Declare sets the
 * character that the playing methods depend on.
 */
#include "qv/characters/animation/AnimEngine_SpritesNative.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "qv/actions/character/ActionCharAnim.h"
#include "qv/actions/character/ActionCharRender.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/actions/object/ActionAnim.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/QVDebug.h"

namespace QV {

namespace {

// The layer's current state is the one asked for.
bool IsCurrent(const engine::Animator& animator, int layer, int hash) {
    return animator.GetCurrentAnimatorStateInfo(layer).shortNameHash == hash;
}

}  // namespace

void AnimEngine_SpritesNative::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways(true);
}

engine::Animator* AnimEngine_SpritesNative::CharacterAnimator() const {
    Char* c = character.get();
    return c ? c->GetAnimator() : nullptr;
}

bool AnimEngine_SpritesNative::IsDirectional() const {
    // Dereferences character unchecked, so callers test it before asking.
    return character->spriteDirectionData().HasDirections();
}

int AnimEngine_SpritesNative::StateHash(const std::string& animationName, std::string_view suffix) {
    // Name and suffix are compared separately, so a known pair such as "walk" and "_L" is found
    // without joining them. The list grows by one entry for each new pair and is searched from the
    // front.
    for (const StateName& known : stateNames_) {
        if (known.name == animationName && known.suffix == suffix) return known.hash;
    }
    StateName added{animationName, std::string(suffix), 0};
    // The joined text is built here only, when a pair is first seen; its hash is what later calls
    // get back.
    added.hash = engine::Animator::StringToHash(animationName + added.suffix);
    stateNames_.push_back(std::move(added));
    return stateNames_.back().hash;
}

std::string_view AnimEngine_SpritesNative::SpriteSuffix() {
    const std::string& direction = character->spriteDirection;
    // The size test comes first and fails for the initially empty cache, so substr(1) is reached
    // only when there is a leading "_" to drop. With "_L" cached and direction "L", the sizes
    // agree (2 and 1 + 1) and so do the letters, so nothing is rebuilt.
    if (spriteSuffix_.size() != direction.size() + 1 ||
        std::string_view(spriteSuffix_).substr(1) != direction) {
        spriteSuffix_ = "_" + direction;
    }
    // The view points into spriteSuffix_, so it must not be kept past a later call that rebuilds
    // the text after a change of direction.
    return spriteSuffix_;
}

// ---- Save records ----

PlayerData& AnimEngine_SpritesNative::SavePlayerData(PlayerData& playerData, Player* player) {
    if (player) SaveSpriteAnimNames(playerData, *player);
    return playerData;
}

void AnimEngine_SpritesNative::LoadPlayerData(PlayerData& playerData, Player* player) {
    if (player) LoadSpriteAnimNames(playerData, *player);
}

NPCData& AnimEngine_SpritesNative::SaveNPCData(NPCData& npcData, NPC* npc) {
    if (npc) SaveSpriteAnimNames(npcData, *npc);
    return npcData;
}

void AnimEngine_SpritesNative::LoadNPCData(NPCData& npcData, NPC* npc) {
    if (npc) LoadSpriteAnimNames(npcData, *npc);
}

// ---- Playing states ----

void AnimEngine_SpritesNative::PlayCharAnim(const std::string& animationName,
                                            std::string_view suffix, int layer) {
    engine::Animator* animator = CharacterAnimator();
    if (!animator) return;
    const int hash = StateHash(animationName, suffix);
    // A layer without the state keeps whatever it was playing; the warning gives the name with its
    // suffix, which is the state name the animator would need.
    if (!animator->HasState(layer, hash)) {
        QVDebug::LogWarning("Cannot play animation " + animationName + std::string(suffix) +
                                " (layer " + std::to_string(layer) + ") on character " +
                                character->gameObject()->name + "'s Animator, " +
                                animator->gameObject()->name,
                            animator);
        return;
    }
    if (!character->crossfadeAnims) {
        animator->Play(hash, layer);
        return;
    }
    // Starting the same fade on every call would keep restarting it, so a state that is already
    // being faded to, or already current, is left alone. Both are tested because during a fade the
    // target is the next state and not yet the current one.
    if (animator->GetNextAnimatorStateInfo(layer).shortNameHash == hash ||
        IsCurrent(*animator, layer, hash)) {
        return;
    }
    animator->CrossFade(hash, character->animCrossfadeSpeed, layer);
}

void AnimEngine_SpritesNative::PlayStandardAnim(const std::string& animationName,
                                                bool isDirectional) {
    // These checks must precede the suffix, since SpriteSuffix reads character without testing it.
    if (!character || !CharacterAnimator() || animationName.empty()) return;
    PlayCharAnim(animationName, isDirectional ? SpriteSuffix() : std::string_view(), 0);
}

void AnimEngine_SpritesNative::PlayHeadAnim(const std::string& animationName, bool isDirectional) {
    if (!character || !CharacterAnimator() || animationName.empty()) return;
    std::string_view suffix;
    // Until TurnHead has set a direction, the head faces the same way as the body.
    if (isDirectional)
        suffix = headDirection.empty() ? SpriteSuffix() : std::string_view(headDirection);
    PlayCharAnim(animationName, suffix, character->headLayer);
}

void AnimEngine_SpritesNative::PlaySeparateHead() {
    Char* c = character.get();
    // Does nothing unless the head has its own layer, which lets PlayIdle, PlayWalk and PlayRun
    // call it without testing that first.
    if (!c || c->talkingAnimation != TalkingAnimation::Standard || !c->separateTalkingLayer) return;
    const std::string* animationName = &c->idleAnimSprite;
    // The head shows its idle state while silent and the talk state while talking. With a lip-sync
    // object the talk state is not left to run: PlayLipSync picks the frame instead.
    if (c->isTalking()) {
        if (c->LipSyncGameObject()) {
            PlayLipSync(true);
            return;
        }
        animationName = &c->talkAnimSprite;
    }
    PlayHeadAnim(*animationName, IsDirectional());
}

void AnimEngine_SpritesNative::PlayLipSync(bool onHead) {
    Char* c = character.get();
    engine::Animator* animator = CharacterAnimator();
    if (!c || !animator) return;
    const int layer = onHead ? c->headLayer : 0;
    std::string_view suffix;
    // Layer 0 is the body and takes the body's suffix; a layer of 1 or more takes the direction
    // stored by TurnHead. A character without directions keeps the empty suffix and uses the plain
    // talk name.
    if (IsDirectional()) suffix = layer >= 1 ? std::string_view(headDirection) : SpriteSuffix();
    const int hash = StateHash(c->talkAnimSprite, suffix);
    // Shown as a still: the animator does not run on from the frame.
    animator->speed = 0.0f;
    if (!animator->HasState(layer, hash)) {
        QVDebug::LogWarning("Cannot play clip " + c->talkAnimSprite + std::string(suffix) +
                                " (layer " + std::to_string(layer) + ") on " +
                                c->gameObject()->name,
                            c);
    } else {
        // The third argument is the position within the state, so a lip-sync value of 0.5 shows
        // the middle of the talk animation.
        animator->Play(hash, layer, c->GetLipSyncNormalised());
    }
    // Reached on both paths, so a missing state does not leave the animator stopped. The speed
    // becomes 1 whatever it was before the call.
    animator->speed = 1.0f;
}

void AnimEngine_SpritesNative::PlayIdle() {
    if (!character) return;
    // The body goes first on layer 0, then the head on its own layer; when the head is not
    // separate, the second call returns at once.
    PlayStandardAnim(character->idleAnimSprite, IsDirectional());
    PlaySeparateHead();
}

void AnimEngine_SpritesNative::PlayWalk() {
    if (!character) return;
    PlayStandardAnim(character->walkAnimSprite, IsDirectional());
    PlaySeparateHead();
}

void AnimEngine_SpritesNative::PlayRun() {
    if (!character) return;
    // Without a run animation the walk states stand in for it.
    if (character->runAnimSprite.empty()) {
        PlayWalk();
    } else {
        PlayStandardAnim(character->runAnimSprite, IsDirectional());
    }
    PlaySeparateHead();
}

void AnimEngine_SpritesNative::PlayTalk() {
    Char* c = character.get();
    if (!c) return;
    // A separate head does the talking on its own layer, so the body only needs to idle, and
    // PlayIdle starts that head through PlaySeparateHead. A character with no talk animation idles
    // as well.
    if (c->talkAnimSprite.empty() ||
        (c->talkingAnimation == TalkingAnimation::Standard && c->separateTalkingLayer)) {
        // Here the whole body shows the lip-sync frame on layer 0, as there is no separate head;
        // without a lip-sync object the talk state simply plays.
        PlayIdle();
    } else if (c->LipSyncGameObject() && CharacterAnimator()) {
        PlayLipSync(false);
    } else {
        PlayStandardAnim(c->talkAnimSprite, IsDirectional());
    }
}

void AnimEngine_SpritesNative::TurnHead(engine::Vector2 angles) {
    Char* c = character.get();
    if (!c) return;
    // A locked character keeps its head in line with its body, so the angles are ignored.
    if (c->lockDirection) {
        headDirection = SpriteSuffix();
        return;
    }
    if (c->talkingAnimation != TalkingAnimation::Standard || !c->separateTalkingLayer) return;
    // The horizontal head angle is scaled and added to the body's sprite angle: 0.5 with a sprite
    // angle of 90 gives 28.65 + 90, about 118.65, and the suffix is looked up from that sum. The
    // vertical angle has no effect.
    const std::string& suffix =
        c->spriteDirectionData().GetDirectionalSuffix(angles.x * 57.29578f + c->spriteAngle);
    headDirection = "_" + suffix;
    // The head shows the mirrored frames as the body does.
    if (c->frameFlipping == QV_2DFrameFlipping::RightMirrorsLeft) {
        // Every matching letter is swapped, so "_R" becomes "_L" and the head asks for a state on
        // the side that has frames.
        std::replace(headDirection.begin(), headDirection.end(), 'R', 'L');
    } else if (c->frameFlipping == QV_2DFrameFlipping::LeftMirrorsRight) {
        std::replace(headDirection.begin(), headDirection.end(), 'L', 'R');
    }
}

// ---- Character action ----

bool AnimEngine_SpritesNative::HeadFollowsCustom(const ActionCharAnim& action) const {
    // Reads character unchecked; ActionCharAnimRun has tested it before calling.
    const Char& c = *character;
    // The custom animation must be on layer 0 and the head on another, otherwise playing the head
    // would replace the very animation being waited for. hideHead rules it out too, as the head
    // layer then holds the hiding state.
    return c.talkingAnimation == TalkingAnimation::Standard && c.separateTalkingLayer &&
           !action.hideHead && action.willWait && action.layerInt == 0 && c.headLayer != 0;
}

float AnimEngine_SpritesNative::ActionCharAnimRun(ActionCharAnim* action) {
    Char* c = character.get();
    if (!action || !c) return 0.0f;
    engine::Animator* animator = CharacterAnimator();

    // The first call starts the action and later calls poll it. isRunning tells the two apart, so
    // each way of finishing has to clear it, or the next use of the action would begin by polling.
    if (!action->isRunning) {
        action->isRunning = true;
        action->runtimeClip2D = action->clip2D;
        // runtimeClip2D is kept on the action because the polling calls hash it again; a turn made
        // meanwhile does not change which state is awaited.
        if (action->includeDirection) action->runtimeClip2D += c->GetSpriteDirection();
        switch (action->method) {
            case AnimMethodChar::PlayCustom: {
                // Leaving the switch here still reaches the wait test below. With a clip, willWait
                // and no animator, the action stays running for one more call, and that call then
                // ends it.
                if (action->clip2D.empty() || !animator) break;
                const int hash = engine::Animator::StringToHash(action->runtimeClip2D);
                if (!animator->HasState(action->layerInt, hash)) {
                    action->ReportWarning("Cannot play clip " + action->runtimeClip2D + " on " +
                                          c->gameObject()->name);
                    action->isRunning = false;
                    return 0.0f;
                }
                // The state may not be current straight away, above all with a fade, so the
                // polling calls first have to see it begin.
                action->enteredCorrectState = false;
                c->charState = CharState::Custom;
                if (action->fadeTime <= 0.0f) {
                    animator->Play(hash, action->layerInt, 0.0f);
                } else {
                    animator->CrossFade(hash, action->fadeTime, action->layerInt);
                }
                if (c->talkingAnimation == TalkingAnimation::Standard && c->separateTalkingLayer) {
                    if (action->hideHead) {
                        PlayHeadAnim(hideHeadClip, false);
                    } else if (HeadFollowsCustom(*action)) {
                        PlaySeparateHead();
                    }
                }
                break;
            }
            case AnimMethodChar::ResetToIdle:
                if (action->idleAfterCustom) {
                    // Waits for whatever plays now to end, then resets.
                    action->layerInt = 0;
                    action->enteredCorrectState = false;
                    return Action::defaultPauseTime;
                }
                c->ResetBaseClips();
                c->charState = CharState::Idle;
                break;
            case AnimMethodChar::SetStandard:
                // An empty clip keeps the present name, while the speed and sound below are still
                // applied.
                if (!action->clip2D.empty()) {
                    switch (action->standard) {
                        case AnimStandard::Idle:
                            c->idleAnimSprite = action->clip2D;
                            break;
                        case AnimStandard::Walk:
                            c->walkAnimSprite = action->clip2D;
                            break;
                        case AnimStandard::Run:
                            c->runAnimSprite = action->clip2D;
                            break;
                        case AnimStandard::Talk:
                            c->talkAnimSprite = action->clip2D;
                            break;
                    }
                }
                // Speed and sound exist for Walk and Run only; for Idle and Talk these settings
                // have no effect.
                if (action->changeSpeed) {
                    if (action->standard == AnimStandard::Walk)
                        c->walkSpeedScale = action->newSpeed;
                    if (action->standard == AnimStandard::Run) c->runSpeedScale = action->newSpeed;
                }
                if (action->changeSound) {
                    if (action->standard == AnimStandard::Walk)
                        c->walkSound = action->newSound.get();
                    if (action->standard == AnimStandard::Run) c->runSound = action->newSound.get();
                }
                break;
            case AnimMethodChar::StopCustom:
                break;
        }
        // Only a PlayCustom that waits stays running past this point; the other methods finish in
        // the call that started them.
        if (action->method == AnimMethodChar::PlayCustom && action->willWait &&
            !action->clip2D.empty()) {
            return Action::defaultPauseTime;
        }
        action->isRunning = false;
        return 0.0f;
    }

    // The animator can be gone between calls, and a waiting PlayCustom that began without one also
    // arrives here. Idle is set so that the character is not left in the Custom state.
    if (!animator) {
        action->isRunning = false;
        c->charState = CharState::Idle;
        return 0.0f;
    }
    const bool resetting = action->method == AnimMethodChar::ResetToIdle;
    int awaited = 0;
    if (resetting) {
        // Whatever was playing when the wait began is what it waits out.
        if (!action->enteredCorrectState) {
            action->startingIdleHash =
                animator->GetCurrentAnimatorStateInfo(action->layerInt).shortNameHash;
            action->enteredCorrectState = true;
        }
        awaited = action->startingIdleHash;
    } else {
        awaited = engine::Animator::StringToHash(action->runtimeClip2D);
        // Until the awaited state has begun, the current one is still the previous animation.
        // Without this step the test below would see a different hash and end the wait too early.
        if (!action->enteredCorrectState) {
            if (!IsCurrent(*animator, action->layerInt, awaited)) return Action::defaultPauseTime;
            action->enteredCorrectState = true;
        }
    }
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(action->layerInt);
    // The wait ends when the state has played through once or another state has replaced it. A
    // time of 0.4 goes on waiting; 1.2, as a looping state reaches in its second round, ends it.
    if (info.normalizedTime < 1.0f && info.shortNameHash == awaited) {
        if (HeadFollowsCustom(*action)) PlaySeparateHead();
        return Action::defaultPauseTime;
    }
    if (resetting) {
        c->ResetBaseClips();
        // A custom animation without idleAfter leaves charState at Custom, so the pose is kept
        // until something else changes it.
        c->charState = CharState::Idle;
    } else if (action->idleAfter) {
        c->charState = CharState::Idle;
    }
    action->isRunning = false;
    return 0.0f;
}

void AnimEngine_SpritesNative::ActionCharAnimSkip(ActionCharAnim* action) {
    Char* c = character.get();
    if (!action || !c) return;
    switch (action->method) {
        case AnimMethodChar::ResetToIdle:
            c->ResetBaseClips();
            c->charState = CharState::Idle;
            return;
        case AnimMethodChar::SetStandard:
            // SetStandard only assigns values and finishes in one call, so a normal run does all
            // that a skip needs.
            ActionCharAnimRun(action);
            return;
        case AnimMethodChar::PlayCustom: {
            action->runtimeClip2D = action->clip2D;
            if (action->includeDirection) action->runtimeClip2D += c->GetSpriteDirection();
            // A normal run would have waited and returned to idle, so only that end result is set
            // and the clip is not shown.
            if (action->willWait && action->idleAfter) {
                c->charState = CharState::Idle;
                return;
            }
            c->charState = CharState::Custom;
            engine::Animator* animator = CharacterAnimator();
            if (animator && !action->clip2D.empty()) {
                // Shown close to its end.
                animator->Play(action->runtimeClip2D, action->layerInt, 0.8f);
            }
            return;
        }
        case AnimMethodChar::StopCustom:
            return;
    }
}

// ---- Speech ----

void AnimEngine_SpritesNative::ActionSpeechRun(ActionSpeech* action) {
    Char* speaker = action ? action->runtimeSpeaker.get() : nullptr;
    // Works on the speaker named by the action, who need not be this engine's character, and only
    // for those using CustomFace.
    if (!speaker || speaker->talkingAnimation != TalkingAnimation::CustomFace) return;
    engine::Animator* animator = speaker->GetAnimator();
    if (!animator) return;
    if (action->play2DHeadAnim && !action->headClip2D.empty()) {
        animator->Play(action->headClip2D, action->headLayer);
    }
    if (action->play2DMouthAnim && !action->mouthClip2D.empty()) {
        animator->Play(action->mouthClip2D, action->mouthLayer);
    }
}

// ---- Object action ----

std::string AnimEngine_SpritesNative::ActionAnimLabel(ActionAnim* action) {
    if (!action || !action->animator) return {};
    std::string label = action->animator->gameObject()->name;
    if (action->method == AnimMethod::PlayCustom && !action->clip2D.empty()) {
        label += " - " + action->clip2D;
    }
    return label;
}

void AnimEngine_SpritesNative::ActionAnimAssignValues(ActionAnim* action,
                                                      std::vector<ActionParameter>* parameters) {
    if (!action) return;
    // ActionAnimRun and ActionAnimSkip read runtimeAnimator and not animator, so this has to run
    // before either of them.
    action->runtimeAnimator = Action::AssignFile<engine::Animator>(
        parameters, action->parameterID, action->constantID, action->animator.get());
}

float AnimEngine_SpritesNative::ActionAnimRun(ActionAnim* action) {
    if (!action) return 0.0f;
    engine::Animator* animator = action->runtimeAnimator.get();
    const int hash = engine::Animator::StringToHash(action->clip2D);
    if (action->isRunning) {
        // If the animator disappears during the wait, the action ends here instead of polling for
        // ever.
        if (!animator) {
            action->isRunning = false;
            return 0.0f;
        }
        return WaitForState(*action, *animator, action->layerInt, hash,
                            action->enteredCorrectState);
    }
    if (!animator || action->clip2D.empty()) return 0.0f;
    if (action->method == AnimMethod::BlendShape) {
        action->ReportWarning("BlendShapes not available for 2D animation.");
        return 0.0f;
    }
    if (action->method != AnimMethod::PlayCustom) return 0.0f;
    if (!animator->HasState(action->layerInt, hash)) {
        action->ReportWarning(
            "Cannot play clip " + action->clip2D + " on " + animator->gameObject()->name,
            animator->gameObject());
        return 0.0f;
    }
    // Cleared on each start so that a flag left from an earlier use cannot make the wait believe
    // the state has already begun.
    action->enteredCorrectState = false;
    if (action->fadeTime <= 0.0f) {
        animator->Play(hash, action->layerInt, 0.0f);
    } else {
        animator->CrossFade(hash, action->fadeTime, action->layerInt);
    }
    // isRunning is still false on this path, so the next call starts the clip again instead of
    // polling.
    if (!action->willWait) return 0.0f;
    action->isRunning = true;
    return Action::defaultPauseTime;
}

void AnimEngine_SpritesNative::ActionAnimSkip(ActionAnim* action) {
    if (!action || action->method != AnimMethod::PlayCustom || action->clip2D.empty()) return;
    if (engine::Animator* animator = action->runtimeAnimator.get()) {
        // Jumps to 80% of the state without a fade, so it looks nearly finished, and there is
        // nothing to wait for.
        animator->Play(action->clip2D, action->layerInt, 0.8f);
    }
}

float AnimEngine_SpritesNative::ActionCharRenderRun(ActionCharRender* action) {
    if (action) ApplySpriteRenderLocks(*action);
    return 0.0f;
}

}  // namespace QV
