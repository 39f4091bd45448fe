#pragma once
// Pauses or resumes another list. A pause takes effect when the list's running actions end;
// with willWait the action waits until then. No list can pause itself.

#include <vector>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListType.h"

namespace QV {

class RuntimeActionList;

enum class PauseResume { Pause = 0, Resume = 1 };
QV_ENUM_TABLE(PauseResume, {PauseResume::Pause, "Pause"}, {PauseResume::Resume, "Resume"})

class ActionPauseActionList : public Action {
public:
    PauseResume pauseResume = PauseResume::Pause;
    ActionListSource listSource = ActionListSource::InScene;
    engine::Ref<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<ActionListAsset> actionListAsset;
    bool rerunPausedActions = false;

    // Run state.
    engine::Ref<ActionList> _runtimeActionList;
    std::vector<engine::Ref<RuntimeActionList>> runtimeActionLists;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Pause or resume"; }
    std::string Description() const override { return "Pauses and resumes ActionLists."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(pauseResume);
        QV_FIELD(listSource);
        QV_FIELD(actionList);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(actionListAsset);
        QV_FIELD(rerunPausedActions);
    }

private:
    float Start();
    bool StillRunning() const;
};

}  // namespace QV
