#pragma once
// The global record of a save. Its owners each fill their own fields; only the fields of the
// owners built so far are here, in the order of the serialised record.

#include <optional>
#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class MainData {
public:
    int previousSceneIndex = 0;
    // Texts are null in a new record, as in a save that no owner has written to.
    std::optional<std::string> previousSceneName;
    std::optional<std::string> runtimeVariablesData;
    std::optional<std::string> customTokenData;
    // The selected inventory item's ID, -1 when none, and whether it is being given.
    int selectedInventoryID = 0;
    bool isGivingItem = false;
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;
    std::optional<std::string> musicQueueData;
    std::optional<std::string> lastMusicQueueData;
    int musicTimeSamples = 0;
    int lastMusicTimeSamples = 0;
    std::optional<std::string> oldMusicTimeSamples;
    std::optional<std::string> ambienceQueueData;
    std::optional<std::string> lastAmbienceQueueData;
    int ambienceTimeSamples = 0;
    int lastAmbienceTimeSamples = 0;
    std::optional<std::string> oldAmbienceTimeSamples;
    std::optional<std::string> timersData;
    // The play-once speech lines already spoken.
    std::optional<std::string> spokenLinesData;
    // Objectives shared by all players.
    std::string globalObjectivesData;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(previousSceneIndex);
        QV_FIELD(previousSceneName);
        QV_FIELD(runtimeVariablesData);
        QV_FIELD(customTokenData);
        QV_FIELD(selectedInventoryID);
        QV_FIELD(isGivingItem);
        QV_FIELD(cursorIsOff);
        QV_FIELD(inputIsOff);
        QV_FIELD(interactionIsOff);
        QV_FIELD(menuIsOff);
        QV_FIELD(movementIsOff);
        QV_FIELD(cameraIsOff);
        QV_FIELD(triggerIsOff);
        QV_FIELD(playerIsOff);
        QV_FIELD(musicQueueData);
        QV_FIELD(lastMusicQueueData);
        QV_FIELD(musicTimeSamples);
        QV_FIELD(lastMusicTimeSamples);
        QV_FIELD(oldMusicTimeSamples);
        QV_FIELD(ambienceQueueData);
        QV_FIELD(lastAmbienceQueueData);
        QV_FIELD(ambienceTimeSamples);
        QV_FIELD(lastAmbienceTimeSamples);
        QV_FIELD(oldAmbienceTimeSamples);
        QV_FIELD(timersData);
        QV_FIELD(spokenLinesData);
        QV_FIELD(globalObjectivesData);
    }
};

}  // namespace QV
