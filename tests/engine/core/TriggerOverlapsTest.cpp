// Trigger overlaps step by step: enter, stay and exit per pair; each pair of triggers found
// once whichever side moves; colliders that cannot move, or share an object, never meet.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TriggerOverlaps.h"

namespace engine {
namespace {

struct FakeCollider {
    bool isTrigger = false;
    bool moves = false;
    int object = 0;
    float x = 0.0f;  // a unit-wide span starting here
    int gameObject() const { return object; }
};

class TriggerOverlapSteps : public ::testing::Test {
protected:
    FakeCollider* Add(bool trigger, bool moves, float x) {
        all.push_back(std::make_unique<FakeCollider>());
        FakeCollider* c = all.back().get();
        c->isTrigger = trigger;
        c->moves = moves;
        c->object = static_cast<int>(all.size());
        c->x = x;
        return c;
    }

    // The step's notices as "E"/"S"/"X" letters, one per pair.
    std::string Step() {
        std::string seen;
        overlaps.Step(
            all, [](const FakeCollider* c) { return c->moves; },
            [](const FakeCollider* a, const FakeCollider* b) {
                return a->x <= b->x + 1.0f && b->x <= a->x + 1.0f;
            },
            [&](const ColliderPair<FakeCollider>& p, TriggerNotice n) {
                EXPECT_LT(p.a, p.b);
                seen += n == TriggerNotice::Enter ? "E" : n == TriggerNotice::Stay ? "S" : "X";
            });
        return seen;
    }

    std::vector<std::unique_ptr<FakeCollider>> all;
    TriggerOverlaps<FakeCollider> overlaps;
};

TEST_F(TriggerOverlapSteps, AMoverEntersStaysAndExitsAStaticTrigger) {
    Add(true, false, 0.0f);
    FakeCollider* mover = Add(false, true, 5.0f);
    EXPECT_EQ(Step(), "");
    mover->x = 0.5f;
    EXPECT_EQ(Step(), "E");
    EXPECT_EQ(Step(), "S");
    mover->x = 5.0f;
    EXPECT_EQ(Step(), "X");
    EXPECT_EQ(Step(), "");
}

TEST_F(TriggerOverlapSteps, TwoTriggersMakeOnePairWhicheverOneMoves) {
    for (bool firstMoves : {false, true}) {
        all.clear();
        overlaps = {};
        FakeCollider* first = Add(true, firstMoves, 0.0f);
        FakeCollider* second = Add(true, !firstMoves, 0.5f);
        EXPECT_EQ(Step(), "E") << firstMoves;
        // The same with the registry's order turned round.
        std::swap(all[0], all[1]);
        EXPECT_EQ(Step(), "S") << firstMoves;
        (firstMoves ? first : second)->x = 9.0f;
        EXPECT_EQ(Step(), "X") << firstMoves;
    }
}

TEST_F(TriggerOverlapSteps, StaticPairsAndOneObjectsOwnCollidersNeverMeet) {
    Add(true, false, 0.0f);
    Add(false, false, 0.5f);
    FakeCollider* own = Add(false, true, 0.2f);
    own->object = all.front()->object;
    EXPECT_EQ(Step(), "");
    EXPECT_TRUE(overlaps.overlapping().empty());
}

}  // namespace
}  // namespace engine
