#pragma once
// Which triggers overlap which colliders, step by step: a pair that meets for the first time
// enters, one that met last step too stays, one that met last step only exits. Both physics
// worlds keep one of these over their own collider types.

#include <algorithm>
#include <vector>

#include "engine/core/ColliderPair.h"

namespace engine {

enum class TriggerNotice { Enter, Stay, Exit };

template <class C>
class TriggerOverlaps {
public:
    using Pair = ColliderPair<C>;

    // `all` is the world's collider list (links to C); `moves(c)` says whether a collider can
    // move at all (two that cannot never meet); `meets(x, y)` tests their bounds;
    // `notice(pair, kind)` tells both sides. Only pairs with a moving side are tested, so a
    // static trigger costs a pass over the moving colliders, not over all of them.
    template <class All, class Moves, class Meets, class Notice>
    void Step(const All& all, Moves moves, Meets meets, Notice notice) {
        Gather(all, moves);
        now_.clear();
        for (const C* trigger : triggers_) {
            const bool triggerMoves = moves(trigger);
            for (const C* other : triggerMoves ? everyone_ : movers_) {
                if (other == trigger) continue;
                if (other->isTrigger && other < trigger) continue;  // each trigger pair once
                if (trigger->gameObject() == other->gameObject()) continue;
                if (meets(trigger, other)) now_.push_back(Pair::Of(trigger, other));
            }
        }
        if (now_.empty() && overlapping_.empty()) return;
        std::swap(now_, overlapping_);
        const std::vector<Pair>& before = now_;
        for (const Pair& p : overlapping_)
            notice(p, Met(before, p) ? TriggerNotice::Stay : TriggerNotice::Enter);
        for (const Pair& p : before) {
            if (!Met(overlapping_, p)) notice(p, TriggerNotice::Exit);
        }
    }

    const std::vector<Pair>& overlapping() const { return overlapping_; }

private:
    template <class All, class Moves>
    void Gather(const All& all, Moves moves) {
        triggers_.clear();
        movers_.clear();
        everyone_.clear();
        for (const auto& ref : all) {
            const C* c = ref.get();
            if (!c) continue;
            everyone_.push_back(c);
            if (c->isTrigger) triggers_.push_back(c);
            if (moves(c)) movers_.push_back(c);
        }
    }

    static bool Met(const std::vector<Pair>& pairs, const Pair& p) {
        return std::find(pairs.begin(), pairs.end(), p) != pairs.end();
    }

    std::vector<Pair> overlapping_;
    std::vector<Pair> now_;
    std::vector<const C*> triggers_;
    std::vector<const C*> movers_;
    std::vector<const C*> everyone_;
};

}  // namespace engine
