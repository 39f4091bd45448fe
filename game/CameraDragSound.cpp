/*
 * Each Update measures the camera drag through the player input, eases the sound's pitch toward a
 * target set by that speed, then starts or fades the sound by comparing the speed with
 * minThreshold.
 */
#include "game/CameraDragSound.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/math/MathTypes.h"
#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/speech/Sound.h"

namespace Game {

namespace {

constexpr float kFadeOutTime = 0.2f;
// The share of the way to the target pitch covered per second.
constexpr float kPitchRate = 3.0f;

}  // namespace

float CameraDragSound::DragSpeed() {
    const QV::PlayerInput* input = QV::KickStarter::playerInput();
    if (!input || input->GetDragState() != QV::DragState::_Camera) return 0.0f;
    return glm::length(input->GetDragVector());
}

void CameraDragSound::Update() {
    QV::Sound* sound = moveSound.get();
    if (!sound) return;
    const float speed = DragSpeed();
    if (slidePitchFactor > 0.0f) {
        if (engine::AudioSource* source = sound->audioSource()) {
            const float target = std::min(slidePitchFactor * speed, 1.0f);
            // At 60 frames a second t is about 0.05; the clamp keeps a frame longer than a third
            // of a second from overshooting the target.
            const float t = std::clamp(kPitchRate * engine::Time::deltaTime(), 0.0f, 1.0f);
            source->pitch += (target - source->pitch) * t;
        }
    }
    if (speed > minThreshold) {
        if (!sound->IsPlaying()) sound->Play(true);
    } else if (sound->IsPlaying() && !sound->IsFading()) {
        // Reached only when no fade is running, so the fade is not restarted every frame.
        sound->FadeOut(kFadeOutTime);
    }
}

}  // namespace Game
