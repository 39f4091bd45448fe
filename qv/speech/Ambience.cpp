/*
 * Adapts the shared Soundtrack behaviour to ambience by supplying its own save fields and its own
 * group of settings. Soundtrack does the common work, while the small overrides here look up the
 * settings on each call and fall back to neutral values when there are none.
 */
#include "qv/speech/Ambience.h"

#include "qv/core/KickStarter.h"
#include "qv/save/MainData.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void Ambience::Awake() {
    soundType = SoundType::SFX;
    // Without settings playWhilePaused keeps the value it already had. Both fields are set before
    // the base Awake, so they are in place while it runs.
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        playWhilePaused = settings->playAmbienceWhilePaused;
    }
    Soundtrack::Awake();
}

void Ambience::SaveMainData(MainData& mainData) {
    // The order here, queues first and then times, differs from the order in LoadMainData. Check
    // each position when editing, since swapped arguments of the same type would still compile.
    SaveFields(mainData.lastAmbienceQueueData, mainData.ambienceQueueData,
               mainData.lastAmbienceTimeSamples, mainData.ambienceTimeSamples,
               mainData.oldAmbienceTimeSamples);
}

void Ambience::LoadMainData(const MainData& mainData) {
    // Absent optional fields are passed as empty text. Each value_or result is a temporary that
    // lives only until this call returns.
    Soundtrack::LoadMainData(
        mainData.ambienceTimeSamples, mainData.oldAmbienceTimeSamples.value_or(""),
        mainData.lastAmbienceTimeSamples, mainData.lastAmbienceQueueData.value_or(""),
        mainData.ambienceQueueData.value_or(""));
}

std::span<MusicStorage> Ambience::Storages() {
    SettingsManager* settings = KickStarter::settingsManager();
    // The span does not own the entries, so writes through it change the settings themselves.
    // Without settings it is empty and loops over it do nothing.
    return settings ? std::span<MusicStorage>(settings->ambienceStorages)
                    : std::span<MusicStorage>();
}

float Ambience::LoadFadeTime() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Zero is also the field's default, so missing settings behave like untouched ones.
    return settings ? settings->loadAmbienceFadeTime : 0.0f;
}

bool Ambience::CrossfadeWhenLoading() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    // The null test comes first and short-circuits, so the field is never read through a null
    // pointer.
    return settings && settings->crossfadeAmbienceWhenLoading;
}

bool Ambience::RestartTrackWhenLoading() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->restartAmbienceTrackWhenLoading;
}

}  // namespace QV
