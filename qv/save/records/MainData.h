#pragma once
// The global record of a save. Each owner receives the record and returns it with its own
// fields set; the fields are in the order of the serialised record. A new record has every
// number 0, every flag false and every text and list null, as in a save no owner wrote to.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "qv/save/records/ScriptData.h"

namespace QV {

class MainData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.MainData";
    static constexpr bool kNrbfValueType = true;

    int currentPlayerID = 0;
    // The framework's game time scale.
    float timeScale = 0.0f;
    int previousSceneIndex = 0;
    std::optional<std::string> previousSceneName;
    // Global variables not linked to options, in the variables text.
    std::optional<std::string> runtimeVariablesData;
    std::optional<std::string> customTokenData;
    std::optional<std::string> menuLockData;
    std::optional<std::string> menuVisibilityData;
    std::optional<std::string> menuElementVisibilityData;
    std::optional<std::string> menuJournalData;
    // Constant IDs of the objects of the arrow prompt on screen and the running conversation.
    int activeArrows = 0;
    int activeConversation = 0;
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
    bool canKeyboardControlMenusDuringGameplay = false;
    // The toggled cursor: 1 on, 2 off, 0 not recorded.
    int toggleCursorState = 0;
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
    int movementMethod = 0;
    std::optional<std::string> activeAssetLists;
    std::optional<std::string> activeInputsData;
    std::optional<std::string> timersData;
    // The play-once speech lines already spoken.
    std::optional<std::string> spokenLinesData;
    // Objectives shared by all players.
    std::optional<std::string> globalObjectivesData;
    // Records of the remembered components on persistent objects.
    std::optional<std::vector<ScriptData>> persistentScriptData;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(currentPlayerID);
        QV_FIELD(timeScale);
        QV_FIELD(previousSceneIndex);
        QV_FIELD(previousSceneName);
        QV_FIELD(runtimeVariablesData);
        QV_FIELD(customTokenData);
        QV_FIELD(menuLockData);
        QV_FIELD(menuVisibilityData);
        QV_FIELD(menuElementVisibilityData);
        QV_FIELD(menuJournalData);
        QV_FIELD(activeArrows);
        QV_FIELD(activeConversation);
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
        QV_FIELD(canKeyboardControlMenusDuringGameplay);
        QV_FIELD(toggleCursorState);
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
        QV_FIELD(movementMethod);
        QV_FIELD(activeAssetLists);
        QV_FIELD(activeInputsData);
        QV_FIELD(timersData);
        QV_FIELD(spokenLinesData);
        QV_FIELD(globalObjectivesData);
        QV_FIELD(persistentScriptData);
    }
};

}  // namespace QV
