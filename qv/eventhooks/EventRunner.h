#pragma once
// A scene's own designer event hooks: live while this component is enabled.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/eventhooks/EventBase.h"

namespace QV {

class EventRunner : public engine::Behaviour {
public:
    std::vector<std::unique_ptr<EventBase>> events;

    EventRunner();
    ~EventRunner() override;

    // Both do nothing without the settings asset, and skip empty entries.
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(events);
    }
};

}  // namespace QV
