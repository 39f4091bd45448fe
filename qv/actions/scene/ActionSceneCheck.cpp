/*
 * Compares the current or previous scene with a chosen one, either for the running game or for a
 * player's saved record. AssignValues resolves the inputs, then CheckCondition picks the source
 * and passes it to CheckByName or CheckByNumber. Those two follow the same steps on different
 * keys, so a change to one usually belongs in the other as well. A null record means the live
 * scene is used, unless missingRecord says that a record was wanted.
 */
#include "qv/actions/scene/ActionSceneCheck.h"

#include "qv/actions/scene/SceneTarget.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionSceneCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    sceneNumber = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    sceneName = AssignString(parameters, sceneNameParameterID, sceneName);
    // The resolved ID goes into a separate field, so CheckCondition can overwrite it without
    // losing playerID.
    runtimePlayerID = AssignInteger(parameters, playerParameterID, playerID);
}

bool ActionSceneCheck::CheckCondition() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without player switching, -1 makes forPlayer false, and the live scene is checked instead of
    // a record.
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) runtimePlayerID = -1;
    const SceneChanger* changer = KickStarter::sceneChanger();
    SaveSystem* saves = KickStarter::saveSystem();
    const bool currentMain =
        chooseSceneByPlayerSwitching == ChooseSceneByPlayerSwitching::CurrentMain;
    const PlayerData* record = nullptr;
    const bool forPlayer = runtimePlayerID >= 0 && !currentMain;
    // If there is no save system, record stays null and is reported as missing, just like an
    // unknown player.
    if (forPlayer && saves) record = saves->GetPlayerData(runtimePlayerID);

    // Previous by an empty name asks whether there is a previous scene at all.
    if (sceneToCheck == SceneToCheck::Previous && chooseSceneBy == ChooseSceneBy::Name &&
        sceneName.empty() && (!forPlayer || record)) {
        const std::string previous =
            record ? record->previousSceneName : (changer ? changer->PreviousSceneName() : "");
        // Compare receives true when there is no previous scene. A missing changer counts as none.
        return Compare(previous.empty());
    }
    // CurrentMain is not a way to name a scene, so it leaves chooseSceneBy alone. Other choices
    // are copied over it, because both checks build their target from that field.
    if (!currentMain && static_cast<int>(chooseSceneByPlayerSwitching) >= 0) {
        chooseSceneBy = static_cast<ChooseSceneBy>(chooseSceneByPlayerSwitching);
    }
    // The key depends on how saves refer to scenes, not on how the target was chosen: a scene
    // picked by number can still be compared by name. Without settings, numbers are used.
    const bool byName = settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
    return byName ? CheckByName(record, forPlayer && !record)
                  : CheckByNumber(record, forPlayer && !record);
}

bool ActionSceneCheck::CheckByName(const PlayerData* record, bool missingRecord) {
    const SceneChanger* changer = KickStarter::sceneChanger();
    const bool previous = sceneToCheck == SceneToCheck::Previous;
    std::string actual =
        previous ? (changer ? changer->PreviousSceneName() : "") : SceneChanger::CurrentSceneName();
    // A record overrides the live name read above.
    if (record) actual = previous ? record->previousSceneName : record->currentSceneName;
    if (missingRecord) {
        LogWarning("Could not find scene data for Player ID = " + std::to_string(runtimePlayerID));
        actual.clear();
    }
    // Compare is bypassed here. With Previous, this asks whether the scene before had the same
    // name as the one now open.
    if (chooseSceneByPlayerSwitching == ChooseSceneByPlayerSwitching::CurrentMain) {
        return actual == SceneChanger::CurrentSceneName();
    }
    // Also reached when a missing record cleared the name. The result is false whatever comparison
    // is chosen, so a test for "not equal" fails as well.
    if (previous && actual.empty()) {
        LogWarning(
            "The Previous scene's name is currently empty - is this the game's first scene?");
        return false;
    }
    const SceneTarget target =
        SceneTarget::From(chooseSceneBy, sceneNumber, QuelGame::ConvertTokens(sceneName));
    return Compare(actual == target.name);
}

bool ActionSceneCheck::CheckByNumber(const PlayerData* record, bool missingRecord) {
    const SceneChanger* changer = KickStarter::sceneChanger();
    const bool previous = sceneToCheck == SceneToCheck::Previous;
    int actual = previous ? (changer ? changer->PreviousSceneIndex() : -1)
                          : SceneChanger::CurrentSceneIndex();
    if (record) actual = previous ? record->previousScene : record->currentScene;
    if (missingRecord) {
        LogWarning("Could not find scene data for Player ID = " + std::to_string(runtimePlayerID));
        actual = 0;
    }
    if (chooseSceneByPlayerSwitching == ChooseSceneByPlayerSwitching::CurrentMain) {
        return actual == SceneChanger::CurrentSceneIndex();
    }
    // A missing changer gives -1 and ends here too, before Compare can match a negative index with
    // the target's.
    if (previous && actual < 0) {
        LogWarning("The Previous scene's Build Index is currently " + std::to_string(actual) +
                   " - is this the game's first scene?");
        return false;
    }
    // Tokens in the name are converted at each check, so the target follows their present values.
    const SceneTarget target =
        SceneTarget::From(chooseSceneBy, sceneNumber, QuelGame::ConvertTokens(sceneName));
    return Compare(actual == target.index);
}

}  // namespace QV
