#pragma once
// Hides the canvases of the leaving scene's menus while a loading scene shows: the scene
// changer puts one in the loading scene, and when it goes with that scene the canvases it
// hid come back. Menus that appear while loading are left alone.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QV {

class Menu;

class LoadingMenuDisabler : public engine::Behaviour {
public:
    std::vector<engine::Ref<Menu>> menusToReEnable;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
