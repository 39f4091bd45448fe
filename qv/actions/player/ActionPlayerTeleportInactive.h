#pragma once
// Moves an inactive player: into the current scene at a player start, or to another scene
// (taking effect when that scene opens). Waits for the move to complete, also while skipping.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/core/SettingsTypes.h"
#include "qv/save/records/TeleportPlayerStartMethod.h"

namespace QV {

class PlayerStart;

class ActionPlayerTeleportInactive : public Action {
public:
    int playerID = 0;
    int playerIDParameterID = -1;
    bool moveToCurrentScene = true;
    engine::Ref<PlayerStart> newTransform;
    int newTransformConstantID = 0;
    int newTransformParameterID = -1;
    TeleportPlayerStartMethod teleportPlayerStartMethod = TeleportPlayerStartMethod::EnteredHere;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string newSceneName;
    int newSceneIndex = 0;

    engine::Ref<PlayerStart> runtimeNewTransform;
    bool moveComplete = false;

    ActionCategory Category() const override { return ActionCategory::Player; }
    std::string Title() const override { return "Teleport inactive"; }
    std::string Description() const override {
        return "Moves the recorded position of an inactive Player to the current scene.";
    }

    bool RunNormallyWhenSkip() const override { return true; }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(playerID);
        QV_FIELD(playerIDParameterID);
        QV_FIELD(moveToCurrentScene);
        QV_FIELD(newTransform);
        QV_FIELD(newTransformConstantID);
        QV_FIELD(newTransformParameterID);
        QV_FIELD(teleportPlayerStartMethod);
        QV_FIELD(chooseSceneBy);
        QV_FIELD(newSceneName);
        QV_FIELD(newSceneIndex);
    }

private:
    // Dropped when the action goes, so a late completion finds nothing to tell.
    std::shared_ptr<bool> completion_;
};

}  // namespace QV
