/*
 * Stores the settings for a test on saves or profiles, whose result chooses the branch taken by
 * the base check action. A single integer serves as count, slot or ID depending on the test, and
 * one parameter can replace it in each of those roles.
 */
#pragma once
// Tests the number of saves or profiles, whether saving is possible, whether a slot is empty,
// and whether a profile exists by slot, ID or name.

#include <string>

#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"

namespace QV {

enum class SaveCheck {
    NumberOfSaveGames = 0,
    NumberOfProfiles = 1,
    IsSavingPossible = 2,
    IsSlotEmpty = 3,
    DoesProfileExist = 4,
    DoesProfileNameExist = 5
};
QV_ENUM_TABLE(SaveCheck, {SaveCheck::NumberOfSaveGames, "NumberOfSaveGames"},
              {SaveCheck::NumberOfProfiles, "NumberOfProfiles"},
              {SaveCheck::IsSavingPossible, "IsSavingPossible"},
              {SaveCheck::IsSlotEmpty, "IsSlotEmpty"},
              {SaveCheck::DoesProfileExist, "DoesProfileExist"},
              {SaveCheck::DoesProfileNameExist, "DoesProfileNameExist"})

class ActionSaveCheck : public ActionCheck {
public:
    SaveCheck saveCheck = SaveCheck::NumberOfSaveGames;
    // Matters only when counting save games.
    bool includeAutoSaves = true;
    // True reads intValue as a slot, false as an ID, for both the empty-slot and the profile test.
    bool checkByElementIndex = false;
    bool checkByName = false;
    // The number a count is compared with, or the slot or ID being looked for. The saving and
    // profile name tests do not use it.
    int intValue = 0;
    int checkParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;
    // Used only when a profile is looked up by slot, to add that list's offset.
    std::string menuName;
    std::string elementName;
    // The global variable whose text is the profile name to look for.
    int profileVarID = 0;

    ActionCategory Category() const override { return ActionCategory::Save; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Queries the number of save files or profiles created, or if saving is possible.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override {
        intValue = AssignInteger(parameters, checkParameterID, intValue);
    }
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(saveCheck);
        QV_FIELD(includeAutoSaves);
        QV_FIELD(checkByElementIndex);
        QV_FIELD(checkByName);
        QV_FIELD(intValue);
        QV_FIELD(checkParameterID);
        QV_FIELD(intCondition);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
        QV_FIELD(profileVarID);
    }

private:
    bool ProfileExists() const;
};

}  // namespace QV
