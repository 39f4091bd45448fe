/*
 * Adds no settings of its own to EventBase: there is nothing to filter on, so Reflect visits only
 * the base. The language reaches the action list as a run-time value and is not stored in the
 * hook.
 */
#pragma once
// Runs when the language is set.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class EventOptionsLanguage : public EventBase {
public:
    EventOptionsLanguage();
    EventOptionsLanguage(int _id, std::string _label, ActionListAsset* _actionListAsset,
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
    void OnChangeLanguage(int language);
};

}  // namespace QV
