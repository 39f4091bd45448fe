/*
 * Logs how characters move along paths, purely from events: a path being set, a node being reached
 * and the path ending. The subscriptions last from enabling to disabling. The handlers keep no
 * state between them, so lines for several characters may mix, and each one names its character
 * and path.
 */
#include "samples/demo/src/DemoPathLogger.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/characters/Paths.h"
#include "qv/core/EventManager.h"

namespace qvplay {

namespace {

// A path on the character's own object would carry the character's name, which tells the reader
// nothing new, so it gets a phrase instead.
std::string PathName(QV::Char* character, QV::Paths* path) {
    if (path->gameObject() == character->gameObject()) return "its own route";
    return path->gameObject()->name;
}

// 2D scenes keep z at 0: only 3D routes show it.
std::string Point(const engine::Vector3& p) {
    // Decided for each point by itself, so a point of a 3D route that lies exactly at z = 0 is
    // also written with two numbers.
    if (p.z != 0.0f) return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
    return fmt::format("({:.2f}, {:.2f})", p.x, p.y);
}

}  // namespace

void DemoPathLogger::OnEnable() {
    set_ = QV::EventManager::OnCharacterSetPath.Subscribe([this](QV::Char* c, QV::Paths* p) {
        std::string nodes;
        // Begins at 1 because node 0 is where the walk starts. A path of three nodes lists two
        // points, and one with fewer than two nodes lists none.
        for (size_t i = 1; i < p->nodes.size(); ++i) {
            // The space goes before every point but the first, which leaves none at the end.
            if (i > 1) nodes += ' ';
            nodes += Point(p->nodes[i]);
        }
        engine::Log::Info(fmt::format("[Path] {} follows {}: {} (t={:.2f})", c->gameObject()->name,
                                      PathName(c, p), nodes, engine::Time::time()),
                          gameObject());
    });
    reach_ = QV::EventManager::OnCharacterReachNode.Subscribe(
        [this](QV::Char* c, QV::Paths* p, int node) {
            if (node == 0) return;  // where a walk starts
            // The place logged is the character's own position, not the node's, so the two can be
            // compared with the list written when the path was set.
            engine::Log::Info(fmt::format("[Path] {} reaches node {} of {} at {} (t={:.2f})",
                                          c->gameObject()->name, node, PathName(c, p),
                                          Point(c->transform()->position()), engine::Time::time()),
                              gameObject());
        });
    end_ = QV::EventManager::OnCharacterEndPath.Subscribe([this](QV::Char* c, QV::Paths* p) {
        engine::Log::Info(
            fmt::format("[Path] {} ends {} at {} (t={:.2f})", c->gameObject()->name, PathName(c, p),
                        Point(c->transform()->position()), engine::Time::time()),
            gameObject());
    });
}

// The handlers capture this object, so they are disconnected here; enabling it again subscribes
// them anew.
void DemoPathLogger::OnDisable() {
    set_.Disconnect();
    reach_.Disconnect();
    end_.Disconnect();
}

QV_REGISTER_TYPE(DemoPathLogger);

}  // namespace qvplay
