#pragma once
// A timeline clip that sets a blend-shape key of a group to an intensity while it plays.

#include <memory>

#include "engine/core/Reflect.h"
#include "qv/sceneobjects/ShapeablePlayableBehaviour.h"

namespace QV {

class ShapeableShot {
public:
    int groupID = 0;
    int keyID = 0;
    int intensity = 100;
    double start = 0.0;
    double duration = 0.0;

    std::unique_ptr<ShapeablePlayableBehaviour> CreatePlayable() const {
        auto behaviour = std::make_unique<ShapeablePlayableBehaviour>();
        behaviour->groupID = groupID;
        behaviour->keyID = keyID;
        behaviour->intensity = intensity;
        return behaviour;
    }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(groupID);
        QV_FIELD(keyID);
        QV_FIELD(intensity);
        QV_FIELD(start);
        QV_FIELD(duration);
    }
};

}  // namespace QV
