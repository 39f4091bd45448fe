#pragma once
// Sample script: reports the sliding puzzle: each piece that starts to slide and the way it
// goes, where it comes to rest (or that it stayed, against a wall already), and each time the
// framework is switched off or on again.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace Game {
class KinematicMovement;
class MovingBlock;
}  // namespace Game

namespace qvplay {

class DemoPuzzleLogger : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // One piece of either kind, with what was last seen of it.
    struct Piece {
        engine::Ref<Game::MovingBlock> block;
        engine::Ref<Game::KinematicMovement> ball;
        bool sliding = false;
        engine::Vector3 rest{0.0f};  // where it last stood still
        const char* way = "";        // the way it set off in
    };

    static bool Sliding(const Piece& piece);
    // A round piece that set off against a wall it touches.
    static bool Held(const Piece& piece);
    static engine::Vector2 Direction(const Piece& piece);
    static engine::Vector3 Position(const Piece& piece);
    static engine::Behaviour* Behaviour(const Piece& piece);
    void Report(Piece& piece);

    std::vector<Piece> pieces_;
    bool frameworkOn_ = true;
};

}  // namespace qvplay
