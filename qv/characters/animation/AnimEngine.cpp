/*
 * Supplies the base behaviour of the animation engines: neutral defaults for playing, saving and
 * action handling, plus helpers for work that engines have in common. An engine is made by class
 * name through Create and tied to its character by Declare. The helpers that act on that character
 * return early when there is none. Animator helpers take the animator as an argument, and the
 * sprite name helpers copy between a character and a save record.
 */
#include "qv/characters/animation/AnimEngine.h"

#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/character/ActionCharRender.h"
#include "qv/characters/Char.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NPCData.h"
#include "qv/characters/SortingMap.h"
#include "qv/core/KickStarter.h"
#include "qv/save/records/PlayerData.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/variables/GVar.h"

namespace QV {

AnimEngine::AnimEngine() {
    turningStyle = TurningStyle::Script;
}

// An unknown name, or a registered type that is not an AnimEngine, gives null before anything is
// constructed.
std::unique_ptr<AnimEngine> AnimEngine::Create(std::string_view className) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(className);
    if (!info || !engine::TypeRegistry::IsA<AnimEngine>(*info)) return nullptr;
    return engine::TypeRegistry::CreateAs<AnimEngine>(className);
}

// typeid on the object itself yields its most derived type, so an engine derived from this class
// reports its own registered name.
const std::string& AnimEngine::ClassName() const {
    return engine::TypeRegistry::NameOf(typeid(*this));
}

// Resets the style and the sprite flag, so an engine that needs other values has to set them after
// this runs.
void AnimEngine::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::Script;
    isSpriteBased = false;
}

bool AnimEngine::IKEnabled() const {
    return false;
}
PlayerData& AnimEngine::SavePlayerData(PlayerData& playerData, Player*) {
    return playerData;
}
void AnimEngine::LoadPlayerData(PlayerData&, Player*) {}
NPCData& AnimEngine::SaveNPCData(NPCData& npcData, NPC*) {
    return npcData;
}
void AnimEngine::LoadNPCData(NPCData&, NPC*) {}
void AnimEngine::ActionCharAnimAssignValues(ActionCharAnim*, std::vector<ActionParameter>*) {}
float AnimEngine::ActionCharAnimRun(ActionCharAnim*) {
    return 0.0f;
}
// Skipping performs the normal run once and drops the returned value; the other skip methods here
// follow the same pattern.
void AnimEngine::ActionCharAnimSkip(ActionCharAnim* action) {
    ActionCharAnimRun(action);
}
void AnimEngine::ActionSpeechRun(ActionSpeech*) {}
void AnimEngine::ActionSpeechSkip(ActionSpeech* action) {
    ActionSpeechRun(action);
}
std::string AnimEngine::ActionAnimLabel(ActionAnim*) {
    return {};
}
void AnimEngine::ActionAnimAssignValues(ActionAnim*, std::vector<ActionParameter>*) {}
float AnimEngine::ActionAnimRun(ActionAnim*) {
    return 0.0f;
}
void AnimEngine::ActionAnimSkip(ActionAnim* action) {
    ActionAnimRun(action);
}
float AnimEngine::ActionCharRenderRun(ActionCharRender*) {
    return 0.0f;
}
void AnimEngine::PlayIdle() {}
void AnimEngine::PlayWalk() {}
void AnimEngine::PlayRun() {}
void AnimEngine::PlayTalk() {}
void AnimEngine::PlayVertical() {}
// Jumping and turning fall back to the idle animation, so the character still has something to
// play.
void AnimEngine::PlayJump() {
    PlayIdle();
}
void AnimEngine::PlayTurnLeft() {
    PlayIdle();
}
void AnimEngine::PlayTurnRight() {
    PlayIdle();
}
void AnimEngine::TurnHead(engine::Vector2) {}
void AnimEngine::OnSetExpression() {}

// One float carries the value for all four types. A Bool is true above zero. A Trigger fires in
// normal play whatever the value, but while skipping it fires just for values below 1: a value of
// 1 suppresses it and 0 lets it through.
void AnimEngine::SetParameterValue(engine::Animator& animator, const std::string& parameterName,
                                   StateMachineParameterType type, float value, bool isSkipping) {
    switch (type) {
        case StateMachineParameterType::Float:
            animator.SetFloat(parameterName, value);
            break;
        case StateMachineParameterType::Int:
            // Truncated toward zero; out-of-range values clamp rather than wrap.
            animator.SetInteger(parameterName, GVar::FloatToInt(value));
            break;
        case StateMachineParameterType::Bool:
            animator.SetBool(parameterName, value > 0.0f);
            break;
        case StateMachineParameterType::Trigger:
            if (!isSkipping || value < 1.0f) animator.SetTrigger(parameterName);
            break;
    }
}

// Meant to be called repeatedly: it returns the pause time while there is more to wait for, and 0
// with the action's isRunning cleared once done. The caller keeps enteredCorrectState between
// calls and starts it at false.
float AnimEngine::WaitForState(Action& action, const engine::Animator& animator, int layer,
                               int stateHash, bool& enteredCorrectState) {
    const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(layer);
    if (!enteredCorrectState) {
        // The animator may still report the previous state at first. Without this step, that
        // mismatch would be taken as the awaited state having ended.
        if (info.shortNameHash != stateHash) return Action::defaultPauseTime;
        enteredCorrectState = true;
    }
    // Once the state was entered, the wait ends when it has played through or when another state
    // has replaced it.
    if (info.normalizedTime < 1.0f && info.shortNameHash == stateHash) {
        return Action::defaultPauseTime;
    }
    action.isRunning = false;
    return 0.0f;
}

// The expression's label serves as the key's name within the character's expression group. With no
// current expression the whole group is turned off, so the last face does not linger.
void AnimEngine::MapExpressionToShapeable() {
    Char* c = character.get();
    if (!c || !c->mapExpressionsToShapeable) return;
    Shapeable* shapes = c->GetShapeable();
    if (!shapes) return;
    if (const Expression* expression = c->CurrentExpression()) {
        shapes->SetActiveKey(c->expressionGroupID, expression->label, 100.0f,
                             c->expressionTransitionTime, MoveMethod::Smooth, nullptr);
    } else {
        shapes->DisableAllKeys(c->expressionGroupID, c->expressionTransitionTime,
                               MoveMethod::Smooth, nullptr);
    }
}

// Release clears the flag and leaves the scale at its last value; NoChange touches neither.
void AnimEngine::ApplyScaleLock(const ActionCharRender& action) {
    Char* c = character.get();
    if (!c) return;
    if (action.renderLock_scale == RenderLock::Release) {
        c->lockScale = false;
    } else if (action.renderLock_scale == RenderLock::Set) {
        c->lockScale = true;
        // The action holds percent, so 150 becomes a factor of 1.5.
        const float s = static_cast<float>(action.scale) / 100.0f;
        // With a sprite child the factor is stored on the character; otherwise it is written to
        // the transform, equally on all axes.
        if (c->spriteChild) {
            c->spriteScale = s;
        } else {
            c->transform()->localScale(engine::Vector3(s));
        }
    }
}

// The sprite counterpart of ApplyScaleLock: the scale goes to spriteScale whether or not there is
// a sprite child. The scale, direction and sorting map locks are handled independently, so one
// action can set one and release another.
void AnimEngine::ApplySpriteRenderLocks(const ActionCharRender& action) {
    Char* c = character.get();
    if (!c) return;
    if (action.renderLock_scale == RenderLock::Release) {
        c->lockScale = false;
    } else if (action.renderLock_scale == RenderLock::Set) {
        c->lockScale = true;
        c->spriteScale = static_cast<float>(action.scale) / 100.0f;
    }
    if (action.renderLock_direction == RenderLock::Release) {
        c->lockDirection = false;
    } else if (action.renderLock_direction == RenderLock::Set) {
        c->SetSpriteDirection(action.direction);
    }
    // Set hands the followers the action's map, and Release returns them to the scene's. Without a
    // scene, a release passes them null.
    if (action.renderLock_sortingMap != RenderLock::NoChange) {
        std::vector<FollowSortingMap*> followers;
        c->gameObject()->GetComponentsInChildren<FollowSortingMap>(followers, true);
        SortingMap* map = nullptr;
        if (action.renderLock_sortingMap == RenderLock::Set) {
            map = action.runtimeSortingMap.get();
        } else if (const SceneSettings* scene = KickStarter::sceneSettings()) {
            map = scene->sortingMap.get();
        }
        for (FollowSortingMap* follower : followers) follower->SetSortingMap(map);
    }
    if (action.setNewDirections) {
        // CopyOf builds a fresh list of ranges from the action's kind and flags, so the character
        // does not depend on the action's list being up to date.
        c->spriteDirectionData(SpriteDirectionData::CopyOf(action.spriteDirectionData));
    }
}

// The four names must match those in LoadSpriteAnimNames, or a saved change is lost on loading.
// The NPCData pair below does the same with unprefixed fields.
void AnimEngine::SaveSpriteAnimNames(PlayerData& playerData, const Char& c) {
    playerData.playerIdleAnim = c.idleAnimSprite;
    playerData.playerWalkAnim = c.walkAnimSprite;
    playerData.playerRunAnim = c.runAnimSprite;
    playerData.playerTalkAnim = c.talkAnimSprite;
}

// Overwrites the character's names without a check, so an empty name in the record replaces the
// current one.
void AnimEngine::LoadSpriteAnimNames(const PlayerData& playerData, Char& c) {
    c.idleAnimSprite = playerData.playerIdleAnim;
    c.walkAnimSprite = playerData.playerWalkAnim;
    c.runAnimSprite = playerData.playerRunAnim;
    c.talkAnimSprite = playerData.playerTalkAnim;
}

void AnimEngine::SaveSpriteAnimNames(NPCData& npcData, const Char& c) {
    npcData.idleAnim = c.idleAnimSprite;
    npcData.walkAnim = c.walkAnimSprite;
    npcData.runAnim = c.runAnimSprite;
    npcData.talkAnim = c.talkAnimSprite;
}

void AnimEngine::LoadSpriteAnimNames(const NPCData& npcData, Char& c) {
    c.idleAnimSprite = npcData.idleAnim;
    c.walkAnimSprite = npcData.walkAnim;
    c.runAnimSprite = npcData.runAnim;
    c.talkAnimSprite = npcData.talkAnim;
}

}  // namespace QV
