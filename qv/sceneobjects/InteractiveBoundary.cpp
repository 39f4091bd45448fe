#include "qv/sceneobjects/InteractiveBoundary.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"

namespace QV {

void InteractiveBoundary::Touch(const engine::Component* other, bool present) {
    const Player* player = KickStarter::player();
    if (other && player && other->gameObject() == player->gameObject()) playerIsPresent_ = present;
}

void InteractiveBoundary::OnTriggerEnter2D(engine::Collider2D* other) {
    Touch(other, true);
}
void InteractiveBoundary::OnTriggerExit2D(engine::Collider2D* other) {
    Touch(other, false);
}
void InteractiveBoundary::OnTriggerEnter(engine::Collider* other) {
    Touch(other, true);
}
void InteractiveBoundary::OnTriggerExit(engine::Collider* other) {
    Touch(other, false);
}

}  // namespace QV
