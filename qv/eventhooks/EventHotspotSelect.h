/*
 * Declares a hook that is set up with a direction and, if wanted, one hotspot. The private handler
 * receives the hotspot together with its new state, so one method can serve both directions.
 */
#pragma once
// Runs when a hotspot is selected or deselected, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Hotspot;

class EventHotspotSelect : public EventBase {
public:
    bool onSelect = false;
    engine::Ref<Hotspot> hotspot;

    EventHotspotSelect();
    EventHotspotSelect(int _id, std::string _label, ActionListAsset* _actionListAsset,
                       std::vector<int> _parameterIDs, bool _onSelect, Hotspot* _hotspot);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // The base fields are visited first, then the two settings; a setting missing from this list
    // would stay unseen by visitors.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(onSelect);
        QV_FIELD(hotspot);
    }

private:
    void OnChange(Hotspot* _hotspot, bool selected);
};

}  // namespace QV
