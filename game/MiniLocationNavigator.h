#pragma once
// Moves the player between mini-location views when an arrow of the "MoveDirection" menu is
// clicked, while it is enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace QV {
class Menu;
class MenuElement;
}  // namespace QV

namespace Game {

class MiniLocationNavigator : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void OnMenuElementClick(QV::Menu* menu, QV::MenuElement* element);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::EventConnection click_;
};

}  // namespace Game
