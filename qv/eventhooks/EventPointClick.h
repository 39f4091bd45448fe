/*
 * Stores nothing beyond the EventBase data. The path comes by const reference and is only read
 * during the handler call, and what the action list gets from it is a single point and a flag, not
 * the whole path.
 */
#pragma once
// Runs when the player moves by point and click.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "qv/eventhooks/EventBase.h"

namespace QV {

class EventPointClick : public EventBase {
public:
    EventPointClick();
    EventPointClick(int _id, std::string _label, ActionListAsset* _actionListAsset,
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
    void OnPointAndClick(const std::vector<engine::Vector3>& pointArray, bool isRunning);
};

}  // namespace QV
