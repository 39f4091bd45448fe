// The object kinds that dress objects: fades with their wait and skip, highlights, shows and
// hides through the visibility lock, visibility and tag checks, messages through the
// receivers' method tables, material slots and blend shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actions/object/ActionBlendShape.h"
#include "qv/actions/object/ActionChangeMaterial.h"
#include "qv/actions/object/ActionEvent.h"
#include "qv/actions/object/ActionHighlight.h"
#include "qv/actions/object/ActionParent.h"
#include "qv/actions/object/ActionSendMessage.h"
#include "qv/actions/object/ActionSpriteFade.h"
#include "qv/actions/object/ActionTagCheck.h"
#include "qv/actions/object/ActionTeleport.h"
#include "qv/actions/object/ActionTransform.h"
#include "qv/actions/object/ActionVisible.h"
#include "qv/actions/object/ActionVisibleCheck.h"
#include "qv/cameras/GameCamera.h"
#include "qv/characters/Marker.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/moveables/Moveable.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/sceneobjects/SpriteFader.h"
#include "tests/qv/cameras/CameraFixture.h"
#include "tests/qv/variables/FrameworkFixture.h"
#include "tests/support/TraceBehaviour.h"

namespace QV {
namespace {

// Runs object actions one at a time on objects created in code, and checks the renderers,
// transforms, highlights and log that they change. SetUp writes the managers and the scene before
// loading them, then plays one frame and clears the log, so a warning found later comes from the
// test itself. Begin gives an action its values and its first Run; a test calls Run again by hand
// where a list would come back after a wait, and Skip where the list would be skipped. Values are
// taken in by Begin, so a changed target needs another Begin. The camera test at the end uses a
// different fixture, as it needs a player and a following camera.
class ObjectActions : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        game.Step();
        game.log().Clear();
    }
    engine::GameObject* Object(const std::string& name) {
        return game.host().CreateGameObject(name);
    }
    // Returns the wait the action asks for: positive for a known time, 0 when it has finished, and
    // negative from a move that is still going.
    template <class A>
    static float Begin(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        return action.Run();
    }
    bool Warned(const std::string& text) {
        return game.log().Contains(engine::LogType::Warning, text);
    }
};

TEST_F(ObjectActions, AFadeWaitsItsTimeAndASkipEndsItAtOnce) {
    engine::GameObject* ghost = Object("Ghost");
    auto* sprite = ghost->AddComponent<engine::SpriteRenderer>();
    ActionSpriteFade fade;
    fade.spriteFader = ghost->AddComponent<SpriteFader>();
    fade.fadeType = FadeType::fadeOut;
    fade.fadeSpeed = 0.5f;
    fade.willWait = true;
    EXPECT_FLOAT_EQ(Begin(fade), 0.5f);
    // No frame has passed since the first Run, so it is the second call itself that ends the wait,
    // not the state of the fade.
    EXPECT_FLOAT_EQ(fade.Run(), 0.0f);

    // Made opaque again, so an alpha of 0 afterwards can only come from the skip.
    sprite->color.a = 1.0f;
    fade.Skip();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    EXPECT_FALSE(fade.runtimeSpriteFader->IsFading());
}

TEST_F(ObjectActions, HighlightKindsReachTheirCommands) {
    auto* highlight = Object("Lamp")->AddComponent<Highlight>();
    struct Row {
        HighlightType type;
        bool instant;
        HighlightState state;
        int direction;
    };
    // The rows run in order on the same highlight, each starting from the state the one before
    // left. An instant change lands in its final state, On or None; a gradual Enable passes
    // through Normal, with direction 1 for brightening.
    for (const Row& row : {Row{HighlightType::Enable, true, HighlightState::On, 1},
                           Row{HighlightType::Disable, true, HighlightState::None, -1},
                           Row{HighlightType::Enable, false, HighlightState::Normal, 1},
                           Row{HighlightType::PulseContinually, false, HighlightState::Pulse, 1}}) {
        ActionHighlight action;
        action.highlightObject = highlight;
        action.highlightType = row.type;
        action.isInstant = row.instant;
        Begin(action);
        EXPECT_EQ(highlight->highlightState, row.state) << static_cast<int>(row.type);
        EXPECT_EQ(highlight->direction, row.direction) << static_cast<int>(row.type);
    }
}

TEST_F(ObjectActions, HidingAnObjectWithAVisibilityLimitOnlyLocksIt) {
    engine::GameObject* lamp = Object("Lamp");
    auto* sprite = lamp->AddComponent<engine::SpriteRenderer>();
    auto* limit = lamp->AddComponent<LimitVisibility>();
    engine::GameObject* glow = Object("Glow");
    glow->transform()->SetParent(lamp->transform());
    auto* glowSprite = glow->AddComponent<engine::SpriteRenderer>();
    // The renderer starts enabled, so the lamp is on show before it is hidden.
    sprite->enabled(true);

    ActionVisible hide;
    hide.obToAffect = lamp;
    hide.visState = VisState::Invisible;
    hide.affectChildren = true;
    Begin(hide);
    // The lamp has a LimitVisibility, so hiding goes through its lock. The child has none, so its
    // renderer is switched off directly.
    EXPECT_TRUE(limit->IsLockedOff());
    EXPECT_FALSE(glowSprite->enabled());

    ActionVisibleCheck check;
    check.obToAffect = glow;
    Begin(check);
    EXPECT_FALSE(check.CheckCondition());
    // The check reads the renderer at the time it is asked: no new Begin is needed when only the
    // renderer changes.
    glowSprite->enabled(true);
    EXPECT_TRUE(check.CheckCondition());
    // An enabled renderer is not enough: a sprite faded to alpha 0 also counts as not visible.
    glow->AddComponent<SpriteFader>()->SetAlpha(0.0f);
    EXPECT_FALSE(check.CheckCondition());

    // A new target has to be taken in by Begin before the condition is asked. With no renderer the
    // answer is false, together with a warning.
    check.obToAffect = Object("Empty");
    Begin(check);
    EXPECT_FALSE(check.CheckCondition());
    EXPECT_TRUE(Warned("Cannot check visibility of Empty as it has no renderer component"));
}

// One list of tags separated by semicolons, the tag the object carries, and whether the check
// should pass. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct TagCase {
    const char* name;
    const char* tags;
    const char* tag;
    bool pass;
};

class TagChecks : public ObjectActions, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagChecks, MatchWholeTagsOnly) {
    engine::GameObject* guard = Object("Guard");
    guard->tag = GetParam().tag;
    std::vector<ActionParameter> parameters(1);
    // The ID 4 differs from the parameter's position 0, which shows that the parameter is found by
    // its ID.
    parameters[0].ID = 4;
    parameters[0].parameterType = ParameterType::String;
    ActionTagCheck check;
    check.objectToCheck = guard;
    check.tagsToCheck = GetParam().tags;
    check.detectedTagParameterID = 4;
    Begin(check, &parameters);
    EXPECT_EQ(check.CheckCondition(), GetParam().pass);
    // The detected tag is written whether or not the check passes; the rows that expect a failure
    // compare it as well.
    EXPECT_EQ(parameters[0].stringValue, GetParam().tag);
}

// "Play" is contained in "Player", so a plain text search would wrongly match it. Separators at
// the start and end of the list do no harm, and an empty list matches nothing.
INSTANTIATE_TEST_SUITE_P(Lists, TagChecks,
                         ::testing::Values(TagCase{"Second", "Player;Enemy", "Enemy", true},
                                           TagCase{"Prefix", "Player;Enemy", "Play", false},
                                           TagCase{"Bracketed", ";Enemy;", "Enemy", true},
                                           TagCase{"Empty", "", "Enemy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectActions, MessagesReachOnlyListedMethodsWithTheirValue) {
    // The trace is shared by the whole test program, so entries from earlier tests have to go
    // first.
    qvtest::TraceBehaviour::trace().clear();
    engine::GameObject* box = Object("Box");
    auto* receiver = box->AddComponent<qvtest::TraceBehaviour>();
    receiver->label = "box";
    receiver->traceUpdates = false;
    engine::GameObject* lid = Object("Lid");
    lid->transform()->SetParent(box->transform());
    lid->AddComponent<qvtest::TraceBehaviour>()->label = "lid";
    lid->GetComponent<qvtest::TraceBehaviour>()->traceUpdates = false;
    // Cleared again, so anything recorded while the two components were set up is not taken for
    // the message. Update traces are off for the same reason.
    qvtest::TraceBehaviour::trace().clear();

    ActionSendMessage send;
    send.linkedObject = box;
    send.messageToSend = MessageToSend::Custom;
    send.customMessage = "Ping";
    // The message goes to the linked object first and then to its child, and the trace is compared
    // in that order.
    send.affectChildren = true;
    Begin(send);
    EXPECT_EQ(qvtest::TraceBehaviour::trace(), (std::vector<std::string>{"box.Ping", "lid.Ping"}));

    send.customMessage = "Destroy";  // no table lists it: nothing happens, and no error
    send.affectChildren = false;
    Begin(send);
    EXPECT_FALSE(game.log().Contains(engine::LogType::Error, "Destroy"));

    send.linkedObject = nullptr;
    Begin(send);
    EXPECT_TRUE(Warned("Cannot send message - no receiving object set!"));
    // With a null receiver a run gives a warning, but a skip that ignores the action must stay
    // silent.
    send.ignoreWhenSkipping = true;
    game.log().Clear();
    send.Skip();
    EXPECT_FALSE(Warned("Cannot send message"));
}

TEST_F(ObjectActions, AMaterialSlotIsReplacedOnlyWhenItExists) {
    engine::Material wood, stone, glass;
    engine::GameObject* door = Object("Door");
    auto* renderer = door->AddComponent<engine::MeshRenderer>();
    // Two slots give the valid indices 0 and 1. Index 1 swaps stone for glass; index 2, the first
    // one past the end, must give a warning and not make the list longer.
    renderer->sharedMaterials = {&wood, &stone};
    ActionChangeMaterial change;
    change.obToAffect = door;
    change.newMaterial = &glass;
    change.materialIndex = 1;
    Begin(change);
    EXPECT_EQ(renderer->sharedMaterials[1].get(), &glass);
    change.materialIndex = 2;
    Begin(change);
    EXPECT_EQ(renderer->sharedMaterials.size(), 2u);
    EXPECT_TRUE(Warned("Cannot change material of Door"));
}

TEST_F(ObjectActions, ABlendShapeWaitsItsFadeAndASkippedOneIsInstant) {
    engine::GameObject* face = Object("Face");
    auto* mesh = face->AddComponent<engine::SkinnedMeshRenderer>();
    auto* shapeable = face->AddComponent<Shapeable>();
    ShapeGroup group;
    group.ID = 3;
    ShapeKey key;
    key.ID = 1;
    // The key drives blend shape 0 of the mesh with an entry of 100, so a key value of 90 ends up
    // as a weight of 90.
    key.blendshapes = {{0, 100.0f}};
    group.shapeKeys = {key};
    shapeable->shapeGroups = {group};

    ActionBlendShape blend;
    blend.shapeObject = shapeable;
    blend.shapeGroupID = 3;
    blend.shapeKeyID = 1;
    blend.shapeValue = 60.0f;
    blend.fadeTime = 1.0f;
    blend.willWait = true;
    EXPECT_FLOAT_EQ(Begin(blend), 1.0f);
    EXPECT_FLOAT_EQ(blend.Run(), 0.0f);
    // Changed after the run, so a weight of 90 proves that the skip applied its own value and did
    // not just finish the fade to 60.
    blend.shapeValue = 90.0f;
    blend.Skip();
    // The weight is read only after a frame has been played, which gives the Shapeable its turn to
    // pass the value on to the mesh.
    game.Step();
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), 90.0f);

    ActionBlendShape player;
    // The player takes the place of shapeObject here. This one has no Shapeable, which must end in
    // a warning.
    player.isPlayer = true;
    Begin(player);
    EXPECT_TRUE(Warned("Cannot BlendShape Player since cannot find Shapeable script on Player."));
}

TEST_F(ObjectActions, ASkippedEventCallsItsSkipEventWhenAsked) {
    qvtest::TraceBehaviour::trace().clear();
    engine::GameObject* bell = Object("Bell");
    bell->AddComponent<qvtest::TraceBehaviour>()->traceUpdates = false;
    qvtest::TraceBehaviour::trace().clear();
    ActionEvent event;
    event.engineEvent.calls = {{bell, "Ping"}};
    // With this set a skip must not call the event at all, while a normal run still calls it
    // exactly once.
    event.ignoreWhenSkipping = true;
    event.Skip();
    EXPECT_TRUE(qvtest::TraceBehaviour::trace().empty());
    event.Run();
    EXPECT_EQ(qvtest::TraceBehaviour::trace().size(), 1u);
}

TEST_F(ObjectActions, SettingAParentPlacesTheChildAndClearingDetachesIt) {
    engine::GameObject* shelf = Object("Shelf");
    shelf->transform()->position({10.0f, 0.0f, 0.0f});
    engine::GameObject* jar = Object("Jar");
    ActionParent parent;
    parent.parentTransform = shelf->transform();
    parent.obToAffect = jar;
    parent.setPosition = true;
    // The position is local to the new parent: the shelf at x 10 plus 1 puts the jar at x 11 in
    // the world.
    parent.newPosition = {1.0f, 2.0f, 0.0f};
    Begin(parent);
    EXPECT_EQ(jar->transform()->parent(), shelf->transform());
    EXPECT_FLOAT_EQ(jar->transform()->position().x, 11.0f);

    // Detaching keeps the world position. If the local one were kept instead, the jar would jump
    // from x 11 to x 1.
    parent.parentAction = ParentAction::ClearParent;
    Begin(parent);
    EXPECT_EQ(jar->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(jar->transform()->position().x, 11.0f);
}

TEST_F(ObjectActions, TeleportingRelativeToTheCameraPlacesAheadOfIt) {
    engine::Transform* camera = KickStarter::CameraMainTransform();
    ASSERT_NE(camera, nullptr);
    camera->position({1.0f, 2.0f, -10.0f});
    engine::GameObject* spot = Object("Spot");
    // The marker's position is read as an offset in the camera's own directions: z 5 means five
    // units ahead of the camera, with nothing sideways or up.
    spot->transform()->position({0.0f, 0.0f, 5.0f});
    engine::GameObject* bird = Object("Bird");
    ActionTeleport teleport;
    teleport.obToMove = bird;
    teleport.teleporter = spot->AddComponent<Marker>();
    teleport.positionRelativeTo = PositionRelativeTo::RelativeToActiveCamera;
    Begin(teleport);
    // Worked out from the camera's forward direction, so the expectation does not assume which way
    // the camera faces.
    const engine::Vector3 expected = camera->position() + camera->forward() * 5.0f;
    EXPECT_NEAR(bird->transform()->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(bird->transform()->position().z, expected.z, 1e-4f);

    teleport.positionRelativeTo = PositionRelativeTo::EnteredValue;
    // With the marker at height 0, an entered offset of 1 upwards gives a height of 1.
    teleport.relativeVector = {0.0f, 1.0f, 0.0f};
    Begin(teleport);
    EXPECT_NEAR(bird->transform()->position().y, 1.0f, 1e-5f);
}

// A skip after a normal run of a By move aims where that run aimed; a scaled duration grows
// with the distance (0.2 s a unit for each second of time).
TEST_F(ObjectActions, ATransformBySkipsToItsFirstAimAndScalesItsTime) {
    auto* crate = Object("Crate")->AddComponent<Moveable>();
    crate->transform()->localPosition({3.0f, 0.0f, 0.0f});
    ActionTransform move;
    move.linkedProp = crate;
    move.toBy = ToBy::By;
    move.newVector = {1.0f, 0.0f, 0.0f};
    move.transitionTime = 1.0f;
    move.willWait = true;
    // A negative result means the move has no fixed wait to hand out and wants to be called again.
    EXPECT_LT(Begin(move), 0.0f);
    EXPECT_LT(move.Run(), 0.0f);  // still moving
    // The aim was set by the first Run, from x 3 plus 1, so the crate must land on 4.
    move.Skip();
    EXPECT_FLOAT_EQ(crate->transform()->localPosition().x, 4.0f);

    ActionTransform far;
    far.linkedProp = crate;
    // The crate already stands at x 4, so only the 10 units in y are left to travel. The scaled
    // time is 10 x 0.2 x 2 = 4 seconds.
    far.newVector = {4.0f, 10.0f, 0.0f};
    far.transitionTime = 2.0f;
    far.scaleDuration = true;
    far.willWait = true;
    Begin(far);
    game.Step(230);  // 3.8 s: not there yet
    EXPECT_LT(far.Run(), 0.0f);
    // Brings the total to 250 frames, about 4.2 seconds at 60 a second, just past the 4 the move
    // needs.
    game.Step(20);
    EXPECT_FLOAT_EQ(far.Run(), 0.0f);
    EXPECT_NEAR(crate->transform()->localPosition().y, 10.0f, 1e-4f);
}

// A list skipped after a By move ran to its end leaves the object where the run took it,
// also when that aim is the origin.
TEST_F(ObjectActions, ATransformBySkippedAfterItsRunStaysAtTheRunsAim) {
    struct Case {
        const char* name;
        float by;
        float aim;
    };
    // From x 3 the aims are 3 + 1 = 4 and 3 - 3 = 0. The second row is there because a zero vector
    // is a real aim, so it cannot double as the sign that no aim was stored.
    const Case cases[] = {{"away from the origin", 1.0f, 4.0f}, {"onto the origin", -3.0f, 0.0f}};
    for (const Case& c : cases) {
        auto* crate = Object(c.name)->AddComponent<Moveable>();
        crate->transform()->localPosition({3.0f, 0.0f, 0.0f});
        ActionTransform move;
        move.linkedProp = crate;
        move.toBy = ToBy::By;
        move.newVector = {c.by, 0.0f, 0.0f};
        move.transitionTime = 0.25f;
        move.willWait = true;
        Begin(move);
        // The move takes about 15 frames. The bound of 60 turns a move that never ends into a
        // failed check and not a hang.
        for (int frame = 0; frame < 60 && move.Run() != 0.0f; ++frame) game.Step();
        ASSERT_FLOAT_EQ(crate->transform()->localPosition().x, c.aim) << c.name;
        // Applying the By move a second time would carry the crate on to 5 or to -3.
        move.Skip();
        EXPECT_FLOAT_EQ(crate->transform()->localPosition().x, c.aim) << c.name;
    }
}

// A teleported player under a following camera: with snapCamera the camera is at the new
// place on the next frame; without it the camera eases there.
class TeleportCamera : public qvtest::CameraFixture {};

TEST_F(TeleportCamera, SnappingTheCameraJumpsTheFollowingCameraToThePlayer) {
    // The camera may follow along x and eases with damping, so after one frame it is still well
    // short of the spot at x 6 unless it is snapped there.
    Start(kNoBlackOut, "", R"({"name": "Hero", "components": [{"type": "Player"}]},
        {"name": "Spot", "position": [6, 0, 0], "components": [{"type": "Marker"}]},
        {"name": "Follow", "position": [0, 0, -10], "components": [{"type": "Camera"},
            {"type": "GameCamera", "lockXLocAxis": false, "dampSpeed": 0.1,
             "actFromDefaultPlayerStart": false}]})");
    auto* follow = engine::GameObject::Find("Follow")->GetComponent<GameCamera>();
    main->SetGameCamera(follow);
    // Lets the main camera settle on the new game camera before the first teleport.
    game.Step(2);
    struct Case {
        bool snapCamera;
        bool atTheSpot;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        ActionTeleport teleport;
        teleport.isPlayer = true;
        teleport.teleporter = engine::GameObject::Find("Spot")->GetComponent<Marker>();
        teleport.snapCamera = c.snapCamera;
        teleport.AssignParentList(nullptr);
        teleport.AssignValues(nullptr);
        teleport.Run();
        game.Step();
        // Both directions are checked: the snapped camera must be at x 6 within a thousandth, and
        // the easing one must not be there yet.
        EXPECT_EQ(std::abs(main->transform()->position().x - 6.0f) < 1e-3f, c.atTheSpot) << c.snapCamera;
        // Back to the start for the next case, the camera with it.
        KickStarter::player()->Teleport({0, 0, 0});
        // The follow camera eases too, so without this jump the second case would start from
        // wherever the first had left it.
        follow->MoveCameraInstant();
        game.Step();
    }
}

}  // namespace
}  // namespace QV
