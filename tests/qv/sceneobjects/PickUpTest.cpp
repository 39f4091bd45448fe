// Pick-ups: the carry to the hold distance at a bounded speed, a charged throw, the target
// kept in front of the camera, the screen offset left by a free-cursor rotation, and no
// torque from a grab at the centre.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"
#include "qv/sceneobjects/Moveable_PickUp.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

using engine::Vector3;

const char* const kObjects = R"(
    {"name": "Crate", "position": [0, 0, 3], "components": [
        {"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "angularDrag": 0},
        {"type": "Moveable_PickUp", "allowThrow": true, "allowRotation": true}]})";

class PickUps : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile(kObjects));
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        crate = engine::GameObject::Find("Crate")->GetComponent<Moveable_PickUp>();
        body = crate->_rigidbody.get();
        ASSERT_NE(body, nullptr);
        Point(Centre());
    }

    static engine::Vector2 Centre() {
        return engine::Vector2(QVScreen::width() * 0.5f, QVScreen::height() * 0.5f);
    }
    // Through the input reader's pointer hook, as the reader sets the pointer every frame.
    static void Point(const engine::Vector2& at) {
        PlayerInput* input = KickStarter::playerInput();
        input->mousePosition = at;
        input->InputMousePositionDelegate = [at](bool) { return at; };
    }

    // Grabbed without a press: input reading forgets it, else it would drop it at once and
    // feed it its own drag; these cases drive the pick-up by hand.
    void Hold() {
        crate->Grab(body->position());
        KickStarter::playerInput()->heldObjectDatas.clear();
    }

    // What player input does while the object is held: the drag each frame.
    void Carry(int frames) {
        for (int i = 0; i < frames; ++i) {
            crate->ApplyDragForce(Vector3(0.0f), Vector3(0.0f), 1.0f);
            const Vector3 before = body->position();
            game.Step();
            EXPECT_LE(glm::length(body->position() - before), 0.2f + 1e-3f) << "frame " << i;
        }
    }

    Moveable_PickUp* crate = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(PickUps, AGrabbedObjectFloatsAtTheHoldDistanceOnThePointersRay) {
    Hold();
    EXPECT_TRUE(crate->IsHeld());
    EXPECT_FALSE(body->useGravity);
    EXPECT_FLOAT_EQ(body->drag, 20.0f);
    EXPECT_FLOAT_EQ(crate->originalDistanceToCamera, 1.0f) << "held no farther than maxDistance";
    Carry(90);
    EXPECT_NEAR(glm::length(body->position() - Vector3(0, 0.05f, 1)), 0.0f, 0.02f);

    crate->LetGo(false);
    EXPECT_FALSE(crate->IsHeld());
    EXPECT_TRUE(body->useGravity);
    EXPECT_FLOAT_EQ(body->drag, 0.0f);
}

TEST_F(PickUps, AFullChargeThrowsAlongTheCameraRayWithoutTheReleaseFling) {
    int throws = 0;
    int drops = 0;
    engine::ScopedConnection t = EventManager::OnPickUpThrow.Subscribe([&](Moveable_PickUp*) { ++throws; });
    engine::ScopedConnection d = EventManager::OnDropMoveable.Subscribe([&](DragBase*) { ++drops; });
    crate->allowThrow = false;  // charged here by hand, not by the throw button
    Hold();
    crate->ChargeThrow();
    const float until = engine::Time::time() + 2.0f * crate->chargeTime;
    while (engine::Time::time() < until) {
        crate->ChargeThrow();
        game.Step();
    }
    crate->ChargeThrow();
    EXPECT_FLOAT_EQ(crate->throwCharge, 1.0f);
    body->velocity(Vector3(0.0f));
    crate->ReleaseThrow();
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(drops, 1);
    engine::Physics3DWorld::Get(true)->PhysicsStep(0.02f);
    EXPECT_NEAR(body->velocity().z, 400.0f * 0.02f, 0.05f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
}

TEST_F(PickUps, AChargedTargetHeldNearStaysInFrontOfTheCamera) {
    crate->minDistance = 0.2f;
    body->position(Vector3(0, 0, 0.25f));
    Hold();
    crate->throwCharge = 1.0f;  // would draw the target 0.6 back, behind the camera
    const Vector3 target = crate->GetWorldMousePosition();
    EXPECT_GT(target.z, 0.0f);
    EXPECT_NEAR(target.z, KickStarter::CameraMain()->nearClipPlane, 1e-3f);
}

TEST_F(PickUps, AfterAFreeCursorRotationTheTargetStaysWhereItWas) {
    Hold();
    const Vector3 before = crate->GetWorldMousePosition();
    crate->SetRotationMode(true);
    Point(Centre() + engine::Vector2(120.0f, -40.0f));
    crate->SetRotationMode(false);
    EXPECT_EQ(crate->lockedScreenOffset, engine::Vector2(-120.0f, 40.0f));
    const Vector3 after = crate->GetWorldMousePosition();
    EXPECT_NEAR(glm::length(after - before), 0.0f, 1e-4f);
}

TEST_F(PickUps, ARotationDragFromTheCentreGivesNoTorque) {
    Hold();
    crate->grabPoint->position(body->position());
    crate->SetRotationMode(true);
    // Outside a step the drag is spent in no time, so without the guard this is 0 / 0.
    crate->ApplyDragForce(Vector3(5, 0, 0), Vector3(0.0f), 1.0f);
    EXPECT_EQ(crate->currentTorque, Vector3(0.0f));
    crate->rotationFactor = 0.0f;
    crate->grabPoint->position(body->position() + Vector3(0, 0.5f, 0));
    crate->ApplyDragForce(Vector3(5, 0, 0), Vector3(0.0f), 1.0f);
    EXPECT_EQ(crate->currentTorque, Vector3(0.0f));
}

}  // namespace
}  // namespace QV
