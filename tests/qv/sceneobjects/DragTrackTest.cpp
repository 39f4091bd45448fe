// Draggables on straight and hinge tracks: regions, a snapping slide with its snap event, a
// connection onto another track, a looping auto-move across 0, hinge revolution limits; the
// track-position actions; the drag scaling per screen shape and zoom limits; rolls without a
// radius and hinges grabbed on the axis; the drag-parameter setter's own lists.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicMaterial.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/actions/engine/ActionPause.h"
#include "qv/actions/moveable/ActionTrackCheck.h"
#include "qv/actions/moveable/ActionTrackSet.h"
#include "qv/core/EventManager.h"
#include "qv/sceneobjects/DragTrack_Hinge.h"
#include "qv/sceneobjects/DragTrack_Straight.h"
#include "qv/sceneobjects/HeldObjectData.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/SetDragParameters.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

// Objects name their tracks by ID. Rail runs two units up from (0, 0, 5), so its end meets the
// start of Shelf at (0, 2, 5), and Shelf's turn of -90 degrees about z points its up axis to world
// right. Rail's third point, at the very end, holds the connection to Shelf. Dial and Wheel both
// loop, but only Dial limits its revolutions. Puck has a sphere collider and a rigid body for the
// test of the track's end colliders, and Loose has no track at all.
const char* const kObjects = R"(
    {"name": "Rail", "id": 10, "position": [0, 0, 5], "components": [{"type": "DragTrack_Straight",
        "generateColliders": false, "allTrackSnapData": [
            {"positionAlong": 0.5, "width": 0.1, "id": 0},
            {"positionAlong": 0.55, "width": 0.1, "id": 1},
            {"positionAlong": 1.0, "width": 0.1, "id": 2,
             "connections": [{"connectedTrack": {"object": 11, "component": "DragTrack_Straight"}}]}]}]},
    {"name": "Shelf", "id": 11, "position": [0, 2, 5], "rotation": [0, 0, -90], "components": [
        {"type": "DragTrack_Straight", "generateColliders": false,
         "allTrackSnapData": [{"positionAlong": 0.0, "id": 0}]}]},
    {"name": "Drawer", "components": [{"type": "Moveable_Drag",
        "track": {"object": 10, "component": "DragTrack_Straight"}}]},
    {"name": "Dial", "id": 12, "position": [0, 0, 8], "components": [{"type": "DragTrack_Hinge",
        "doLoop": true, "maxAngle": 360, "limitRevolutions": true, "maxRevolutions": 3}]},
    {"name": "Knob", "components": [{"type": "Moveable_Drag", "trackValueOnStart": 0.05,
        "track": {"object": 12, "component": "DragTrack_Hinge"}}]},
    {"name": "Wheel", "id": 13, "position": [0, 0, 12], "components": [{"type": "DragTrack_Hinge",
        "doLoop": true}]},
    {"name": "Spinner", "components": [{"type": "Moveable_Drag", "trackValueOnStart": 0.05,
        "track": {"object": 13, "component": "DragTrack_Hinge"}}]},
    {"name": "Chute", "id": 14, "position": [10, 0, 5], "components": [{"type": "DragTrack_Straight"}]},
    {"name": "Ramp", "id": 15, "position": [20, 0, 5], "components": [{"type": "DragTrack_Straight"}]},
    {"name": "Puck", "components": [{"type": "SphereCollider", "radius": 0.25},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "Moveable_Drag", "track": {"object": 14, "component": "DragTrack_Straight"}}]},
    {"name": "Loose", "components": [{"type": "Moveable_Drag", "dragMode": "RotateOnly"}]})";

template <class T>
T& Get(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    // ASSERT_NE can't be used here, as it needs a function that returns void.
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
}

class DragTracks : public qvtest::FrameworkFixture {
protected:
    // The managers and the scene file must be written before Load, and the components exist only
    // once the scene is open. A failed ASSERT here keeps the test body from running, so no test
    // starts with null pointers.
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile(kObjects));
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        rail = &Get<DragTrack_Straight>("Rail");
        shelf = &Get<DragTrack_Straight>("Shelf");
        drawer = &Get<Moveable_Drag>("Drawer");
        dial = &Get<DragTrack_Hinge>("Dial");
        knob = &Get<Moveable_Drag>("Knob");
    }

    // Turns the knob to a value by its transform alone, as the player's drag would.
    void TurnKnobTo(float value) {
        // The turn is applied about the dial's world forward axis, on top of the dial's own
        // rotation, so 0.25 is 90 degrees from its zero position. One turn is 360 degrees because
        // that is Dial's maxAngle.
        knob->transform()->rotation(
            engine::QuaternionMath::AngleAxis(value * 360.0f, dial->transform()->forward()) *
            dial->transform()->rotation());
        // Works out the new value from the transform and compares it with the last one. That is
        // how a revolution gets counted, while SetPositionAlong just places the knob.
        dial->UpdateDraggable(knob);
    }

    // The frame limit turns a move that does not end into a failed check in the calling test
    // instead of an endless loop.
    void StepUntilStill(int maxFrames = 400) {
        for (int i = 0; i < maxFrames && drawer->IsAutoMoving(); ++i) game.Step();
    }

    // These point into the open scene, which owns the components.
    DragTrack_Straight* rail = nullptr;
    DragTrack_Straight* shelf = nullptr;
    Moveable_Drag* drawer = nullptr;
    DragTrack_Hinge* dial = nullptr;
    Moveable_Drag* knob = nullptr;
};

TEST_F(DragTracks, ADraggableStartsOnItsTrackAndSlidesAlongTheTracksUpAxis) {
    EXPECT_FLOAT_EQ(drawer->trackValue(), 0.0f);
    EXPECT_EQ(drawer->transform()->position(), engine::Vector3(0, 0, 5));
    rail->SetPositionAlong(0.25f, drawer);
    // A quarter of the two-unit track is 0.5 up from its start.
    EXPECT_NEAR(drawer->transform()->position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(rail->GetDecimalAlong(drawer), 0.25f, 1e-5f);
}

TEST_F(DragTracks, RegionsAreInclusiveAndTheFirstContainingPointInListOrderWins) {
    struct Case {
        float value;
        int region;
    };
    // Points 0 (0.5 ± 0.1) and 1 (0.55 ± 0.1) overlap from 0.45 to 0.6; the edge at 0.4 is in.
    for (const Case& c : {Case{0.4f, 0}, Case{0.5f, 0}, Case{0.59f, 0}, Case{0.64f, 1},
                          Case{0.66f, -1}, Case{0.2f, -1}}) {
        // The region follows from where the draggable is, so it has to be placed before the check.
        rail->SetPositionAlong(c.value, drawer);
        rail->DoRegionAudioCheck(drawer);
        EXPECT_EQ(drawer->regionID, c.region) << "at " << c.value;
    }
    // Both points contain 0.5, and point 0 wins while it is enabled. Without it the place falls to
    // point 1, which reaches from 0.45 to 0.65.
    rail->allTrackSnapData[0].IsEnabled(false);
    rail->SetPositionAlong(0.5f, drawer);
    rail->DoRegionAudioCheck(drawer);
    EXPECT_EQ(drawer->regionID, 1) << "a disabled point has no region";
    EXPECT_FALSE(rail->IsWithinTrackRegion(0.5f, 0));
    // An ID that no point has counts as outside and is no error.
    EXPECT_FALSE(rail->IsWithinTrackRegion(0.5f, 9));
}

TEST_F(DragTracks, ADropInsideASnapRegionSlidesToThePointAndFiresTheSnapOnce) {
    std::vector<int> snaps;
    // The handler refers to the local list. The connection is declared after the list, so it is
    // closed before the list is destroyed.
    engine::ScopedConnection connection = EventManager::OnDraggableSnap.Subscribe(
        [&](DragBase*, DragTrack*, TrackSnapData* point) { snaps.push_back(point->ID()); });
    rail->doSnapping = true;
    // 0.42 lies inside point 0, which begins at 0.4, but not yet inside point 1, which begins at
    // 0.45, so the target is clear.
    rail->SetPositionAlong(0.42f, drawer);
    drawer->LetGo(false);
    ASSERT_TRUE(drawer->IsAutoMoving());
    StepUntilStill();
    EXPECT_FALSE(drawer->IsAutoMoving());
    EXPECT_FLOAT_EQ(drawer->trackValue(), 0.5f);
    // Compares the whole list, so a second event or one from the overlapping point 1 would fail
    // here.
    EXPECT_EQ(snaps, std::vector<int>{0});
}

TEST_F(DragTracks, AnAutoMoveAtSpeedZeroPlacesAtOnceWithoutSnapEvents) {
    int snaps = 0;
    engine::ScopedConnection connection = EventManager::OnDraggableSnap.Subscribe(
        [&](DragBase*, DragTrack*, TrackSnapData*) { ++snaps; });
    // The target is the centre of point 0, where a slide would fire its snap event. At speed zero
    // the object is placed without ever being in motion.
    drawer->AutoMoveAlongTrack(0.5f, 0.0f, true, 1, 0);
    EXPECT_FALSE(drawer->IsAutoMoving());
    EXPECT_FLOAT_EQ(drawer->trackValue(), 0.5f);
    // Further frames give a late event the chance to show up.
    game.Step(3);
    EXPECT_EQ(snaps, 0);
}

TEST_F(DragTracks, ADragAlongAConnectedTrackAtAnEndPointMovesTheObjectOntoIt) {
    // Position 1.0 is where the connected snap point lies. Elsewhere on the rail there would be no
    // track to change to.
    rail->SetPositionAlong(1.0f, drawer);
    // The drag points along the shelf (world right), square to the rail.
    drawer->lastFrameForce = engine::Vector3(1, 0, 0);
    // Picks the track by the direction of the last force: this one lies along Shelf and square to
    // Rail, so the drawer changes over.
    rail->UpdateDraggable(drawer);
    EXPECT_EQ(drawer->track.get(), shelf);
    const engine::Vector3 at = drawer->transform()->position();
    // The start of Shelf is the end of Rail, so the change of track must not make the object jump.
    EXPECT_NEAR(glm::length(at - engine::Vector3(0, 2, 5)), 0.0f, 1e-4f);

    // Along the rail itself the rail keeps it.
    drawer->SnapToTrack(rail, 1.0f);
    drawer->lastFrameForce = engine::Vector3(0, 1, 0);
    rail->UpdateDraggable(drawer);
    EXPECT_EQ(drawer->track.get(), rail);
}

TEST_F(DragTracks, ALoopingAutoMoveTakesTheShortWayAcrossZeroAfterTheHingeSettles) {
    Moveable_Drag* spinner = &Get<Moveable_Drag>("Spinner");
    EXPECT_NEAR(spinner->trackValue(), 0.05f, 1e-4f);
    // From 0.05 to 0.95 the short way is 0.1 backwards through zero, against 0.9 forwards.
    spinner->AutoMoveAlongTrack(0.95f, 600.0f, false);
    // A hinge waits a fifth of a second of game time before any auto-force.
    while (engine::Time::time() <= 0.18f) game.Step();
    // Still at the start after 0.18 seconds, so the move has been asked for but not begun.
    EXPECT_NEAR(spinner->trackValue(), 0.05f, 1e-4f);
    bool crossedZero = false;
    for (int i = 0; i < 300 && spinner->IsAutoMoving(); ++i) {
        game.Step();
        const float v = spinner->trackValue();
        // Having started at 0.05, a value below 0.04 means it is heading for zero, and one above
        // 0.9 means it has passed it.
        if (v > 0.9f || v < 0.04f) crossedZero = true;
        // Checked on each frame, because the end position alone would look the same after the long
        // way round.
        EXPECT_FALSE(v > 0.1f && v < 0.9f) << "went the long way: " << v;
    }
    EXPECT_TRUE(crossedZero);
    EXPECT_FALSE(spinner->IsAutoMoving());
    EXPECT_NEAR(spinner->trackValue(), 0.95f, 1e-3f);
}

TEST_F(DragTracks, ALimitedLoopingHingeCountsRevolutionsAndStopsAtBothEnds) {
    // Placing at 0.95 counts nothing. Turning on to 0.05 is a drop of 0.9, more than half a turn,
    // so it is read as passing zero forwards and adds one revolution.
    dial->SetPositionAlong(0.95f, knob);
    TurnKnobTo(0.05f);
    EXPECT_EQ(knob->revolutions(), 1);
    dial->SetPositionAlong(0.95f, knob);
    TurnKnobTo(0.05f);
    EXPECT_EQ(knob->revolutions(), 2);
    dial->SetPositionAlong(0.95f, knob);
    TurnKnobTo(0.05f);
    // The count starts at 0, so the third revolution is the one with count 2, and passing its end
    // is refused.
    EXPECT_EQ(knob->revolutions(), 2) << "three revolutions at most";
    // Two full revolutions plus a value held at 1 give 3.0, the upper end.
    EXPECT_FLOAT_EQ(knob->GetPositionAlong(), 3.0f);

    // Now the lower end: from 0.05 to 0.95 passes zero backwards, but there is no revolution below
    // 0, so the knob is held at position 0.
    knob->revolutions(0);
    dial->SetPositionAlong(0.05f, knob);
    TurnKnobTo(0.95f);
    EXPECT_EQ(knob->revolutions(), 0);
    EXPECT_FLOAT_EQ(knob->GetPositionAlong(), 0.0f);
}

TEST_F(DragTracks, SnappingToANewTrackGivesItsOwnEndsAndDropsTheOldOnes) {
    Moveable_Drag& puck = Get<Moveable_Drag>("Puck");
    // Kept so the new ends can be told from the old ones after the change of track.
    engine::Collider* oldMax = puck.maxCollider();
    engine::Collider* oldMin = puck.minCollider();
    ASSERT_NE(oldMax, nullptr);
    ASSERT_NE(oldMin, nullptr);
    EXPECT_EQ(oldMax->gameObject()->name, "Puck_UpperLimit");
    // The track is two units long and the sphere's radius is 0.25, which puts the limit at 2.25.
    EXPECT_NEAR(oldMax->transform()->position().y, 2.25f, 1e-4f) << "past the end by the radius";

    DragTrack_Straight& ramp = Get<DragTrack_Straight>("Ramp");
    // The resource store takes ownership, so the test and the track hold plain references to the
    // material.
    auto* grip = static_cast<engine::PhysicMaterial*>(
        game.host().resources().Add("Grip", std::make_unique<engine::PhysicMaterial>()));
    // Set before the snap, as the new end colliders are made and given their material there.
    ramp.colliderMaterial = grip;
    puck.SnapToTrack(&ramp, 0.5f);
    // The old ends are only marked for removal and exist until the frame is over, so their
    // pointers can be read up to the Step below but not after it.
    EXPECT_TRUE(oldMax->gameObject()->IsDestroyPending());
    EXPECT_TRUE(oldMin->gameObject()->IsDestroyPending());
    ASSERT_NE(puck.maxCollider(), nullptr);
    EXPECT_NE(puck.maxCollider(), oldMax);
    // Ramp stands at x = 20, so the new end belongs to it and not to Chute at x = 10.
    EXPECT_NEAR(puck.maxCollider()->transform()->position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(puck.transform()->position().y, 1.0f, 1e-4f);
    EXPECT_EQ(puck.maxCollider()->sharedMaterial.get(), grip);
    EXPECT_EQ(puck.minCollider()->sharedMaterial.get(), grip);
    EXPECT_EQ(oldMax->sharedMaterial.get(), nullptr) << "the first track names no material";
    game.Step(2);
    EXPECT_NE(puck.maxCollider(), nullptr) << "the new ends outlive the old ones' removal";
}

TEST_F(DragTracks, MissingTracksAndRegionsWarnAndChangeNothing) {
    // Loose has a drag mode that needs no track. Asking it to move along one must leave it still
    // and log a warning.
    Moveable_Drag& loose = Get<Moveable_Drag>("Loose");
    loose.AutoMoveAlongTrack(0.5f, 10.0f, false);
    EXPECT_FALSE(loose.IsAutoMoving());
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Warning,
        "Cannot move Loose along a track, because no track has been assigned to it"));
    // An unknown snap point gives 0, which is also a real position, so the warning is the way to
    // tell the two apart.
    EXPECT_FLOAT_EQ(rail->GetRegionPositionAlong(9), 0.0f);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Could not find snap point with ID 9 on Track Rail"));
}

TEST_F(DragTracks, SetTrackPositionAtSpeedZeroEndsAtOnceAndSkipJumps) {
    ActionTrackSet set;
    // The object is set directly because the action runs here without an action list to fill it
    // in.
    set.runtimeDragObject = drawer;
    set.positionAlong = 0.7f;
    set.speed = 0.0f;
    set.willWait = true;
    // Zero means there is nothing to wait for, even though willWait is set: the object is already
    // in place.
    EXPECT_FLOAT_EQ(set.Run(), 0.0f);
    EXPECT_FLOAT_EQ(drawer->trackValue(), 0.7f);

    set.speed = 100.0f;
    set.positionAlong = 0.2f;
    EXPECT_LT(set.Run(), 0.0f) << "a timed move waits";
    EXPECT_TRUE(drawer->IsAutoMoving());
    // Ends the running move and puts the object at its target, so skipping leaves the same state
    // as waiting would.
    set.Skip();
    EXPECT_FLOAT_EQ(drawer->trackValue(), 0.2f);
    EXPECT_FALSE(drawer->IsAutoMoving());
}

// A roll turns by the distance over the radius; without a radius it keeps the track's turn
// instead of dividing by zero.
TEST_F(DragTracks, ARollWithoutARadiusKeepsTheTracksTurn) {
    rail->rotationType = DragRotationType::Roll;
    struct Case {
        float radius;
        float degrees;
    };
    // With radius 1 at half the track the turn is about 28.65 degrees. With radius 0 it is none,
    // so the expected rotation is the rail's own.
    for (const Case& c : {Case{1.0f, 0.5f * 180.0f / 3.14159265f}, Case{0.0f, 0.0f}}) {
        drawer->colliderRadius = c.radius;
        rail->SetPositionAlong(0.5f, drawer);
        const engine::Quaternion turn = drawer->transform()->rotation();
        const engine::Quaternion expected =
            engine::QuaternionMath::AngleAxis(c.degrees, rail->transform()->forward()) *
            rail->transform()->rotation();
        SCOPED_TRACE(c.radius);
        EXPECT_FALSE(std::isnan(turn.w));
        // A quaternion and its negative describe the same rotation, so the size of the dot product
        // is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(turn, expected)), 1.0f, 1e-5f);
    }
}

// A push on a rigid-body hinge grabbed on its axis has no lever: no torque, no NaN pose.
TEST_F(DragTracks, AHingeGrabbedOnItsAxisGetsNoTorque) {
    engine::GameObject* door = game.host().CreateGameObject("Door");
    // Far along z from the tracks in the scene, so they don't get in the way of the physics steps.
    door->transform()->position(engine::Vector3(0, 0, 30));
    auto* hinge = door->AddComponent<DragTrack_Hinge>();
    engine::GameObject* flapObject = game.host().CreateGameObject("Flap");
    flapObject->AddComponent<engine::SphereCollider>();
    auto* body = flapObject->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    auto* flap = flapObject->AddComponent<Moveable_Drag>();
    // Assigned before the first frames run, so the draggable finds its track when it starts.
    flap->track = hinge;
    game.Step(2);
    // At 0 the grab point lies on the axis and the lever has no length, so normalizing it would
    // divide by zero. At 1 it lies one unit to the side, as an ordinary grab to compare with.
    for (float grabAcross : {0.0f, 1.0f}) {
        // Clears the spin left by the round before.
        body->angularVelocity(engine::Vector3(0.0f));
        flap->Grab(door->transform()->position() + door->transform()->right() * grabAcross);
        hinge->ApplyDragForce(engine::Vector3(0, 10, 0), flap);
        game.Step(3);
        const engine::Vector3 spin = body->angularVelocity();
        SCOPED_TRACE(grabAcross);
        EXPECT_FALSE(std::isnan(spin.x) || std::isnan(spin.y) || std::isnan(spin.z));
        EXPECT_FALSE(std::isnan(flapObject->transform()->rotation().w));
        flap->LetGo(false);
    }
}

// A draggable's stored values go into its own drop list only when that run names it; another
// asset beginning with the same object keeps its values.
TEST_F(DragTracks, DragParametersServeOnlyTheObjectsOwnListRuns) {
    // Both assets get the same parameters, the drawer under ID 0 and the number 4 under ID 1, so
    // they differ just in whether the drawer names them. The pause gives the list an action to
    // run.
    auto makeAsset = [&](const char* name) {
        auto made = std::make_unique<ActionListAsset>();
        made->name = name;
        made->useParameters = true;
        ActionParameter object(0);
        object.parameterType = ParameterType::GameObject;
        object.gameObject = drawer->gameObject();
        ActionParameter count(1);
        count.parameterType = ParameterType::Integer;
        count.intValue = 4;
        made->parameters = {object, count};
        made->actions.push_back(std::make_unique<ActionPause>());
        // The resource store owns the asset from here on, so the returned pointer stays usable for
        // the whole test.
        return static_cast<ActionListAsset*>(game.host().resources().Add(name, std::move(made)));
    };
    ActionListAsset* own = makeAsset("Dropped");
    ActionListAsset* other = makeAsset("Elsewhere");
    // Makes this asset the drawer's drop list, with parameter 0 receiving the object. The other
    // asset is named nowhere, although it begins with the same object.
    drawer->actionListAssetOnDrop = own;
    drawer->dropParameterID = 0;
    auto* setter = drawer->gameObject()->AddComponent<SetDragParameters>();
    ActionParameter stored(1);
    stored.parameterType = ParameterType::Integer;
    // Differs from the 4 in the assets, so the result shows where the value came from.
    stored.intValue = 9;
    ActionParameter storedObject(0);
    storedObject.parameterType = ParameterType::GameObject;
    storedObject.gameObject = drawer->gameObject();
    setter->initialGUIData = GUIData({storedObject, stored}, {0, 1});

    struct Case {
        ActionListAsset* asset;
        int expected;
    };
    for (const Case& c : {Case{other, 4}, Case{own, 9}}) {
        RuntimeActionList* run = ActionListAsset::RunAsset(c.asset, nullptr, 0, false, false);
        ASSERT_NE(run, nullptr) << c.asset->name;
        // Read from the run, because that is where the stored values are put in.
        EXPECT_EQ(run->GetParameter(1)->intValue, c.expected) << c.asset->name;
    }
}

TEST(DragZoom, AZoomStepShrinksNearALimitAndNeverTurnsPastOne) {
    // A step is cut to the room left before the limit it heads for: zooming by -1 at 1.5 leaves
    // 0.5 down to 1, and by 1 at 2.5 leaves 0.5 up to 3. With more room than the step, beyond the
    // limit, or without a zoom, the scale is 1.
    struct Case {
        float zoom, distance, scale;
    };
    // Limits 1 and 3.
    for (const Case& c : {Case{-1.0f, 1.5f, 0.5f}, Case{-1.0f, 0.5f, 1.0f}, Case{-1.0f, 2.5f, 1.0f},
                          Case{1.0f, 2.5f, 0.5f}, Case{1.0f, 3.5f, 1.0f}, Case{1.0f, 1.5f, 1.0f},
                          Case{0.0f, 1.5f, 1.0f}}) {
        EXPECT_FLOAT_EQ(DragBase::ZoomScale(c.zoom, c.distance, 1.0f, 3.0f), c.scale)
            << c.zoom << " at " << c.distance;
    }
}

TEST(TrackCheck, APositionOnTheMarginIsNeitherEqualNorNotEqual) {
    struct Case {
        float position;
        IntCondition condition;
        bool result;
    };
    // Both tests for equality are strict, so 0.55 satisfies neither. In float arithmetic 0.5 +
    // 0.05 rounds to exactly 0.55, while 0.55 - 0.5 comes out slightly above 0.05, so comparing
    // the difference with the margin could change the result at the edge. LessThan and MoreThan
    // don't use the margin: 0.49 already counts as less.
    for (const Case& c :
         {Case{0.55f, IntCondition::EqualTo, false}, Case{0.55f, IntCondition::NotEqualTo, false},
          Case{0.54f, IntCondition::EqualTo, true}, Case{0.56f, IntCondition::NotEqualTo, true},
          Case{0.49f, IntCondition::LessThan, true}, Case{0.5f, IntCondition::MoreThan, false}}) {
        EXPECT_EQ(ActionTrackCheck::Compare(c.position, 0.5f, 0.05f, c.condition), c.result)
            << c.position << " condition " << static_cast<int>(c.condition);
    }
}

TEST(DragScaling, DragsAreScaledToA1920WideOrA1080HighScreen) {
    struct Case {
        int width, height;
        float factor;
    };
    // Screens wider than high scale by 1920 over the width, so 960 gives 2. Others scale by 1080
    // over the height, so a square of 1000 gives 1.08. Both axes share the factor, which keeps the
    // direction of the drag.
    for (const Case& c : {Case{1920, 1080, 1.0f}, Case{960, 540, 2.0f},
                          Case{1080, 1920, 1080.0f / 1920.0f}, Case{1000, 1000, 1.08f}}) {
        const engine::Vector2 scaled =
            HeldObjectData::ScaleToScreen(engine::Vector2(10.0f, -4.0f), c.width, c.height);
        EXPECT_NEAR(scaled.x, 10.0f * c.factor, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(scaled.y, -4.0f * c.factor, 1e-4f) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace QV
