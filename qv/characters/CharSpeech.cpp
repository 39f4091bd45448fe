// The character's speech: talking, lip-syncing, expressions and portraits.

#include "qv/characters/Char.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/save/Options.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/FacialAnimationIntegration.h"
#include "qv/speech/LipSyncKitIntegration.h"
#include "qv/speech/LipSyncTexture.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

using engine::Vector2;
using engine::Vector3;

// ---- Speech ----

std::string Char::GetName(int languageNumber) {
    // Without a speech label the object's own name stands in, and the cache is not consulted.
    if (speechLabel.empty()) return ObjectName();
    // The cache serves the current language alone and does not record which one it was filled for,
    // so a language change has to be followed by UpdateLabel. Other languages are looked up on
    // each call and leave the cache as it is.
    if (languageNumber == Options::GetLanguage()) {
        if (cachedLabel.empty()) UpdateLabel(languageNumber);
        return cachedLabel;
    }
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return speechLabel;
    return languages->GetTranslation(speechLabel, displayLineID, languageNumber,
                                     QV_TextType::Character);
}

void Char::SetName(const std::string& newName, int _lineID) {
    if (newName.empty()) {
        // Straight to the console, whatever the settings' log level.
        engine::Log::Info(
            "Character " + GetName(Options::GetLanguage()) + " cannot have a blank name.", this);
        return;
    }
    speechLabel = newName;
    // A negative ID means none was given, and the character's own lineID is used. Zero counts as a
    // real ID.
    displayLineID = _lineID >= 0 ? _lineID : lineID;
    // Refills the cache at once; otherwise GetName would go on returning the old name.
    UpdateLabel(Options::GetLanguage());
}

void Char::UpdateLabel(int language) {
    // Leaves the old cached text in place, which does no harm because GetName tests speechLabel
    // before it reads the cache.
    if (speechLabel.empty()) return;
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    cachedLabel = languages ? languages->GetTranslation(speechLabel, displayLineID, language,
                                                        QV_TextType::Character)
                            : speechLabel;
}

int Char::GetTranslationType(int) const {
    return static_cast<int>(QV_TextType::Character);
}

bool Char::isTalking() const {
    return activeSpeech && activeSpeech->IsAnimating();
}

// Tries the most specific source first: a hand-placed transform, then the top of a capsule or
// character controller, then the top of the sprite, and at last the character's own position.
Vector3 Char::GetSpeechWorldPosition() {
    if (const engine::Transform* placement = speechMenuPlacement.get())
        return placement->position();
    const Vector3 position = Transform()->position();
    const float scaleY = Transform()->localScale().y;
    if (const engine::CapsuleCollider* capsule = _capsuleCollider.get()) {
        // A capsule of height 2 on a character scaled by 1.5 gives a point 3 units up; a sprite
        // child scaled by 0.5 brings that down to 1.5.
        float height = capsule->height * scaleY;
        if (spriteChild && spriteRenderer) height *= spriteChild->localScale().y;
        return position + upDirection * height;
    }
    if (const engine::CharacterController* controller = _characterController.get()) {
        return position + upDirection * controller->height * scaleY;
    }
    // Seen from above, a sprite's upper edge says nothing about height, so the root position is
    // used.
    if (SceneSettings::IsTopDown()) return position;
    if (engine::Transform* child = spriteChild.get()) {
        const engine::Renderer* renderer = spriteRenderer.get();
        if (!renderer) renderer = child->gameObject()->GetComponent<engine::Renderer>();
        if (renderer) {
            // Renderer bounds are in world space, so scale and rotation are already included: the
            // result is the middle of the top edge.
            const engine::Bounds bounds = renderer->bounds();
            return Vector3(bounds.center.x, bounds.max().y, bounds.center.z);
        }
    }
    return position;
}

Vector2 Char::GetSpeechScreenPosition(bool keepWithinScreen) {
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!camera) return Vector2(0.0f);
    Vector3 p = camera->WorldToViewportPoint(GetSpeechWorldPosition());
    // A negative z means the point lies behind the camera, where its projection is misleading.
    // Viewport coordinates run from 0 to 1 across the screen, so an x of 5 puts the speech well
    // outside it.
    if (p.z < 0.0f) p.x = keepWithinScreen ? 0.5f - p.x : 5.0f;
    return {p.x, p.y};
}

void Char::SetSpeechVolume(float volume) {
    // A Sound component takes the volume first and the raw audio source is then left alone, so the
    // two don't both set it.
    if (Sound* sound = speechSound.get()) {
        sound->SetVolume(volume);
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // With mixer groups in charge of volume, the source's own level stays untouched.
    if (settings && settings->volumeControl == VolumeControl::AudioMixerGroups) return;
    if (engine::AudioSource* source = speechAudioSource.get()) source->volume = volume;
}

// Takes over the list of shapes. ProcessLipSync expects them in ascending order of timeIndex,
// measured on the same clock as Time::time() and not from the start of the line.
void Char::StartLipSync(std::vector<LipSyncShape> shapes) {
    lipSyncShapes = std::move(shapes);
    isLipSyncing = true;
}

int Char::GetLipSyncFrame() const {
    // The front of the list is the shape now showing. Frame 0 is the resting one, given when the
    // character is silent or has no shapes.
    if (isTalking() && !lipSyncShapes.empty()) return lipSyncShapes.front().frame;
    return 0;
}

float Char::GetLipSyncNormalised() const {
    if (lipSyncShapes.empty()) return 0.0f;
    const SpeechManager* speech = KickStarter::speechManager();
    const size_t groups = speech ? speech->phonemes.size() : 0;
    // Frame 3 with 12 phoneme groups gives 0.25. The test on groups avoids a division by zero.
    return groups > 0 ? static_cast<float>(GetLipSyncFrame()) / static_cast<float>(groups) : 0.0f;
}

bool Char::LipSyncGameObject() const {
    const SpeechManager* speech = KickStarter::speechManager();
    return isLipSyncing && speech && speech->lipSyncOutput == LipSyncOutput::PortraitAndGameObject;
}

void Char::ProcessLipSync() {
    // The front shape lasts until the second one's time arrives. With shapes at 1.0, 1.2 and 1.5,
    // a call at 1.25 drops the first and shows the second. One shape goes per call, so a late
    // caller catches up over several calls, and the last shape is never removed here.
    if (lipSyncShapes.size() < 2 || engine::Time::time() < lipSyncShapes[1].timeIndex) return;
    lipSyncShapes.erase(lipSyncShapes.begin());
    const SpeechManager* speech = KickStarter::speechManager();
    if (!speech) return;
    if (speech->lipSyncOutput == LipSyncOutput::PortraitAndGameObject && shapeable) {
        if (lipSyncShapes.size() >= 2) {
            // The blend is spread over the time until the next shape: 0.3 seconds in the example
            // above, times the speed factor.
            const float time = (lipSyncShapes[1].timeIndex - lipSyncShapes[0].timeIndex) *
                               lipSyncBlendShapeSpeedFactor;
            shapeable->SetActiveKey(lipSyncGroupID, lipSyncShapes[0].frame, 100.0f, time,
                                    MoveMethod::Smooth, nullptr);
        } else {
            // No later shape is left to give a duration, so the group eases to key 0 over a fixed
            // 0.2 seconds.
            shapeable->SetActiveKey(lipSyncGroupID, 0, 100.0f, 0.2f, MoveMethod::Smooth, nullptr);
        }
    } else if (speech->lipSyncOutput == LipSyncOutput::GameObjectTexture && lipSyncTexture) {
        lipSyncTexture->SetFrame(lipSyncShapes[0].frame, false);
    }
}

void Char::StopSpeaking() {
    // Talking clips are wound up here just when no lip-sync was running, so isLipSyncing must
    // still hold its old value; it is cleared further down.
    if (engine::Animation* clips = GetAnimation(); clips && !isLipSyncing) {
        // The talking layer's clips end where they are meant to end, out of sight.
        const int talkingLayer = QuelGame::GetAnimLayerInt(AnimLayer::Mouth);
        for (const auto& state : clips->states()) {
            if (state->layer != talkingLayer) continue;
            state->normalizedTime(1.0f);
            state->weight = 0.0f;
        }
    }
    if (const SpeechManager* speech = KickStarter::speechManager()) {
        if (speech->lipSyncOutput == LipSyncOutput::PortraitAndGameObject && shapeable) {
            shapeable->DisableAllKeys(lipSyncGroupID, 0.1f, MoveMethod::Smooth, nullptr);
        } else if (speech->lipSyncOutput == LipSyncOutput::GameObjectTexture && lipSyncTexture) {
            // Frame 0 is also what GetLipSyncFrame reports for a silent character, so the texture
            // and the portrait agree at rest.
            lipSyncTexture->SetFrame(0, false);
        }
        if (speech->lipSyncMode == LipSyncMode::LipSyncKit) LipSyncKitIntegration::Stop(this);
        if (speech->lipSyncMode == LipSyncMode::FacialAnimationKit)
            FacialAnimationIntegration::Stop(this);
    }
    lipSyncShapes.clear();
    isLipSyncing = false;
    if (engine::AudioSource* source = speechAudioSource.get()) source->Stop();
}

bool Char::IsPlayingStandardClip() const {
    const engine::AudioSource* source = audioSource.get();
    // The clip must be non-null, or an empty source would match an unset walkSound or runSound in
    // the comparison below.
    if (!source || !source->isPlaying() || !source->clip) return false;
    return source->clip == walkSound || source->clip == runSound;
}

void Char::PlayStandardAudio() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    // A running character with no run sound falls back to the walk sound, and the event then
    // reports walking.
    const bool running = isRunning && runSound;
    engine::AudioClip* clip = running ? runSound.get() : walkSound.get();
    if (!clip) return;
    // A clip already playing is left to finish, since restarting it on every call would stutter. A
    // change from walking to running swaps the clip at once. In the air nothing new starts, but a
    // sound under way is not cut off.
    if ((source->clip.get() == clip && source->isPlaying()) || !IsGrounded()) return;
    // Looping is off, so the sound repeats through further calls and ends by itself when they
    // cease.
    source->loop = false;
    source->clip = clip;
    source->Play();
    EventManager::Call_OnPlayFootstepSound(this, nullptr, !running, source, clip);
}

void Char::StopStandardAudio() {
    // Another clip on the same source plays on. The check also proves audioSource non-null before
    // it is used.
    if (IsPlayingStandardClip()) audioSource->Stop();
}

// Returns 99 for no expression and -1 for an unknown label. The first expression with a matching
// label wins.
int Char::GetExpressionID(const std::string& label) const {
    if (label == "None" || label == "none") return 99;
    for (const Expression& expression : expressions) {
        if (expression.label == label) return expression.ID;
    }
    return -1;
}

int Char::GetExpressionID() const {
    const Expression* current = CurrentExpression();
    // With no expression active this gives 0, not the 99 that SetExpression takes to clear it.
    return current ? current->ID : 0;
}

void Char::SetExpression(int ID) {
    const int previous = currentExpression_;
    // Cleared before the search, so an ID that isn't found leaves no expression active.
    currentExpression_ = -1;
    // 99 is reserved for clearing, so an expression that carried this ID could not be selected.
    if (ID == 99) {
        if (animEngine) animEngine->OnSetExpression();
        if (previous >= 0) EventManager::Call_OnCharacterSetExpression(this, nullptr);
        return;
    }
    for (size_t i = 0; i < expressions.size(); ++i) {
        if (expressions[i].ID != ID) continue;
        currentExpression_ = static_cast<int>(i);
        if (animEngine) animEngine->OnSetExpression();
        // The animation engine is told even when the same expression is set again; the event goes
        // out for a real change alone.
        if (currentExpression_ != previous) {
            EventManager::Call_OnCharacterSetExpression(this, &expressions[i]);
        }
        return;
    }
    QVDebug::LogWarning(
        "Cannot find expression with ID = " + std::to_string(ID) + " on character " + ObjectName(),
        this);
}

void Char::SetExpression(const std::string& label) {
    const int ID = GetExpressionID(label);
    // Returns before anything is altered, so an unknown label keeps the current expression, unlike
    // an unknown ID.
    if (ID < 0) {
        QVDebug::LogWarning(
            "Cannot find expression with name = " + label + " on character " + ObjectName(), this);
        return;
    }
    SetExpression(ID);
}

void Char::ClearExpression() {
    if (currentExpression_ >= 0) {
        currentExpression_ = -1;
        if (animEngine) animEngine->OnSetExpression();
        EventManager::Call_OnCharacterSetExpression(this, nullptr);
    }
    // The next line's portrait starts from its first frame, whichever icon it shows.
    portraitIcon.Reset();
    for (Expression& expression : expressions) expression.portraitIcon.Reset();
}

const Expression* Char::CurrentExpression() const {
    // The index is checked against the list's size as well, in case the list has shrunk since it
    // was set. The pointer refers into the list and holds until that list changes.
    return currentExpression_ >= 0 && currentExpression_ < static_cast<int>(expressions.size())
               ? &expressions[static_cast<size_t>(currentExpression_)]
               : nullptr;
}

CursorIconBase* Char::GetPortrait() {
    const Expression* current = CurrentExpression();
    // An expression without a texture falls back to the default portrait, so the result is never
    // null.
    if (useExpressions && current && current->portraitIcon.texture) {
        // Looked up again by index because CurrentExpression returns a const pointer and callers
        // need an icon they can change.
        return &expressions[static_cast<size_t>(currentExpression_)].portraitIcon;
    }
    return &portraitIcon;
}

engine::Sprite* Char::GetPortraitSprite() {
    CursorIconBase* portrait = GetPortrait();
    if (!portrait->isAnimated) return portrait->GetSprite();
    // Lip-syncing picks the frame from the current shape; otherwise the icon is told whether the
    // character is talking.
    if (isLipSyncing) return portrait->GetAnimatedSprite(GetLipSyncFrame());
    return portrait->GetAnimatedSprite(isTalking());
}

}  // namespace QV
