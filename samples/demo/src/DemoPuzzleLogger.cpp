/*
 * Finds out by polling when puzzle pieces start and stop, and logs each change once. Start gathers
 * blocks and round pieces into one list, where an entry has just one of its two references filled,
 * and the static helpers hide that difference from the rest. LateUpdate passes each piece to
 * Report, which compares its sliding state with the one kept, and then does the same for the
 * framework's on or off state.
 */
#include "samples/demo/src/DemoPuzzleLogger.h"

#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/KinematicMovement.h"
#include "game/MovingBlock.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace qvplay {

namespace {

// The horizontal part is tested first, so (1, -1) gives "right" and y counts only when x is zero.
// The results are string literals, which is why a piece can keep the bare pointer.
const char* WayName(engine::Vector2 d) {
    if (d.x > 0.0f) return "right";
    if (d.x < 0.0f) return "left";
    if (d.y > 0.0f) return "up";
    return d.y < 0.0f ? "down" : "nowhere";
}

}  // namespace

void DemoPuzzleLogger::Start() {
    for (Game::MovingBlock* block : engine::FindAll<Game::MovingBlock>()) {
        pieces_.push_back({block, nullptr});
    }
    for (Game::KinematicMovement* ball : engine::FindAll<Game::KinematicMovement>()) {
        pieces_.push_back({nullptr, ball});
    }
    // Without this first reading, a piece already sliding at the first LateUpdate would be
    // reported as setting off from the origin.
    for (Piece& piece : pieces_) piece.rest = Position(piece);
}

// A block slides while it says so; a round piece from its move until it gives the framework
// back, which it does even when a wall it touches kept it from moving at all.
bool DemoPuzzleLogger::Sliding(const Piece& piece) {
    if (piece.block) return piece.block->isMoving;
    return piece.ball && piece.ball->moveDirection != engine::Vector2(0.0f);
}

// Tells something only together with Sliding, since a ball at rest has zero velocity too; Report
// asks it just for a piece that has set off. A block has no ball and so is never held.
bool DemoPuzzleLogger::Held(const Piece& piece) {
    const engine::Rigidbody2D* body = piece.ball ? piece.ball->rb.get() : nullptr;
    return body && body->velocity() == engine::Vector2(0.0f);
}

engine::Vector2 DemoPuzzleLogger::Direction(const Piece& piece) {
    if (piece.block) return piece.block->moveDirection;
    return piece.ball ? piece.ball->moveDirection : engine::Vector2(0.0f);
}

engine::Behaviour* DemoPuzzleLogger::Behaviour(const Piece& piece) {
    if (piece.block) return piece.block.get();
    return piece.ball.get();
}

// The origin stands in for a piece whose reference is empty; Report leaves before it could take
// that for a real place.
engine::Vector3 DemoPuzzleLogger::Position(const Piece& piece) {
    engine::Behaviour* behaviour = Behaviour(piece);
    return behaviour ? behaviour->transform()->position() : engine::Vector3(0.0f);
}

void DemoPuzzleLogger::Report(Piece& piece) {
    engine::Behaviour* behaviour = Behaviour(piece);
    if (!behaviour) return;
    const bool sliding = Sliding(piece);
    const engine::Vector3 p = Position(piece);
    // While a piece stands still its resting place is refreshed, so one shifted by other means
    // still starts from where it is. During a slide the place is left alone, because the stop is
    // compared with it.
    if (sliding == piece.sliding) {
        if (!sliding) piece.rest = p;
        return;
    }
    piece.sliding = sliding;
    const std::string& name = behaviour->gameObject()->name;
    std::string what;
    if (sliding) {
        piece.way = WayName(Direction(piece));
        // This is a reference into the piece, so the text has to be built before rest is
        // overwritten further down.
        const engine::Vector3& from = piece.rest;
        what = Held(piece) ? fmt::format("{} is held by a wall going {} at ({:.2f}, {:.2f})", name,
                                         piece.way, from.x, from.y)
                           : fmt::format("{} slides {} from ({:.2f}, {:.2f})", name, piece.way,
                                         from.x, from.y);
    } else if (glm::distance(p, piece.rest) < 0.001f) {
        // Ending within 0.001 units of the kept place counts as not having moved: from (2, 0) to
        // (2, 0.0005) it stays, to (3, 0) it stops.
        what = fmt::format("{} stays at ({:.2f}, {:.2f})", name, p.x, p.y);
    } else {
        what = fmt::format("{} stops at ({:.2f}, {:.2f})", name, p.x, p.y);
    }
    piece.rest = p;
    engine::Log::Info(fmt::format("[Puzzle] {} (frame {})", what, engine::Time::frameCount()),
                      gameObject());
}

void DemoPuzzleLogger::LateUpdate() {
    for (Piece& piece : pieces_) Report(piece);
    const QV::StateHandler* state = QV::KickStarter::stateHandler();
    // With no state handler the framework counts as on. The kept flag starts as true, so the first
    // line appears only once it is found off.
    const bool on = !state || state->IsQVEnabled();
    if (on == frameworkOn_) return;
    frameworkOn_ = on;
    engine::Log::Info(fmt::format("[Puzzle] the framework is {} (frame {})", on ? "on" : "off",
                                  engine::Time::frameCount()),
                      gameObject());
}

QV_REGISTER_TYPE(DemoPuzzleLogger);

}  // namespace qvplay
