/*
 * Declares an action that hands control to the application, the save system, the scene changer or
 * the game's start-up code, depending on its type. The scene settings and the two flags matter
 * only for a restart; the other types ignore them. AssignValues has to run first so that a restart
 * sees the bound scene.
 */
#pragma once
// Quits, loads the autosave, resets the scene, restarts the game or resets its data. It has no
// outputs: the list that runs it ends with it.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"
#include "qv/core/SettingsTypes.h"

namespace QV {

// Each value has its own case in Run, which has no default, so a new value does nothing until a
// case is added.
enum class QV_EndGameType {
    QuitGame = 0,
    LoadAutosave = 1,
    ResetScene = 2,
    RestartGame = 3,
    ResetData = 4,
};
QV_ENUM_TABLE(QV_EndGameType, {QV_EndGameType::QuitGame, "QuitGame"},
              {QV_EndGameType::LoadAutosave, "LoadAutosave"},
              {QV_EndGameType::ResetScene, "ResetScene"},
              {QV_EndGameType::RestartGame, "RestartGame"},
              {QV_EndGameType::ResetData, "ResetData"})

class ActionEndGame : public Action {
public:
    QV_EndGameType endGameType = QV_EndGameType::QuitGame;
    // Says which of sceneNumber and sceneName is read; the other has no effect.
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;
    // Passed on to the restart together with killActionLists, and not used by ResetData.
    bool resetMenus = false;
    bool killActionLists = false;

    ActionCategory Category() const override { return ActionCategory::Engine; }
    std::string Title() const override { return "End game"; }
    std::string Description() const override {
        return "Ends the current game, either by loading an autosave, restarting or quitting the "
               "game executable.";
    }

    int NumSockets() const override { return 0; }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(endGameType);
        QV_FIELD(chooseSceneBy);
        QV_FIELD(sceneNumber);
        QV_FIELD(sceneNumberParameterID);
        QV_FIELD(sceneName);
        QV_FIELD(sceneNameParameterID);
        QV_FIELD(resetMenus);
        QV_FIELD(killActionLists);
    }

private:
    void Restart() const;
};

}  // namespace QV
