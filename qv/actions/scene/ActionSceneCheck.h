/*
 * Declares a yes-or-no check on a scene and the settings it is authored with. A scene can be given
 * by number or by name, and the two are stored side by side, each with its own parameter ID.
 * AssignValues receives the parameters, CheckCondition gives the answer, and the two private
 * checks take a player's record together with a flag for a missing one. Compare applies the chosen
 * condition to an equality result.
 */
#pragma once
// Compares the current or the previous scene (of the game, or of a player) with a named or
// numbered scene.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"
#include "qv/core/SettingsTypes.h"

namespace QV {

enum class SceneToCheck { Current = 0, Previous = 1 };
QV_ENUM_TABLE(SceneToCheck, {SceneToCheck::Current, "Current"},
              {SceneToCheck::Previous, "Previous"})

// -1: not chosen.
enum class ChooseSceneByPlayerSwitching { Number = 0, Name = 1, CurrentMain = 2 };
QV_ENUM_TABLE(ChooseSceneByPlayerSwitching, {ChooseSceneByPlayerSwitching::Number, "Number"},
              {ChooseSceneByPlayerSwitching::Name, "Name"},
              {ChooseSceneByPlayerSwitching::CurrentMain, "CurrentMain"})

class PlayerData;

class ActionSceneCheck : public ActionCheck {
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    SceneToCheck sceneToCheck = SceneToCheck::Current;
    // Starts at -1, which equals none of the three enumerators and has no row in the enum table;
    // the cast is valid because an enum class is backed by int.
    ChooseSceneByPlayerSwitching chooseSceneByPlayerSwitching =
        static_cast<ChooseSceneByPlayerSwitching>(-1);
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;
    int playerID = -1;
    int playerParameterID = -1;
    // Only EqualTo and NotEqualTo apply.
    IntCondition intCondition = IntCondition::EqualTo;

    // Working state: unlike the fields above, it is not listed in Reflect.
    int runtimePlayerID = -1;

    ActionCategory Category() const override { return ActionCategory::Scene; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Queries either the current scene, or the last one visited.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(chooseSceneBy);
        QV_FIELD(sceneToCheck);
        QV_FIELD(chooseSceneByPlayerSwitching);
        QV_FIELD(sceneNumber);
        QV_FIELD(sceneNumberParameterID);
        QV_FIELD(sceneName);
        QV_FIELD(sceneNameParameterID);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(intCondition);
    }

private:
    // Any condition but NotEqualTo is treated as EqualTo: with equal false, NotEqualTo gives true
    // and the rest give false.
    bool Compare(bool equal) const {
        return intCondition == IntCondition::NotEqualTo ? !equal : equal;
    }
    bool CheckByName(const PlayerData* record, bool missingRecord);
    bool CheckByNumber(const PlayerData* record, bool missingRecord);
};

}  // namespace QV
