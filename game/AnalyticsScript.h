#pragma once
// Sends one named custom analytics event, with the device's operating system.

#include <string>

#include "engine/core/Behaviour.h"

namespace Game {

class AnalyticsScript : public engine::Behaviour {
public:
    std::string nameOfCustomEvent;

    void triggerCustomEvent();

    QV_MESSAGES(AnalyticsScript, QV_MESSAGE(AnalyticsScript, triggerCustomEvent))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(nameOfCustomEvent);
    }
};

}  // namespace Game
