/*
 * Logs player events as they arrive and polls the characters that may follow another. OnEnable
 * subscribes three handlers and lists the non-player characters; Update then compares each one's
 * following state and gait with those kept from the previous frame and logs only a change worth
 * telling. OnDisable ends the subscriptions, while the list stays until the next enable rebuilds
 * it.
 */
#include "samples/demo/src/DemoPlayerLogger.h"

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerStart.h"
#include "qv/core/EventManager.h"

namespace qvplay {

void DemoPlayerLogger::OnEnable() {
    set_ = QV::EventManager::OnSetPlayer.Subscribe([this](QV::Player* p) {
        if (!p) return;
        engine::Log::Info(
            fmt::format("[Player] {} is the active player, ID {}", p->gameObject()->name, p->ID()),
            gameObject());
    });
    spawn_ = QV::EventManager::OnPlayerSpawn.Subscribe([this](QV::Player* p) {
        engine::Log::Info(
            fmt::format("[Player] {} spawned with ID {}", p->gameObject()->name, p->ID()),
            gameObject());
    });
    start_ =
        QV::EventManager::OnOccupyPlayerStart.Subscribe([this](QV::Player* p, QV::PlayerStart* s) {
            if (!p) return;
            const engine::Vector3 at = p->transform()->position();
            engine::Log::Info(fmt::format("[Player] {} placed at {} ({:.2f}, {:.2f})",
                                          p->gameObject()->name, s->gameObject()->name, at.x, at.y),
                              gameObject());
        });
    // Characters that appear after this point go unwatched until the next enable. Both flags start
    // false, so one that is already following is reported in the first Update.
    followers_.clear();
    for (QV::NPC* npc : engine::FindAll<QV::NPC>()) {
        if (!npc->IsPlayer()) followers_.push_back({npc, false, false});
    }
}

void DemoPlayerLogger::OnDisable() {
    set_.Disconnect();
    spawn_.Disconnect();
    start_.Disconnect();
}

void DemoPlayerLogger::Update() {
    for (Follower& f : followers_) {
        QV::NPC* npc = f.npc.get();
        if (!npc) continue;
        const bool following = npc->GetFollowTarget() && npc->GetPath();
        // A line is due when following begins or when the gait changes during it; the end of
        // following is silent. A follower that walks for 50 frames and then runs gives two lines,
        // not 51.
        if (following && (!f.following || npc->isRunning != f.running)) {
            const float distance = glm::length(npc->transform()->position() -
                                               npc->GetFollowTarget()->transform()->position());
            engine::Log::Info(
                fmt::format("[Follow] {} {} ({:.2f} behind, t={:.2f})", npc->gameObject()->name,
                            npc->isRunning ? "runs" : "walks", distance, engine::Time::time()),
                gameObject());
        }
        // Stored even when nothing was logged: following has to fall back to false here for a
        // later start to be noticed.
        f.following = following;
        f.running = npc->isRunning;
    }
}

QV_REGISTER_TYPE(DemoPlayerLogger);

}  // namespace qvplay
