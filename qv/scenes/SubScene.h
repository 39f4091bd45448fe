#pragma once
// A scene opened beside the main one. Inert until sub-scenes are supported: the extra scene's
// framework objects stay as they are.

#include "engine/core/Behaviour.h"

namespace QV {

class MultiSceneChecker;

class SubScene : public engine::Behaviour {
public:
    void Initialise(MultiSceneChecker* multiSceneChecker);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
