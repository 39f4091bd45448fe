/*
 * Ties the general soundtrack player to the music side of the settings and of the save record.
 * Each override reads the settings manager at the moment of the call, so a changed setting counts
 * at once, and without a manager it gives a neutral answer: false, 0 or an empty list.
 */
#include "qv/speech/Music.h"

#include "qv/core/KickStarter.h"
#include "qv/save/MainData.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void Music::Awake() {
    // The sound type and pause rule are set before Soundtrack::Awake, so that the base class
    // starts with them in place.
    soundType = SoundType::Music;
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        playWhilePaused = settings->playMusicWhilePaused;
    }
    Soundtrack::Awake();
}

void Music::SaveMainData(MainData& mainData) {
    // SaveFields takes the two queues first, while the load call below begins with the sample
    // positions. Keep each field in its own place when changing either list.
    SaveFields(mainData.lastMusicQueueData, mainData.musicQueueData, mainData.lastMusicTimeSamples,
               mainData.musicTimeSamples, mainData.oldMusicTimeSamples);
}

void Music::LoadMainData(const MainData& mainData) {
    Soundtrack::LoadMainData(mainData.musicTimeSamples, mainData.oldMusicTimeSamples.value_or(""),
                             mainData.lastMusicTimeSamples,
                             mainData.lastMusicQueueData.value_or(""),
                             mainData.musicQueueData.value_or(""));
}

bool Music::EndsOthers() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->autoEndOtherMusicWhenPlayed;
}

std::span<MusicStorage> Music::Storages() {
    SettingsManager* settings = KickStarter::settingsManager();
    // The span views the settings' own list without copying it, so adding or removing tracks there
    // makes it stale.
    return settings ? std::span<MusicStorage>(settings->musicStorages) : std::span<MusicStorage>();
}

float Music::LoadFadeTime() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->loadMusicFadeTime : 0.0f;
}

bool Music::CrossfadeWhenLoading() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->crossfadeMusicWhenLoading;
}

bool Music::RestartTrackWhenLoading() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->restartMusicTrackWhenLoading;
}

}  // namespace QV
