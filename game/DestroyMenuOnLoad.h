#pragma once
// Removes root objects by name when created, so that copies a scene brings along do not pile
// up beside the survivors of earlier scenes.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Game {

class DestroyMenuOnLoad : public engine::Behaviour {
public:
    std::vector<std::string> objectNamesToDestroy;

    void Awake() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(objectNamesToDestroy);
    }
};

}  // namespace Game
