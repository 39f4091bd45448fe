// The rigid-body contract the draggables rest on: force modes, the host's drag, the turn-rate
// limit, the body sweep, collider-pair ignores, contact enter and exit per pair, and joints
// that break.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Joint.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// The time step given to each PhysicsStep call; the expected velocities below are worked out from
// it.
constexpr float kStep = 0.02f;

// Logs contacts in order of arrival with the name of the object touched. Comparing the whole list
// also catches a repeated or extra event.
class ContactProbe : public Behaviour {
public:
    std::vector<std::string> events;
    void OnCollisionEnter(Collision* c) override {
        events.push_back("enter " + c->gameObject()->name);
    }
    void OnCollisionExit(Collision* c) override {
        events.push_back("exit " + c->gameObject()->name);
    }
};

class Forces : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        // Fetched once the scene is open. The tests step this world directly, so they count exact
        // physics steps instead of whole game steps.
        world = Physics3DWorld::Get(true);
    }

    // Gravity is off unless asked for and angular drag is zero, so a test's own pushes decide how
    // the body moves and turns.
    Rigidbody* Ball(const std::string& name, Vector3 at, float mass = 1.0f, bool gravity = false) {
        GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position(at);
        object->AddComponent<SphereCollider>()->radius = 0.5f;
        auto* body = object->AddComponent<Rigidbody>();
        body->mass = mass;
        body->useGravity = gravity;
        body->angularDrag = 0.0f;
        return body;
    }

    BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size) {
        GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    void PhysicsSteps(int n) {
        for (int i = 0; i < n; ++i) world->PhysicsStep(kStep);
    }

    qvtest::TestGame game;
    Physics3DWorld* world = nullptr;
};

TEST_F(Forces, EachForceModeChangesTheVelocityByItsOwnRule) {
    struct Case {
        ForceMode mode;
        float push;
        float expected;  // velocity after one step, mass 2
    };
    // Force gives 10 * 0.02 / 2 = 0.1 and Acceleration 5 * 0.02 = 0.1, the latter without the
    // mass. Impulse gives 2 / 2 = 1 without the step, and VelocityChange uses neither.
    for (const Case& c :
         {Case{ForceMode::Force, 10.0f, 10.0f * kStep / 2.0f},
          Case{ForceMode::Acceleration, 5.0f, 5.0f * kStep}, Case{ForceMode::Impulse, 2.0f, 1.0f},
          Case{ForceMode::VelocityChange, 1.0f, 1.0f}}) {
        Rigidbody* body = Ball("Ball", {0, 0, 0}, 2.0f);
        body->AddForce({c.push, 0, 0}, c.mode);
        PhysicsSteps(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Each case puts its ball at the origin, so the last one must be gone at once or the two
        // would overlap and push each other.
        game.host().DestroyImmediate(body->gameObject());
    }
}

TEST_F(Forces, DragKeepsOneOverOnePlusDragTimesTheStepAndTurnsAreLimited) {
    Rigidbody* body = Ball("Ball", {0, 0, 0});
    body->drag = 5.0f;
    body->velocity({10, 0, 0});
    PhysicsSteps(1);
    // With drag 5 the divisor is 1 + 5 * 0.02 = 1.1, which leaves about 9.09 of the 10.
    EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + 5.0f * kStep), 1e-3f);

    body->maxAngularVelocity = 7.0f;
    body->angularVelocity({100, 0, 0});
    PhysicsSteps(1);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 7.0f, 1e-3f);

    // A push off the centre turns the body as well as moving it.
    Rigidbody* other = Ball("Other", {0, 10, 0});
    // The force points along z at a spot 1 unit along x from the centre, which gives a torque
    // about the y axis. At y = 10 this ball is well clear of the first one.
    other->AddForceAtPosition({0, 0, 10}, other->position() + Vector3(1, 0, 0));
    PhysicsSteps(1);
    EXPECT_GT(glm::length(other->velocity()), 0.0f);
    EXPECT_GT(glm::length(other->angularVelocity()), 0.0f);
}

TEST_F(Forces, TheBodySweepFindsTheFirstSolidColliderOnItsPath) {
    Box("Wall", {4, 0, 0}, {2, 4, 4});
    Box("Mist", {-3, 0, 0}, {1, 4, 4})->isTrigger = true;
    Rigidbody* body = Ball("Ball", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(body->SweepTest({1, 0, 0}, hit, 10.0f));
    // The hit point lies on the wall's near face, 4 - 1 = 3, and is not the ball's centre, which
    // would be at 2.5 on contact.
    EXPECT_NEAR(hit.point.x, 3.0f, 0.05f);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->gameObject()->name, "Wall");
    // After 2 units the ball's front is at 2 + 0.5 = 2.5, still short of the face at 3.
    EXPECT_FALSE(body->SweepTest({1, 0, 0}, hit, 2.0f)) << "short of the wall";
    EXPECT_FALSE(body->SweepTest({-1, 0, 0}, hit, 10.0f)) << "triggers are no obstacles";
}

TEST_F(Forces, ContactsBeginAndEndPerPairAndIgnoredPairsSurviveADisable) {
    BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    // The ball starts with a gap of 0.1 above the floor, so the contact begins during the steps.
    // Free fall closes the gap in about 7 of the 30, and the rest show that a lasting contact adds
    // no second enter.
    Rigidbody* ball = Ball("Ball", {0, 0.6f, 0}, 1.0f, true);
    auto* probe = ball->gameObject()->AddComponent<ContactProbe>();
    PhysicsSteps(30);
    EXPECT_EQ(probe->events, std::vector<std::string>{"enter Floor"});
    // Moving the ball away ends the contact, and a single step must be enough to report the exit.
    ball->position({0, 5, 0});
    ball->velocity({0, 0, 0});
    PhysicsSteps(1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter Floor", "exit Floor"}));

    Rigidbody* ghost = Ball("Ghost", {5, 0.6f, 0}, 1.0f, true);
    Physics::IgnoreCollision(ghost->gameObject()->GetComponent<SphereCollider>(), floor);
    // Turning the floor off and on again must not lose the ignored pair. In the 40 steps, 0.8 of
    // time, a free fall covers about 3 units, far more than the ghost needs to pass y = -0.5.
    floor->enabled(false);
    floor->enabled(true);
    PhysicsSteps(40);
    EXPECT_LT(ghost->position().y, -0.5f) << "it falls through the floor it ignores";
    EXPECT_GT(ball->position().y, 0.3f) << "the floor still holds others";
}

TEST_F(Forces, AJointPastItsBreakForceBreaksOnceAndGoes) {
    Rigidbody* held = Ball("Held", {0, 0, 0}, 1.0f, true);
    auto* strong = held->gameObject()->AddComponent<FixedJoint>();
    Rigidbody* hung = Ball("Hung", {5, 0, 0}, 1.0f, true);
    auto* weak = hung->gameObject()->AddComponent<FixedJoint>();
    // At mass 1 the load is about 9.81, well past the limit of 2, while the other joint keeps its
    // default limit and must hold.
    weak->breakForce = 2.0f;  // gravity pulls with 9.81
    std::vector<float> breaks;
    // The list is captured by reference and declared before the connection, so it outlives it.
    auto connection = weak->onJointBreak.Subscribe([&](float force) { breaks.push_back(force); });
    PhysicsSteps(10);
    game.Step();
    // The value reported is the joint's limit of 2, not the load of 9.81, and one entry after ten
    // steps shows that the break is announced once.
    EXPECT_EQ(breaks, std::vector<float>{2.0f});
    EXPECT_EQ(hung->gameObject()->GetComponent<FixedJoint>(), nullptr);
    EXPECT_LT(hung->position().y, -0.01f);
    EXPECT_NE(strong, nullptr);
    EXPECT_NEAR(held->position().y, 0.0f, 0.02f) << "an unbreakable joint holds";
}

}  // namespace
}  // namespace engine
