#include "qv/characters/Player.h"

#include "engine/core/Host.h"
#include "engine/core/Transform.h"

namespace QV {

void Player::FirstPersonCamera(engine::Transform* value) {
    firstPersonCameraTransform = value;
}

// Removing the player object from its scene; the player system completes this.
void Player::RemoveFromScene(bool immediately) {
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    if (immediately) {
        host->DestroyImmediate(gameObject());
    } else {
        host->Destroy(gameObject());
    }
}

}  // namespace QV
