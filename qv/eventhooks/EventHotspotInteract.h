#pragma once
// Runs when a hotspot is interacted with, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Button;
class Hotspot;

class EventHotspotInteract : public EventBase {
public:
    engine::Ref<Hotspot> hotspot;

    EventHotspotInteract();
    EventHotspotInteract(int _id, std::string _label, ActionListAsset* _actionListAsset,
                         std::vector<int> _parameterIDs, Hotspot* _hotspot);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;
    // "hotspot 'Name'" by its display name, or "a Hotspot".
    static std::string HotspotText(const Hotspot* hotspot);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(hotspot);
    }

private:
    void OnHotspotInteract(Hotspot* _hotspot, Button* button);
};

}  // namespace QV
