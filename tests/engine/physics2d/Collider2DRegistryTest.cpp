#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2DRegistry.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

class Registry : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
    }

    std::vector<BoxCollider2D*> Make(int count) {
        std::vector<BoxCollider2D*> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(game.host()
                               .CreateGameObject("B" + std::to_string(i))
                               ->AddComponent<BoxCollider2D>());
        }
        return made;
    }

    // The listed colliders among `mine`, in list order.
    static std::vector<Collider2D*> Listed(const std::vector<BoxCollider2D*>& mine) {
        std::vector<Collider2D*> out;
        for (const auto& ref : Collider2DRegistry::All()) {
            for (BoxCollider2D* m : mine) {
                if (ref.get() == m) out.push_back(m);
            }
        }
        return out;
    }

    qvtest::TestGame game;
};

TEST_F(Registry, KeepsEnableOrderThroughRemovalsAndGapClosing) {
    std::vector<BoxCollider2D*> boxes = Make(300);
    // Disable every box but each seventh, enough to make the list close its gaps.
    std::vector<Collider2D*> expected;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i % 7 == 0) {
            expected.push_back(boxes[i]);
        } else {
            boxes[i]->enabled(false);
        }
    }
    EXPECT_EQ(Listed(boxes), expected);
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(Collider2DRegistry::Contains(boxes[i]), i % 7 == 0) << i;
    }
    // Re-enabled ones go last, in the order they came back.
    boxes[3]->enabled(true);
    boxes[1]->enabled(true);
    expected.push_back(boxes[3]);
    expected.push_back(boxes[1]);
    EXPECT_EQ(Listed(boxes), expected);
    // A box enabled again while listed moves to the end, listed once.
    boxes[0]->OnEnable();
    expected.erase(expected.begin());
    expected.push_back(boxes[0]);
    EXPECT_EQ(Listed(boxes), expected);
}

TEST_F(Registry, ADestroyedColliderLeavesNoLinkAndTheRestStayListed) {
    std::vector<BoxCollider2D*> boxes = Make(3);
    game.host().DestroyImmediate(boxes[1]->gameObject());
    EXPECT_EQ(Listed(boxes), (std::vector<Collider2D*>{boxes[0], boxes[2]}));
    // Many more adds sweep the list; the survivors keep their order and stay removable.
    std::vector<BoxCollider2D*> more = Make(200);
    EXPECT_EQ(Listed({boxes[0], boxes[2]}), (std::vector<Collider2D*>{boxes[0], boxes[2]}));
    boxes[0]->enabled(false);
    EXPECT_FALSE(Collider2DRegistry::Contains(boxes[0]));
    EXPECT_TRUE(Collider2DRegistry::Contains(boxes[2]));
    EXPECT_EQ(Listed(more).size(), more.size());
}

}  // namespace
}  // namespace engine
