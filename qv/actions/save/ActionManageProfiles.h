#pragma once
// Creates, deletes, renames or switches an options profile.

#include <string>

#include "qv/actionlists/Action.h"
#include "qv/actions/save/SaveActionTypes.h"

namespace QV {

enum class ManageProfileType {
    CreateProfile = 0,
    DeleteProfile = 1,
    RenameProfile = 2,
    SwitchActiveProfile = 3
};
QV_ENUM_TABLE(ManageProfileType, {ManageProfileType::CreateProfile, "CreateProfile"},
              {ManageProfileType::DeleteProfile, "DeleteProfile"},
              {ManageProfileType::RenameProfile, "RenameProfile"},
              {ManageProfileType::SwitchActiveProfile, "SwitchActiveProfile"})

class ActionManageProfiles : public Action {
public:
    ManageProfileType manageProfileType = ManageProfileType::CreateProfile;
    DeleteProfileType deleteProfileType = DeleteProfileType::ActiveProfile;
    int profileIndex = 0;
    int profileIndexParameterID = -1;
    int varID = -1;
    int slotVarID = 0;
    std::string customLabel;
    bool useCustomLabel = false;
    bool preProcessTokens = true;
    std::string menuName;
    std::string elementName;

    std::string newProfileLabel;

    ActionCategory Category() const override { return ActionCategory::Save; }
    std::string Title() const override { return "Manage profiles"; }
    std::string Description() const override {
        return "Creates, renames and deletes save game profiles.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(manageProfileType);
        QV_FIELD(deleteProfileType);
        QV_FIELD(profileIndex);
        QV_FIELD(profileIndexParameterID);
        QV_FIELD(varID);
        QV_FIELD(slotVarID);
        QV_FIELD(customLabel);
        QV_FIELD(useCustomLabel);
        QV_FIELD(preProcessTokens);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
    }

    // The profile slot as the named profiles list shows it, and whether that list shows the
    // active profile; false (with a warning) when the slot cannot be used. The two kinds that
    // ask word the fixed-profile warning differently (listWord).
    static bool ProfilesListSlot(const std::string& menuName, const std::string& elementName,
                                 int& slot, bool& includeActive,
                                 const char* listWord = "ProfilesLst");

private:
    std::string OperationName() const;
};

}  // namespace QV
