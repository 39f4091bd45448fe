/*
 * Tracks whether the current player's object is inside a trigger volume. The 3D and 2D trigger
 * callbacks pass the collider's object on to Enter and Exit, which keep one shared list, so either
 * physics system can drive the same boundary. PlayerIsPresent then searches that list for whoever
 * is the player at the time of the call.
 */
#include "qv/sceneobjects/InteractiveBoundary.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"

namespace QV {

bool InteractiveBoundary::PlayerIsPresent() const {
    if (forcePresence) return true;
    Player* player = KickStarter::player();
    if (!player) return false;
    const engine::GameObject* object = player->gameObject();
    // An object listed for an earlier player does not count once another has become the current
    // one.
    return std::any_of(
        playersPresent.begin(), playersPresent.end(),
        [object](const engine::Ref<engine::GameObject>& p) { return p.get() == object; });
}

void InteractiveBoundary::Enter(engine::GameObject* other) {
    Player* player = KickStarter::player();
    if (!player || !other || other != player->gameObject()) return;
    for (const auto& p : playersPresent) {
        // A repeated entry adds nothing, so the list holds no duplicates.
        if (p.get() == other) return;
    }
    playersPresent.emplace_back(other);
}

void InteractiveBoundary::Exit(engine::GameObject* other) {
    std::erase_if(playersPresent, [other](const engine::Ref<engine::GameObject>& p) {
        // Empty references are swept out along with the leaving object.
        return !p || p.get() == other;
    });
}

void InteractiveBoundary::OnTriggerEnter(engine::Collider* other) {
    if (other) Enter(other->gameObject());
}

void InteractiveBoundary::OnTriggerExit(engine::Collider* other) {
    if (other) Exit(other->gameObject());
}

void InteractiveBoundary::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) Enter(other->gameObject());
}

void InteractiveBoundary::OnTriggerExit2D(engine::Collider2D* other) {
    if (other) Exit(other->gameObject());
}

}  // namespace QV
