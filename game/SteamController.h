#pragma once
// Achievement reports. This build has no store achievement service: a report is logged only.

#include <string>

#include "engine/core/Behaviour.h"

namespace Game {

class SteamController : public engine::Behaviour {
public:
    static void SendAchievement(const std::string& achievementID);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace Game
