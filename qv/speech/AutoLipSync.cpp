/*
 * Each LateUpdate calls Listen, which leaves a smoothed amount in output, and then shifts one
 * component of the jaw by it. Awake has to run first, as it fetches the source and the character
 * and keeps the rest rotation that the non-additive mode starts from.
 */
#include "qv/speech/AutoLipSync.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/save/Options.h"

namespace QV {

void AutoLipSync::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    _character = GetComponent<Char>();
    if (jawBone) originalRotation = jawBone->localRotation();
    array.assign(static_cast<size_t>(std::max(width, 0)), 0.0f);
}

void AutoLipSync::Listen() {
    engine::AudioSource* source = _audioSource.get();
    if (!source || !source->isPlaying() || width <= 0) {
        output = 0.0f;
        return;
    }
    array.resize(static_cast<size_t>(width));
    source->GetOutputData(array, 0);
    float mean = 0.0f;
    for (float sample : array) mean += std::fabs(sample);
    mean /= static_cast<float>(array.size());
    // The player's speech volume is taken back out, so the jaw opens as far at any volume.
    const float speechVolume = Options::GetSpeechVolume();
    if (speechVolume > 0.0f) mean /= speechVolume;
    const float v = std::fabs(mean - volume) > bin ? mean : volume;
    // With volume at 0 and bin at 0.04, a mean of 0.2 gives 0.12; a mean of 0.5 or more reaches
    // the ceiling of 0.3.
    volume = 2.0f * v < 0.0f ? 0.0f : std::min(2.0f * v, 1.0f) * 0.3f;
    // The clamp to 1 keeps a long frame from overshooting the target. A frame of 0.02 s at a
    // factor of 10 moves output a fifth of the way.
    const float t = std::clamp(engine::Time::deltaTime() * std::fabs(rotationFactor), 0.0f, 1.0f);
    output += (volume - output) * t;
}

void AutoLipSync::LateUpdate() {
    Listen();
    const Char* character = _character.get();
    // Without a Char this exit is not taken, and the jaw is written even in silence.
    if (character && !character->isTalking() && output == 0.0f) return;
    engine::Transform* jaw = jawBone.get();
    if (!jaw) return;
    engine::Quaternion rotation = isAdditive ? jaw->localRotation() : originalRotation;
    const float amount = rotationFactor < 0.0f ? output : -output;
    switch (coordinateToAffect) {
        case Coord::W:
            rotation.w += amount;
            break;
        case Coord::X:
            rotation.x += amount;
            break;
        case Coord::Y:
            rotation.y += amount;
            break;
        case Coord::Z:
            rotation.z += amount;
            break;
    }
    jawRotation = rotation;
    jaw->localRotation(rotation);
}

}  // namespace QV
