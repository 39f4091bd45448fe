#pragma once
// One authored music or ambience track of the settings, addressed by its ID.

#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace QV {

struct MusicStorage {
    int ID = 0;
    std::string label;
    engine::Ref<engine::AudioClip> audioClip;
    float relativeVolume = 1.0f;
    // None: the settings' group for the player's sound type.
    engine::Ref<engine::AudioMixerGroup> overrideMixerGroup;

    MusicStorage() = default;
    // A new entry of a list: the lowest ID the list does not use yet.
    explicit MusicStorage(std::span<const int> idsInUse);

    // The label, else the clip's name, else "Untitled".
    std::string Label() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(audioClip);
        QV_FIELD(relativeVolume);
        QV_FIELD(overrideMixerGroup);
    }
};

}  // namespace QV
