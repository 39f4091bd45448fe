/*
 * Hands the save system a request to move an inactive player, then holds the action list until
 * that move reports completion. AssignValues must run first, since it resolves the player start
 * that Run passes on. The completion flag is shared between the action and its callback, so later
 * calls to Run simply poll it.
 */
#include "qv/actions/player/ActionPlayerTeleportInactive.h"

#include "qv/characters/PlayerStart.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionPlayerTeleportInactive::AssignValues(std::vector<ActionParameter>* parameters) {
    playerID = AssignInteger(parameters, playerIDParameterID, playerID);
    runtimeNewTransform = AssignFile<PlayerStart>(parameters, newTransformParameterID,
                                                  newTransformConstantID, newTransform.get());
}

float ActionPlayerTeleportInactive::Run() {
    if (isRunning) {
        // Keeps the list paused while the flag of the pending request is still false.
        if (completion_ && !*completion_) return defaultPauseTime;
        moveComplete = true;
        isRunning = false;
        return 0.0f;
    }
    SaveSystem* saves = KickStarter::saveSystem();
    if (!saves) return 0.0f;
    moveComplete = false;
    completion_ = std::make_shared<bool>(false);
    // The callback holds only a weak reference. Destroying the action or starting another run
    // frees the old flag, so a late callback cannot write to it.
    std::weak_ptr<bool> done = completion_;
    auto onComplete = [done] {
        if (auto flag = done.lock()) *flag = true;
    };

    if (moveToCurrentScene) {
        saves->MoveInactivePlayerToCurrentScene(playerID, teleportPlayerStartMethod,
                                                runtimeNewTransform.get(), onComplete);
    } else {
        // The scene goes the way the settings name scenes, whichever way the action names it.
        const SettingsManager* settings = KickStarter::settingsManager();
        const SceneChanger* changer = KickStarter::sceneChanger();
        if (settings && settings->referenceScenesInSave == ChooseSceneBy::Name) {
            std::string name = newSceneName;
            if (chooseSceneBy == ChooseSceneBy::Number) {
                name = changer ? changer->IndexToName(newSceneIndex) : "";
            }
            // A start in another scene is passed by its constant ID, whereas the current-scene
            // branch passes the resolved object.
            saves->MoveInactivePlayer(playerID, name, teleportPlayerStartMethod,
                                      newTransformConstantID, onComplete);
        } else {
            int index = newSceneIndex;
            if (chooseSceneBy == ChooseSceneBy::Name) {
                // Without a scene changer the name cannot be looked up, and -1 is passed as the
                // index.
                index = changer ? changer->NameToIndex(newSceneName) : -1;
            }
            saves->MoveInactivePlayer(playerID, index, teleportPlayerStartMethod,
                                      newTransformConstantID, onComplete);
        }
    }
    // The callback may already have fired inside the call above, in which case the action ends
    // without pausing.
    moveComplete = *completion_;
    if (moveComplete) return 0.0f;
    isRunning = true;
    return defaultPauseTime;
}

}  // namespace QV
