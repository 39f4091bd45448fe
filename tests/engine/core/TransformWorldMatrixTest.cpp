/*
 * Compares the world matrix a Transform hands out with one composed from scratch out of the local
 * poses. The fixture opens an empty scene through a TestGame and builds a chain of three
 * transforms beside a separate root. One test applies a table of changes to freshly built objects
 * and expects matrix and stamp to follow. The other changes unrelated transforms and expects both
 * to hold still.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// The world matrix composed afresh from the local poses up the chain.
glm::mat4 Composed(const Transform* t) {
    // Scale acts first, then rotation, then translation, because the product applies to a column
    // vector from right to left. The tests compare matrices exactly, so the order and grouping of
    // these products matter down to rounding.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition()) *
                            glm::toMat4(t->localRotation()) *
                            glm::scale(glm::mat4(1.0f), t->localScale());
    return t->parent() ? Composed(t->parent()) * local : local;
}

// A grandparent, a parent and a child, each offset, turned and scaled a little, and another
// root to move the child to.
class WorldMatrix : public testing::Test {
public:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        // A failed ASSERT leaves SetUp before Build runs, and gtest then skips the test body, so
        // the null pointers below are not followed.
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        Build();
    }

    // A fresh set of objects.
    void Build() {
        // Calling this again repoints the members at new objects and destroys nothing here.
        grand = Make("Grand", nullptr, {1, 2, 0});
        parent = Make("Parent", grand, {0, 3, 1});
        child = Make("Child", parent, {2, 0, 0});
        other = Make("Other", nullptr, {-4, 1, 0});
        grand->localEulerAngles({0, 0, 30});
        parent->localScale({2, 1, 1});
        child->localEulerAngles({0, 0, -45});
    }

    Transform* Make(const std::string& name, Transform* under, Vector3 at) {
        Transform* t = game.host().CreateGameObject(name)->transform();
        // False keeps the local pose rather than the world one. The position is set after
        // parenting, so it is read in the parent's space.
        if (under) t->SetParent(under, false);
        t->localPosition(at);
        return t;
    }

    qvtest::TestGame game;
    Transform* grand = nullptr;
    Transform* parent = nullptr;
    Transform* child = nullptr;
    Transform* other = nullptr;
};

TEST_F(WorldMatrix, FollowsEveryChangeOfTheTransformAndItsParents) {
    struct Change {
        const char* name;
        std::function<void(WorldMatrix&)> apply;
    };
    const Change changes[] = {
        {"OwnLocalPosition", [](WorldMatrix& f) { f.child->localPosition({5, 5, 0}); }},
        {"OwnLocalRotation",
         [](WorldMatrix& f) { f.child->localRotation(QuaternionFromEuler({0, 0, 10})); }},
        {"OwnLocalScale", [](WorldMatrix& f) { f.child->localScale({3, 3, 1}); }},
        {"OwnLocalEuler", [](WorldMatrix& f) { f.child->localEulerAngles({0, 0, 80}); }},
        {"OwnWorldPosition", [](WorldMatrix& f) { f.child->position({7, -1, 0}); }},
        {"OwnWorldRotation",
         [](WorldMatrix& f) { f.child->rotation(QuaternionFromEuler({0, 0, 5})); }},
        {"OwnTranslate", [](WorldMatrix& f) { f.child->Translate({1, 0, 0}); }},
        {"OwnRotate", [](WorldMatrix& f) { f.child->Rotate({0, 0, 15}); }},
        {"OwnLookAt", [](WorldMatrix& f) { f.child->LookAt({0, 0, 9}); }},
        {"ParentMoves", [](WorldMatrix& f) { f.parent->localPosition({1, 1, 1}); }},
        {"GrandparentTurns", [](WorldMatrix& f) { f.grand->localEulerAngles({0, 0, 90}); }},
        {"GrandparentScales", [](WorldMatrix& f) { f.grand->localScale({0.5f, 2, 1}); }},
        {"NewParentKeepingWorld", [](WorldMatrix& f) { f.child->SetParent(f.other, true); }},
        {"NewParentKeepingLocal", [](WorldMatrix& f) { f.child->SetParent(f.other, false); }},
        {"ToTheRoot", [](WorldMatrix& f) { f.child->SetParent(nullptr, false); }},
    };
    for (const Change& c : changes) {
        Build();
        // Read first, so that a stale matrix would be kept.
        const glm::mat4 before = child->localToWorldMatrix();
        EXPECT_EQ(before, Composed(child)) << c.name;
        // Taken after the matrix has been read, so a different stamp later comes from the change
        // and not from the first computation.
        const std::uint64_t stamp = child->worldStamp();
        c.apply(*this);
        EXPECT_EQ(child->localToWorldMatrix(), Composed(child)) << c.name;
        EXPECT_NE(child->worldStamp(), stamp) << c.name;
        // The fourth component of 1 makes the translation count, as it must for a point.
        EXPECT_EQ(child->TransformPoint({1, 2, 0}),
                  Vector3(Composed(child) * glm::vec4(1, 2, 0, 1)))
            << c.name;
    }
}

TEST_F(WorldMatrix, StaysPutWhileNothingAboveOrAtItChanges) {
    const glm::mat4 before = child->localToWorldMatrix();
    const std::uint64_t stamp = child->worldStamp();
    // A sibling of the parent and another root move: the child is not touched.
    Make("Sibling", grand, {1, 1, 1})->localPosition({9, 9, 9});
    other->localPosition({3, 3, 3});
    EXPECT_EQ(child->worldStamp(), stamp);
    EXPECT_EQ(child->localToWorldMatrix(), before);
    // A change below leaves the parent's matrix alone.
    const std::uint64_t parentStamp = parent->worldStamp();
    child->localPosition({0, 0, 4});
    EXPECT_EQ(parent->worldStamp(), parentStamp);
    // Two changes before any read: the second is not lost.
    grand->localPosition({0, 0, 0});
    // With the grandparent at the origin turned 30 degrees about z, the parent at x = 6 and the
    // child at z = 4, the child's origin lands near (5.2, 3, 4), which takes both moves.
    parent->localPosition({6, 0, 0});
    EXPECT_EQ(child->localToWorldMatrix(), Composed(child));
}

}  // namespace
}  // namespace engine
