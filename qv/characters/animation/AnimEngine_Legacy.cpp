/*
 * Turns standard moves, head angles, speech lines and animation actions into calls on a clip
 * player. Clips are passed as objects when started but looked up, faded and stopped by name, and
 * those names come from one static cache that all engines of this class share. The action runs
 * that can wait work in two phases marked by isRunning: the first call starts the work and gives a
 * pause time, later calls poll until they give 0. The AssignValues methods must come before a run
 * or a skip, because they settle which clip, player or shape object is used. Skipping applies the
 * end result without waiting.
 */
#include "qv/characters/animation/AnimEngine_Legacy.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "qv/actions/character/ActionCharAnim.h"
#include "qv/actions/character/ActionCharRender.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/actions/object/ActionAnim.h"
#include "qv/characters/Char.h"
#include "qv/characters/NPCData.h"
#include "qv/characters/Player.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/QuelGame.h"
#include "qv/save/records/PlayerData.h"

namespace QV {

using engine::AnimationBlendMode;
using engine::WrapMode;

std::string AnimEngine_Legacy::lastClipName;
std::unordered_map<int, std::string> AnimEngine_Legacy::animationStateDict;

namespace {

// The clip names cached by one game mean nothing to the next.
[[maybe_unused]] const bool kClearedForNewGame = engine::ProcessState::AddReset([] {
    AnimEngine_Legacy::lastClipName.clear();
    // References handed out by NonAllocAnimationClipName point into this map, so none may be held
    // across the reset.
    AnimEngine_Legacy::animationStateDict.clear();
});

WrapMode WrapOf(AnimPlayMode playMode) {
    switch (playMode) {
        case AnimPlayMode::PlayOnce:
            return WrapMode::Once;
        case AnimPlayMode::PlayOnceAndClamp:
            return WrapMode::ClampForever;
        case AnimPlayMode::Loop:
            return WrapMode::Loop;
    }
    // Reached only by a value outside the enum, which can arise because ApplyMethod casts
    // playModeBase without a range check.
    return WrapMode::Once;
}

int LayerOf(AnimLayer layer) {
    return QuelGame::GetAnimLayerInt(layer);
}

// Weight 0: at once when fadeTime is 0, else over it; the state stops there.
void FadeOut(engine::Animation* player, const engine::AnimationClip* clip, float fadeTime) {
    // Callers such as StopCustom pass their player and clip unchecked and rely on this test.
    if (!player || !clip) return;
    player->Blend(AnimEngine_Legacy::NonAllocAnimationClipName(clip), 0.0f, fadeTime);
}

}  // namespace

// Gives the name by reference from the cache, so a repeated lookup copies no text. Map entries
// keep their address when the map grows, so a reference stays good while further clips are added,
// until the map is cleared.
const std::string& AnimEngine_Legacy::NonAllocAnimationClipName(const engine::AnimationClip* clip) {
    static const std::string kNone;
    if (!clip || clip->GetInstanceID() < 0) {
        lastClipName.clear();
        return kNone;
    }
    // try_emplace leaves an existing entry alone, so the first name seen for an ID is kept. The
    // exception is an empty one: a clip first met without a name gets its name on a later call.
    auto [entry, added] = animationStateDict.try_emplace(clip->GetInstanceID(), clip->name);
    if (!added && entry->second.empty()) entry->second = clip->name;
    // Compared first so that asking for the same clip again does not copy the text.
    if (lastClipName != entry->second) lastClipName = entry->second;
    return entry->second;
}

void AnimEngine_Legacy::Declare(Char* _character) {
    AnimEngine::Declare(_character);
}

engine::Animation* AnimEngine_Legacy::ClipPlayer() const {
    Char* c = character.get();
    return c ? c->GetAnimation() : nullptr;
}

// ---- Save records ----

PlayerData& AnimEngine_Legacy::SavePlayerData(PlayerData& playerData, Player* player) {
    // Without a player the record goes back unchanged. Only the idle, walk, run and talk clips are
    // recorded; turn, jump and look clips are not part of the save.
    if (!player) return playerData;
    playerData.playerIdleAnim = AssetLoader::GetAssetInstanceID(player->idleAnim.get());
    playerData.playerWalkAnim = AssetLoader::GetAssetInstanceID(player->walkAnim.get());
    playerData.playerRunAnim = AssetLoader::GetAssetInstanceID(player->runAnim.get());
    playerData.playerTalkAnim = AssetLoader::GetAssetInstanceID(player->talkAnim.get());
    return playerData;
}

void AnimEngine_Legacy::LoadPlayerData(PlayerData& playerData, Player* player) {
    if (!player) return;
    // Each ID must go back to the slot SavePlayerData took it from. The clip now in the slot is
    // handed over along with the saved ID.
    player->idleAnim =
        AssetLoader::RetrieveAsset(player->idleAnim.get(), playerData.playerIdleAnim);
    player->walkAnim =
        AssetLoader::RetrieveAsset(player->walkAnim.get(), playerData.playerWalkAnim);
    player->runAnim = AssetLoader::RetrieveAsset(player->runAnim.get(), playerData.playerRunAnim);
    player->talkAnim =
        AssetLoader::RetrieveAsset(player->talkAnim.get(), playerData.playerTalkAnim);
}

NPCData& AnimEngine_Legacy::SaveNPCData(NPCData& npcData, NPC* npc) {
    if (!npc) return npcData;
    npcData.idleAnim = AssetLoader::GetAssetInstanceID(npc->idleAnim.get());
    npcData.walkAnim = AssetLoader::GetAssetInstanceID(npc->walkAnim.get());
    npcData.runAnim = AssetLoader::GetAssetInstanceID(npc->runAnim.get());
    npcData.talkAnim = AssetLoader::GetAssetInstanceID(npc->talkAnim.get());
    return npcData;
}

void AnimEngine_Legacy::LoadNPCData(NPCData& npcData, NPC* npc) {
    if (!npc) return;
    npc->idleAnim = AssetLoader::RetrieveAsset(npc->idleAnim.get(), npcData.idleAnim);
    npc->walkAnim = AssetLoader::RetrieveAsset(npc->walkAnim.get(), npcData.walkAnim);
    npc->runAnim = AssetLoader::RetrieveAsset(npc->runAnim.get(), npcData.runAnim);
    npc->talkAnim = AssetLoader::RetrieveAsset(npc->talkAnim.get(), npcData.talkAnim);
}

// ---- Standard animations ----

void AnimEngine_Legacy::PlayStandardAnim(engine::AnimationClip* clip, bool loop, bool reverse) {
    Char* c = character.get();
    engine::Animation* player = ClipPlayer();
    if (!c || !player) return;
    if (clip) {
        // The Play methods may be called over and over while the character keeps moving the same
        // way; without this test each call would start the clip and its crossfade again. A null
        // clip skips the test and is still passed to PlayAnimClip.
        const engine::AnimationState* state = player->GetState(NonAllocAnimationClipName(clip));
        if (state && state->enabled) return;
    }
    QuelGame::PlayAnimClip(player, LayerOf(AnimLayer::Base), clip, AnimationBlendMode::Blend,
                           loop ? WrapMode::Loop : WrapMode::Once, c->animCrossfadeSpeed, nullptr,
                           reverse);
}

void AnimEngine_Legacy::PlayIdle() {
    if (Char* c = character.get()) PlayStandardAnim(c->idleAnim.get(), true, false);
}

void AnimEngine_Legacy::PlayWalk() {
    if (Char* c = character.get()) PlayStandardAnim(c->walkAnim.get(), true, c->isReversing);
}

void AnimEngine_Legacy::PlayRun() {
    if (Char* c = character.get()) PlayStandardAnim(c->runAnim.get(), true, c->isReversing);
}

void AnimEngine_Legacy::PlayTalk() {
    if (Char* c = character.get()) PlayStandardAnim(c->talkAnim.get(), true, false);
}

void AnimEngine_Legacy::PlayJump() {
    // The jump clip is reached through Player, so any other character fails the cast and idles
    // instead. A null character also lands in PlayIdle, which makes its own check.
    auto* player = dynamic_cast<Player*>(character.get());
    if (player && player->jumpAnim) {
        PlayStandardAnim(player->jumpAnim.get(), false, false);
    } else {
        PlayIdle();
    }
}

void AnimEngine_Legacy::PlayTurnLeft() {
    Char* c = character.get();
    // A turn plays once rather than looping. A character without a turn clip shows idle while it
    // turns.
    if (c && c->turnLeftAnim) {
        PlayStandardAnim(c->turnLeftAnim.get(), false, false);
    } else {
        PlayIdle();
    }
}

void AnimEngine_Legacy::PlayTurnRight() {
    Char* c = character.get();
    if (c && c->turnRightAnim) {
        PlayStandardAnim(c->turnRightAnim.get(), false, false);
    } else {
        PlayIdle();
    }
}

// ---- Head and expressions ----

void AnimEngine_Legacy::Freeze(engine::Animation& player, int layer, engine::AnimationClip* clip,
                               float weight) {
    // The position 1.0 is the end of the clip. Additive blending lays the look pose over whatever
    // the body is playing, limited to the neck bone. The character is used unchecked here because
    // TurnHead has already tested it.
    QuelGame::PlayAnimClipFrame(&player, layer, clip, AnimationBlendMode::Additive,
                                WrapMode::ClampForever, 1.0f, character->neckBone.get());
    // The state is fetched after the clip has been placed, so that the weight and the zero speed
    // are set on the state now showing. Zero speed is what holds the pose still.
    if (engine::AnimationState* state = player.GetState(NonAllocAnimationClipName(clip))) {
        state->weight = weight;
        state->speed = 0.0f;
    }
}

void AnimEngine_Legacy::TurnHead(engine::Vector2 angles) {
    Char* c = character.get();
    engine::Animation* player = ClipPlayer();
    if (!c || !player) return;
    // Each axis shows the clip toward its side still on its last frame, weighted by the
    // angle, and stops the other side's.
    auto turn = [&](float amount, engine::AnimationClip* negative, engine::AnimationClip* positive,
                    int layer) {
        // An axis needs both of its clips. If one is missing the axis is left untouched, and the
        // other axis still works.
        if (!negative || !positive) return;
        // For example, a yaw of 30 degrees arrives as x = 0.5: the left clip is stopped and the
        // right clip is held at weight 0.5. With y = -0.25 the up clip is stopped and the down
        // clip gets weight 0.25. The amount is not clamped here.
        if (amount > 0.0f) {
            player->Stop(NonAllocAnimationClipName(negative));
            Freeze(*player, layer, positive, amount);
        } else if (amount < 0.0f) {
            player->Stop(NonAllocAnimationClipName(positive));
            Freeze(*player, layer, negative, -amount);
        } else {
            player->Stop(NonAllocAnimationClipName(negative));
            player->Stop(NonAllocAnimationClipName(positive));
        }
    };
    const int neck = LayerOf(AnimLayer::Neck);
    turn(angles.x, c->headLookLeftAnim.get(), c->headLookRightAnim.get(), neck);
    // Up and down use the layer after the neck's, so a sideways and a vertical look can be held at
    // the same time. The negative side comes first in the arguments: left for x, down for y.
    turn(angles.y, c->headLookDownAnim.get(), c->headLookUpAnim.get(), neck + 1);
}

void AnimEngine_Legacy::OnSetExpression() {
    MapExpressionToShapeable();
}

// ---- Character action ----

engine::Transform* AnimEngine_Legacy::MixingBone(AnimLayer layer) const {
    Char* c = character.get();
    if (!c) return nullptr;
    // Base clips get no mixing bone. Layers without a case of their own, among them Head, Mouth
    // and Neck, share the neck bone.
    switch (layer) {
        case AnimLayer::Base:
            return nullptr;
        case AnimLayer::UpperBody:
            return c->upperBodyBone.get();
        case AnimLayer::LeftArm:
            return c->leftArmBone.get();
        case AnimLayer::RightArm:
            return c->rightArmBone.get();
        default:
            return c->neckBone.get();
    }
}

void AnimEngine_Legacy::ActionCharAnimAssignValues(ActionCharAnim* action,
                                                   std::vector<ActionParameter>* parameters) {
    if (!action) return;
    // ResetToIdle is left out because it uses no clip. The result is written over the action's own
    // clip, so a later call starts from the clip chosen last.
    if (action->method == AnimMethodChar::PlayCustom ||
        action->method == AnimMethodChar::StopCustom ||
        action->method == AnimMethodChar::SetStandard) {
        action->clip = Action::AssignObject<engine::AnimationClip>(
            parameters, action->clipParameterID, action->clip.get());
    }
}

// Both callers check the character first, so it is used here without a test. The player can still
// be null, and PlayCustom gives up in that case before it changes any state.
void AnimEngine_Legacy::ApplyMethod(ActionCharAnim& action, bool isSkipping) {
    Char* c = character.get();
    engine::Animation* player = ClipPlayer();
    engine::AnimationClip* clip = action.clip.get();
    switch (action.method) {
        case AnimMethodChar::PlayCustom: {
            if (!clip || !player) return;
            // A run cleans up before the new clip starts; a skip does so at the end, once the
            // final pose has been placed or the base clips reset.
            if (!isSkipping) QuelGame::CleanUnusedClips(player);
            const bool base = action.layer == AnimLayer::Base;
            // A base clip takes over the whole character, so the state becomes Custom until the
            // action ends or is reset. The blend and play modes are written into the action
            // itself, and ActionCharAnimRun later reads that playMode to decide whether to fade
            // the clip out.
            if (base) {
                c->charState = CharState::Custom;
                action.blendMode = AnimationBlendMode::Blend;
                action.playMode = static_cast<AnimPlayMode>(action.playModeBase);
            }
            if (!isSkipping) {
                QuelGame::PlayAnimClip(player, LayerOf(action.layer), clip, action.blendMode,
                                       WrapOf(action.playMode), action.fadeTime,
                                       MixingBone(action.layer), false);
            } else if (action.playMode != AnimPlayMode::PlayOnce) {
                // Placed at its end.
                QuelGame::PlayAnimClipFrame(player, LayerOf(action.layer), clip, action.blendMode,
                                            WrapOf(action.playMode), 1.0f,
                                            MixingBone(action.layer));
            } else if (base) {
                c->charState = CharState::Idle;
                c->ResetBaseClips();
            }
            if (isSkipping) QuelGame::CleanUnusedClips(player);
            return;
        }
        case AnimMethodChar::StopCustom:
            // The character's current idle and walk clips are never faded out by this method, even
            // when the action names one of them.
            if (clip && clip != c->idleAnim.get() && clip != c->walkAnim.get()) {
                FadeOut(player, clip, isSkipping ? 0.0f : action.fadeTime);
            }
            return;
        case AnimMethodChar::ResetToIdle:
            c->ResetBaseClips();
            c->charState = CharState::Idle;
            QuelGame::CleanUnusedClips(player);
            return;
        case AnimMethodChar::SetStandard:
            // A null clip keeps the present standard clip, while the speed and sound changes below
            // still apply. Nothing is played here: the new clip is picked up by the next matching
            // Play call.
            if (clip) {
                switch (action.standard) {
                    case AnimStandard::Idle:
                        c->idleAnim = clip;
                        break;
                    case AnimStandard::Walk:
                        c->walkAnim = clip;
                        break;
                    case AnimStandard::Run:
                        c->runAnim = clip;
                        break;
                    case AnimStandard::Talk:
                        c->talkAnim = clip;
                        break;
                }
            }
            if (action.changeSpeed) {
                if (action.standard == AnimStandard::Walk) c->walkSpeedScale = action.newSpeed;
                if (action.standard == AnimStandard::Run) c->runSpeedScale = action.newSpeed;
            }
            // A null newSound is assigned as well, which leaves the character without that sound.
            // Only walk and run have a speed and a sound to change.
            if (action.changeSound) {
                if (action.standard == AnimStandard::Walk) c->walkSound = action.newSound.get();
                if (action.standard == AnimStandard::Run) c->runSound = action.newSound.get();
            }
            return;
    }
}

// A result above 0 asks to be called again after that many seconds, and 0 means done. The first
// call applies the method; later calls only check on the clip.
float AnimEngine_Legacy::ActionCharAnimRun(ActionCharAnim* action) {
    Char* c = character.get();
    if (!action || !c) return 0.0f;
    engine::Animation* player = ClipPlayer();
    engine::AnimationClip* clip = action->clip.get();
    if (!action->isRunning) {
        action->isRunning = true;
        ApplyMethod(*action, false);
        // StopCustom knows its length in advance and asks for the whole fade, such as 0.5 for a
        // fadeTime of 0.5. PlayCustom asks for short pauses and is polled below. Other methods
        // finish in the first call.
        if (action->willWait && clip) {
            if (action->method == AnimMethodChar::StopCustom) return action->fadeTime;
            if (action->method == AnimMethodChar::PlayCustom) return Action::defaultPauseTime;
        }
        action->isRunning = false;
        return 0.0f;
    }
    if (player && clip) {
        const std::string& clipName = NonAllocAnimationClipName(clip);
        const engine::AnimationState* state = player->GetState(clipName);
        // The wait ends at a normalised time of 1 even if the clip is still playing, so a looping
        // clip is waited on for one pass only. At 0.4 it pauses again; at 1.0 it goes on to the
        // end work. A clip stopped by something else also ends the wait.
        if (state && state->normalizedTime() < 1.0f && player->IsPlaying(clipName)) {
            return Action::defaultPauseTime;
        }
    }
    action->isRunning = false;
    // Looping and clamped clips are not faded here. On the base layer the character returns to
    // idle whichever play mode was used.
    if (action->playMode == AnimPlayMode::PlayOnce) FadeOut(player, clip, action->fadeTime);
    if (action->method == AnimMethodChar::PlayCustom && action->layer == AnimLayer::Base) {
        c->charState = CharState::Idle;
        c->ResetBaseClips();
    }
    QuelGame::CleanUnusedClips(player);
    return 0.0f;
}

void AnimEngine_Legacy::ActionCharAnimSkip(ActionCharAnim* action) {
    if (action && character) ApplyMethod(*action, true);
}

// ---- Speech ----

void AnimEngine_Legacy::ActionSpeechRun(ActionSpeech* action) {
    PlaySpeechClips(action, false);
}

void AnimEngine_Legacy::ActionSpeechSkip(ActionSpeech* action) {
    PlaySpeechClips(action, true);
}

void AnimEngine_Legacy::PlaySpeechClips(ActionSpeech* action, bool isSkipping) {
    Char* speaker = action ? action->runtimeSpeaker.get() : nullptr;
    // Only speakers set to CustomFace use these clips. A null action ends here too, since it
    // yields no speaker.
    if (!speaker || speaker->talkingAnimation != TalkingAnimation::CustomFace) return;
    engine::AnimationClip* headClip = action->headClip.get();
    engine::AnimationClip* mouthClip = action->mouthClip.get();
    if (!headClip && !mouthClip) return;
    // The player comes from the line's speaker, not from this engine's own character.
    engine::Animation* player = speaker->GetAnimation();
    if (!player) return;
    QuelGame::CleanUnusedClips(player);
    engine::Transform* neck = speaker->neckBone.get();
    // Head and mouth have a layer each, so both can run together, and either may be missing. They
    // are added over the body animation with no fade in.
    for (const auto& [clip, layer] :
         {std::pair{headClip, AnimLayer::Head}, std::pair{mouthClip, AnimLayer::Mouth}}) {
        if (!clip) continue;
        if (isSkipping) {
            QuelGame::PlayAnimClipFrame(player, LayerOf(layer), clip, AnimationBlendMode::Additive,
                                        WrapMode::Once, 1.0f, neck);
        } else {
            QuelGame::PlayAnimClip(player, LayerOf(layer), clip, AnimationBlendMode::Additive,
                                   WrapMode::Once, 0.0f, neck, false);
        }
    }
}

// ---- Object action ----

std::string AnimEngine_Legacy::ActionAnimLabel(ActionAnim* action) {
    if (!action || !action->_anim) return {};
    // An object named Door with a clip named Open gives "Door - Play Open". Without a clip only
    // the object's name remains.
    std::string label = action->_anim->gameObject()->name;
    const engine::AnimationClip* clip = action->clip.get();
    if (action->method == AnimMethod::PlayCustom && clip) label += " - Play " + clip->name;
    if (action->method == AnimMethod::StopCustom && clip) label += " - Stop " + clip->name;
    if (action->method == AnimMethod::BlendShape) label += " - Shapekey";
    return label;
}

void AnimEngine_Legacy::ActionAnimAssignValues(ActionAnim* action,
                                               std::vector<ActionParameter>* parameters) {
    if (!action) return;
    // A shape key action resolves only its shape object and leaves the player and clip as they
    // were. The other methods use the same parameterID and constantID to find the player instead.
    if (action->method == AnimMethod::BlendShape) {
        action->runtimeShapeObject = Action::AssignFile<Shapeable>(
            parameters, action->parameterID, action->constantID, action->shapeObject.get());
        return;
    }
    action->runtimeAnim = Action::AssignFile<engine::Animation>(
        parameters, action->parameterID, action->constantID, action->_anim.get());
    action->clip = Action::AssignObject<engine::AnimationClip>(parameters, action->clipParameterID,
                                                               action->clip.get());
}

float AnimEngine_Legacy::ActionAnimRun(ActionAnim* action) {
    if (!action) return 0.0f;
    engine::Animation* player = action->runtimeAnim.get();
    engine::AnimationClip* clip = action->clip.get();
    if (!action->isRunning) {
        action->isRunning = true;
        if (action->method == AnimMethod::BlendShape) {
            Shapeable* shapes = action->runtimeShapeObject.get();
            // A negative shapeKey means no key is chosen, and the action then ends at once.
            if (action->shapeKey >= 0 && shapes) {
                shapes->Change(action->shapeKey, action->shapeValue, action->fadeTime);
                if (action->willWait) return action->fadeTime;
            }
        } else if (player && clip) {
            QuelGame::CleanUnusedClips(player);
            if (action->method == AnimMethod::StopCustom) {
                FadeOut(player, clip, action->fadeTime);
            } else {
                // Objects do not use the character's layers: their clips go on layer 0 with no
                // mixing bone.
                QuelGame::PlayAnimClip(player, 0, clip, action->blendMode, WrapOf(action->playMode),
                                       action->fadeTime, nullptr, false);
            }
            if (action->willWait) return Action::defaultPauseTime;
        }
        action->isRunning = false;
        return 0.0f;
    }
    // Only PlayCustom is polled, so a shape key or a stop finishes on its second call. No
    // normalised time is checked here, unlike for characters: the wait lasts as long as the player
    // reports the clip as playing.
    if (action->method == AnimMethod::PlayCustom && player && clip &&
        player->IsPlaying(NonAllocAnimationClipName(clip))) {
        return Action::defaultPauseTime;
    }
    action->isRunning = false;
    return 0.0f;
}

void AnimEngine_Legacy::ActionAnimSkip(ActionAnim* action) {
    if (!action) return;
    engine::Animation* player = action->runtimeAnim.get();
    engine::AnimationClip* clip = action->clip.get();
    switch (action->method) {
        case AnimMethod::BlendShape:
            if (Shapeable* shapes = action->runtimeShapeObject.get()) {
                // A time of 0 in place of fadeTime brings the key to its value without a fade.
                shapes->Change(action->shapeKey, action->shapeValue, 0.0f);
            }
            break;
        case AnimMethod::StopCustom:
            FadeOut(player, clip, 0.0f);
            break;
        case AnimMethod::PlayCustom:
            if (!player || !clip) break;
            QuelGame::CleanUnusedClips(player);
            // The clip is placed at its end, position 1.0, instead of being played through.
            QuelGame::PlayAnimClipFrame(player, 0, clip, action->blendMode,
                                        WrapOf(action->playMode), 1.0f, nullptr);
            break;
    }
}

float AnimEngine_Legacy::ActionCharRenderRun(ActionCharRender* action) {
    // The scale lock is the only part of the rendering action applied here, and it needs no wait.
    if (action) ApplyScaleLock(*action);
    return 0.0f;
}

}  // namespace QV
