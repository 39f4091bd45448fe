#pragma once
// The saved state of one sound: whether and where it plays, its clip and its volume, fade and
// volume-change state.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class SoundData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.SoundData";

    bool isPlaying = false;
    bool isLooping = false;
    int samplePoint = 0;
    // The clip's asset identifier; empty for no clip.
    std::string clipID;
    float relativeVolume = 0.0f;
    float maxVolume = 0.0f;
    float smoothVolume = 0.0f;
    float fadeTime = 0.0f;
    float originalFadeTime = 0.0f;
    int fadeType = 0;
    float otherVolume = 0.0f;
    float targetRelativeVolume = 0.0f;
    float originalRelativeVolume = 0.0f;
    float relativeChangeTime = 0.0f;
    float originalRelativeChangeTime = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isPlaying);
        QV_FIELD(isLooping);
        QV_FIELD(samplePoint);
        QV_FIELD(clipID);
        QV_FIELD(relativeVolume);
        QV_FIELD(maxVolume);
        QV_FIELD(smoothVolume);
        QV_FIELD(fadeTime);
        QV_FIELD(originalFadeTime);
        QV_FIELD(fadeType);
        QV_FIELD(otherVolume);
        QV_FIELD(targetRelativeVolume);
        QV_FIELD(originalRelativeVolume);
        QV_FIELD(relativeChangeTime);
        QV_FIELD(originalRelativeChangeTime);
    }
};

}  // namespace QV
