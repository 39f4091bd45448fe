// Triggers: position tests that fire on entering, while inside and on leaving; the point test
// of rotated colliders; which objects may run a trigger; the detected object handed to the
// list; and the physics worlds' trigger notices reaching a trigger.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "qv/control/QV_Trigger.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Places triggers and objects in a running scene and records which object each trigger run was
// given. SetUp brings the game into gameplay and then subscribes to the run notice, whose handler
// appends to detected; tests clear that list to look at a single frame or case. Some tests let
// stepped frames or physics find the object, others call CheckForPoint, IsObjectCorrect or
// Interact directly. Trigger types 0, 1 and 2 fire on entering, while inside and on leaving.
class Triggers : public qvtest::FrameworkFixture {
protected:
    // The files are written before Load reads them, and the subscription comes last so that
    // nothing run while the scene starts is recorded.
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        game.Step(2);  // past the start process, into gameplay
        runs = EventManager::OnRunTrigger.Subscribe(
            [this](QV_Trigger*, engine::GameObject* object) { detected.push_back(object); });
    }
    void TearDown() override { runs.Disconnect(); }

    // A 2 x 2 x 2 box trigger at the origin, set up by `configure` before it is enabled.
    template <class F>
    QV_Trigger* MakeTrigger(F configure) {
        engine::GameObject* zone = game.host().CreateGameObject("Zone");
        zone->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
        zone->GetComponent<engine::BoxCollider>()->isTrigger = true;
        QV_Trigger* trigger = zone->AddComponent<QV_Trigger>();
        // Adding the component enables it with its default fields. Switching it off and on lets it
        // enable again with the configured ones, which is when the objects in obsToDetect get
        // their position entries.
        trigger->enabled(false);
        configure(*trigger);
        trigger->enabled(true);
        return trigger;
    }

    engine::GameObject* MakeObject(const std::string& name, Vector3 position) {
        engine::GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position(position);
        return object;
    }

    std::vector<engine::GameObject*> detected;
    engine::EventConnection runs;
};

TEST_F(Triggers, PositionEntriesFireOnceAcrossEachCrossingByTriggerType) {
    // The object starts inside, stays a frame, leaves for two frames and comes back.
    const float path[] = {0, 0.5f, 5, 5, 0};
    struct Case {
        int triggerType;
        std::vector<int> firingFrames;
    };
    // Frames 0, 1 and 4 find the walker inside. Type 0 fires on 0 and 4, as being inside at the
    // first test counts as entering; type 1 fires on all three; type 2 fires on 2, when the walker
    // has just left, and not on 3, when it is merely still away.
    const Case cases[] = {{0, {0, 4}}, {1, {0, 1, 4}}, {2, {2}}};
    for (const Case& c : cases) {
        engine::GameObject* walker = MakeObject("Walker", {path[0], 0, 0});
        QV_Trigger* trigger = MakeTrigger([&](QV_Trigger& t) {
            t.detectionMethod = TriggerDetectionMethod::TransformPosition;
            t.detectsPlayer = false;
            t.triggerType = c.triggerType;
            t.obsToDetect.emplace_back(walker);
        });
        std::vector<int> fired;
        for (int frame = 0; frame < 5; ++frame) {
            walker->transform()->position({path[frame], 0, 0});
            detected.clear();
            game.Step();
            if (!detected.empty()) fired.push_back(frame);
            for (engine::GameObject* o : detected) EXPECT_EQ(o, walker);
        }
        EXPECT_EQ(fired, c.firingFrames) << "trigger type " << c.triggerType;
        // The old trigger has to go before the next case, or its runs would be recorded along with
        // the new one's.
        game.host().DestroyImmediate(trigger->gameObject());
        game.host().DestroyImmediate(walker);
    }
}

TEST_F(Triggers, TurningOffForgetsWhoWasInsideAndRemovingDropsEveryEntry) {
    engine::GameObject* walker = MakeObject("Walker", {0, 0, 0});
    QV_Trigger* trigger = MakeTrigger([&](QV_Trigger& t) {
        t.detectionMethod = TriggerDetectionMethod::TransformPosition;
        t.detectsPlayer = false;
        t.triggerType = 2;
        t.obsToDetect.emplace_back(walker);
        t.obsToDetect.emplace_back(walker);  // listed twice
    });
    ASSERT_EQ(trigger->positionDetectObjects.size(), 2u);
    // The walker must be seen inside for a frame, or there would be no crossing to forget.
    game.Step();
    trigger->TurnOff();
    walker->transform()->position({5, 0, 0});
    game.Step();
    EXPECT_TRUE(detected.empty());  // the crossing was forgotten

    // One removal takes one listing, and every entry for the object.
    trigger->RemoveObjectToDetect(walker);
    EXPECT_TRUE(trigger->positionDetectObjects.empty());
    EXPECT_EQ(trigger->obsToDetect.size(), 1u);
    // Adding looks at the listing, not at the entries: the object is still listed, so nothing is
    // added and it stays undetected.
    trigger->AddObjectToDetect(walker);  // still listed
    EXPECT_TRUE(trigger->positionDetectObjects.empty());
    // This takes the last listing, so the first add below makes a new entry and the second finds
    // the object listed and does nothing.
    trigger->RemoveObjectToDetect(walker);
    trigger->AddObjectToDetect(walker);
    trigger->AddObjectToDetect(walker);
    EXPECT_EQ(trigger->positionDetectObjects.size(), 1u);
}

TEST_F(Triggers, RotatedCollidersUseTheirClosestPoint) {
    QV_Trigger* trigger = MakeTrigger([](QV_Trigger&) {});
    struct Case {
        const char* name;
        Vector3 point;
        bool inside;
    };
    // A 2 x 2 x 2 box turned 45 degrees about Y: its corners reach 1.41 along X, its faces
    // 1.0 along the diagonals; a point within the world bounds may be outside.
    trigger->transform()->eulerAngles({0, 45, 0});
    // Measured along the turned box's own axes, (1.3, 0, 0) is 0.92 on both, within the half size
    // of 1. The point (1, 0, 1) is 1.41 along one of them and so outside, although the world
    // bounds reach 1.41 on X and Z and would accept it.
    const Case box[] = {{"centre", {0, 0, 0}, true},
                        {"corner reach", {1.3f, 0, 0}, true},
                        {"in bounds, off the box", {1.0f, 0, 1.0f}, false},
                        {"above", {0, 1.5f, 0}, false}};
    for (const Case& c : box) EXPECT_EQ(trigger->CheckForPoint(c.point), c.inside) << c.name;

    // Unturned, the bounds answer, so the diagonal point is inside.
    trigger->transform()->eulerAngles({0, 0, 0});
    // This point is 1.27 along the diagonal, so the turned box would have left it out.
    EXPECT_TRUE(trigger->CheckForPoint({0.9f, 0, 0.9f}));

    engine::GameObject* round = game.host().CreateGameObject("Round");
    // A turn does not change a sphere's shape, but it moves the test from the bounds to the
    // closest point. The points lie 0.85 and 1.13 from the centre, either side of the radius of 1,
    // and the bounds would accept both.
    round->transform()->eulerAngles({0, 0, 30});
    round->AddComponent<engine::SphereCollider>()->radius = 1.0f;
    QV_Trigger* sphere = round->AddComponent<QV_Trigger>();
    EXPECT_TRUE(sphere->CheckForPoint({0.6f, 0.6f, 0}));
    EXPECT_FALSE(sphere->CheckForPoint({0.8f, 0.8f, 0}));  // within the bounds' corner

    engine::GameObject* pill = game.host().CreateGameObject("Pill");
    pill->transform()->eulerAngles({0, 0, 90});  // lying along X
    auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 4.0f;
    QV_Trigger* lying = pill->AddComponent<QV_Trigger>();
    // The height of 4 includes the round ends, so the capsule reaches 2 along X but just its
    // radius of 0.5 along Y. Swapping the axes would reverse both answers.
    EXPECT_TRUE(lying->CheckForPoint({1.8f, 0, 0}));
    EXPECT_FALSE(lying->CheckForPoint({0, 1.8f, 0}));
}

TEST_F(Triggers, AcceptanceByKindStateAndSwitch) {
    engine::GameObject* crate = MakeObject("Crate", {0, 0, 0});
    crate->tag = "Box";
    crate->AddComponent<engine::SphereCollider>();
    engine::GameObject* plain = MakeObject("Plain", {0, 0, 0});
    struct Case {
        const char* name;
        TriggerDetects detects;
        std::string detectComponent;
        bool acceptsCrate;
        bool acceptsPlain;
    };
    // Names are split at semicolons, an empty entry is passed over, and one match is enough. A
    // component name must match in full, so Sphere does not find a SphereCollider. Tags are given
    // through the same detectComponent field, and a list without names accepts nothing.
    const Case cases[] = {
        {"any object", TriggerDetects::AnyObject, "", true, true},
        {"component after an empty entry", TriggerDetects::AnyObjectWithComponent,
         "Hotspot;;SphereCollider", true, false},
        {"unregistered component name", TriggerDetects::AnyObjectWithComponent, "Sphere", false,
         false},
        {"no component names", TriggerDetects::AnyObjectWithComponent, "", false, false},
        {"tag", TriggerDetects::AnyObjectWithTag, "Crate;Box", true, false},
        {"no tags", TriggerDetects::AnyObjectWithTag, "", false, false},
        {"set object", TriggerDetects::SetObject, "", true, false},
        {"player, none present", TriggerDetects::Player, "", false, false},
    };
    for (const Case& c : cases) {
        QV_Trigger* trigger = MakeTrigger([&](QV_Trigger& t) {
            t.detects = c.detects;
            t.detectComponent = c.detectComponent;
            // The set object is given in every case, yet it decides the answer just for SetObject;
            // AnyObject still accepts the plain one.
            t.obToDetect = crate;
        });
        EXPECT_EQ(trigger->IsObjectCorrect(crate), c.acceptsCrate) << c.name;
        EXPECT_EQ(trigger->IsObjectCorrect(plain), c.acceptsPlain) << c.name;
        game.host().DestroyImmediate(trigger->gameObject());
    }

    QV_Trigger* any = MakeTrigger([](QV_Trigger& t) { t.detects = TriggerDetects::AnyObject; });
    EXPECT_FALSE(any->IsObjectCorrect(nullptr));
    any->triggerReacts = TriggerReacts::OnlyDuringCutscenes;
    EXPECT_FALSE(any->IsObjectCorrect(crate));  // the game is in gameplay
    any->triggerReacts = TriggerReacts::DuringCutscenesAndGameplay;
    EXPECT_TRUE(any->IsObjectCorrect(crate));
    // The switch is in the state handler, not in the trigger, and overrides a trigger that would
    // otherwise accept the object.
    KickStarter::stateHandler()->SetTriggerSystem(false);
    EXPECT_FALSE(any->IsObjectCorrect(crate));
    KickStarter::stateHandler()->SetTriggerSystem(true);
}

TEST_F(Triggers, TheDetectedObjectGoesIntoTheFirstGameObjectParameter) {
    engine::GameObject* crate = MakeObject("Crate", {0, 0, 0});
    QV_Trigger* trigger = MakeTrigger([](QV_Trigger& t) { t.detects = TriggerDetects::AnyObject; });
    trigger->useParameters = true;
    trigger->parameters.resize(1);
    trigger->parameters[0].parameterType = ParameterType::GameObject;
    trigger->Interact(crate);
    EXPECT_EQ(trigger->parameters[0].gameObject.get(), crate);

    // With a parameter of another type the object is not stored and a message naming the label is
    // logged, but the list still runs.
    trigger->parameters[0].parameterType = ParameterType::Integer;
    trigger->parameters[0].label = "Count";
    trigger->Interact(crate);
    EXPECT_TRUE(game.log().Contains(
        "Cannot set the value of parameter 0 ('Count') as it is not of the type 'Game Object'."));
    EXPECT_EQ(detected.size(), 2u);  // the list ran both times
}

TEST_F(Triggers, AMissingColliderIsReportedWithoutTheClosingApostrophe) {
    engine::GameObject* bare = game.host().CreateGameObject("Bare");
    QV_Trigger* trigger = bare->AddComponent<QV_Trigger>();
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning,
                            "Trigger 'Bare cannot detect collisions because it has no Collider!"));
    // Turning on makes its own check and logs its own message, and the trigger stays off.
    trigger->TurnOn();
    EXPECT_TRUE(game.log().Contains("Cannot turn Bare on because it has no Collider component."));
    EXPECT_FALSE(trigger->IsOn());
}

// A mover that passes through the trigger over the physics steps, one notice kind per run.
TEST_F(Triggers, PhysicsNoticesRunTheTriggerByItsTypeInBothWorlds) {
    struct Case {
        bool twoD;
        int triggerType;
    };
    for (const Case c : {Case{false, 0}, Case{false, 1}, Case{false, 2}, Case{true, 0},
                         Case{true, 1}, Case{true, 2}}) {
        engine::GameObject* zone = game.host().CreateGameObject("Zone");
        engine::GameObject* mover = MakeObject("Mover", {-5, 0, 0});
        if (c.twoD) {
            auto* box = zone->AddComponent<engine::BoxCollider2D>();
            box->size = {2, 2};
            box->isTrigger = true;
            mover->AddComponent<engine::CircleCollider2D>()->radius = 0.25f;
            auto* body = mover->AddComponent<engine::Rigidbody2D>();
            body->isKinematic(true);
        } else {
            auto* box = zone->AddComponent<engine::BoxCollider>();
            box->size = {2, 2, 2};
            box->isTrigger = true;
            mover->AddComponent<engine::SphereCollider>()->radius = 0.25f;
            // A kinematic body goes where the transform puts it, free of gravity and collisions,
            // while still giving the physics world a body to report.
            mover->AddComponent<engine::Rigidbody>()->isKinematic = true;
        }
        QV_Trigger* trigger = zone->AddComponent<QV_Trigger>();
        // These fields are set after the component is enabled, which is enough here because they
        // are read when a notice arrives.
        trigger->detects = TriggerDetects::SetObject;
        trigger->obToDetect = mover;
        trigger->triggerType = c.triggerType;
        trigger->canInterruptSelf = true;

        detected.clear();
        int insideSteps = 0;
        for (float x : {-5.0f, -3.0f, 0.0f, 0.5f, 0.8f, 3.0f, 5.0f}) {
            mover->transform()->position({x, 0, 0});
            // The shapes overlap while the centre is nearer than 1 + 0.25, half the box plus the
            // mover's radius. That holds for 0, 0.5 and 0.8, so insideSteps ends at 3.
            if (std::abs(x) < 1.25f) ++insideSteps;
            game.Step(2);  // one physics step or more each
        }
        const std::size_t runs = detected.size();
        // Type 1 fires on each physics step inside, and two frames may hold more than one, so
        // there is just a lower bound. Entering and leaving happen once on this path, so types 0
        // and 2 must run exactly once.
        if (c.triggerType == 1) {
            EXPECT_GE(runs, static_cast<std::size_t>(insideSteps)) << (c.twoD ? "2D" : "3D");
        } else {
            EXPECT_EQ(runs, 1u) << (c.twoD ? "2D " : "3D ") << c.triggerType;
        }
        for (engine::GameObject* o : detected) EXPECT_EQ(o, mover);
        game.host().DestroyImmediate(zone);
        game.host().DestroyImmediate(mover);
    }
}

}  // namespace
}  // namespace QV
