#include "qv/characters/NPC.h"

#include <algorithm>

#include "engine/physics2d/LayerMask.h"
#include "qv/core/KickStarter.h"
#include "qv/core/SettingsManager.h"

namespace QV {

void NPC::Awake() {
    if (!IsPlayer()) {
        if (const SettingsManager* settings = KickStarter::settingsManager()) {
            LayerOn = std::max(0, engine::LayerMask::NameToLayer(settings->hotspotLayer));
            LayerOff = std::max(0, engine::LayerMask::NameToLayer(settings->deactivatedLayer));
        }
    }
    _Awake();
}

void NPC::_Update() {
    // Moving out of the player's way and following another character come first here.
    if (activePath && !pausePath) {
        if (!IsTurningBeforeWalking()) {
            charState = CharState::Move;
        } else if (charState == CharState::Custom) {
            charState = CharState::Idle;
        } else if (charState == CharState::Move) {
            if (retroPathfinding) {
                moveSpeed = 0.0f;
                exactDestination = defaultExactDestination;
                charState = CharState::Idle;
            } else {
                charState = CharState::Decelerate;
            }
        }
    }
    BaseUpdate();
}

}  // namespace QV
