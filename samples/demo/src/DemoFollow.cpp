/*
 * Hands the follow settings to a non-player character in a single call and logs the result. Run
 * does not wait for any walking: it returns as soon as the order is given.
 */
#include "samples/demo/src/DemoFollow.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/NPC.h"

namespace qvplay {

float DemoFollow::Run() {
    QV::NPC* npc = character.get();
    if (!npc) {
        engine::Log::Warning("[Follow] no character to send");
        return 0.0f;
    }
    npc->FollowAssign(target.get(), followPlayer, frequency, distance, distanceMax, faceWhenIdle,
                      false);
    // Asked of the character, not read from this action's settings, so the log shows whom it
    // really follows and the distances it holds. With nobody to follow, no line is written.
    if (QV::Char* followed = npc->GetFollowTarget()) {
        engine::Log::Info(fmt::format("[Follow] {} follows {}: walks nearer than {:.2f}, runs "
                                      "beyond {:.2f}",
                                      npc->gameObject()->name, followed->gameObject()->name,
                                      npc->followDistanceMed, npc->followDistanceMax),
                          npc->gameObject());
    }
    return 0.0f;
}

QV_REGISTER_TYPE(DemoFollow);

}  // namespace qvplay
