#pragma once
// A plain scene switch through the engine, without the framework's scene-change steps.

#include <string>

#include "engine/core/Behaviour.h"

namespace Game {

class ChangeScene : public engine::Behaviour {
public:
    std::string levelname;

    void loadlevel();

    QV_MESSAGES(ChangeScene, QV_MESSAGE(ChangeScene, loadlevel))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(levelname);
    }
};

}  // namespace Game
