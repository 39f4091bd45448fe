/*
 * Carries out one of five ways to end or reset play and returns without waiting. AssignValues
 * binds the scene number and name first, though only a restart uses them. Restart converts between
 * the two when the action and the settings identify scenes differently.
 */
#include "qv/actions/engine/ActionEndGame.h"

#include "engine/platform/Application.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionEndGame::AssignValues(std::vector<ActionParameter>* parameters) {
    sceneNumber = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    sceneName = AssignString(parameters, sceneNameParameterID, sceneName);
}

// With scenes stored by name and the action set to number 3, the name at index 3 is looked up and
// passed on. With scenes stored by index, a chosen name is turned into its index instead.
void ActionEndGame::Restart() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const SceneChanger* changer = KickStarter::sceneChanger();
    // The restart names its scene the way the settings store scenes.
    if (settings && settings->referenceScenesInSave == ChooseSceneBy::Name) {
        std::string name = sceneName;
        // Without a scene changer the lookup gives an empty name here, and -1 in the index case
        // below.
        if (chooseSceneBy == ChooseSceneBy::Number)
            name = changer ? changer->IndexToName(sceneNumber) : "";
        KickStarter::RestartGame(resetMenus, name, killActionLists);
        return;
    }
    int index = sceneNumber;
    if (chooseSceneBy == ChooseSceneBy::Name)
        index = changer ? changer->NameToIndex(sceneName) : -1;
    KickStarter::RestartGame(resetMenus, index, killActionLists);
}

float ActionEndGame::Run() {
    switch (endGameType) {
        case QV_EndGameType::QuitGame:
            engine::Application::Quit();
            break;
        case QV_EndGameType::LoadAutosave:
            SaveSystem::LoadAutoSave();
            break;
        case QV_EndGameType::ResetScene:
            if (SceneChanger* changer = KickStarter::sceneChanger()) changer->ResetCurrentScene();
            break;
        case QV_EndGameType::RestartGame:
            Restart();
            break;
        case QV_EndGameType::ResetData:
            KickStarter::ResetData();
            break;
    }
    return 0.0f;
}

}  // namespace QV
