/*
 * Adds no settings to EventBase, so the hook cannot be tied to one scene. The scene's name exists
 * only as the handler's argument, taken by reference for the length of the call and never kept as
 * a member.
 */
#pragma once
// Runs when a scene has finished preloading.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class EventSceneCompletePreload : public EventBase {
public:
    EventSceneCompletePreload();
    EventSceneCompletePreload(int _id, std::string _label, ActionListAsset* _actionListAsset,
                              std::vector<int> _parameterIDs);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
    }

private:
    void OnCompleteScenePreload(const std::string& nextSceneName);
};

}  // namespace QV
