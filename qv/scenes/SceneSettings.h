#pragma once
// What the designers set for one scene. Inert until scene settings land: it hands nothing on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QV {

class ManagerPackage;

class SceneSettings : public engine::Behaviour {
public:
    // The manager package the scene was authored with; only the authoring tools use it.
    // Not read from scene files yet: the package asset type does not exist yet.
    engine::Ref<ManagerPackage> requiredManagerPackage;

    void OnInitGameEngine();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
