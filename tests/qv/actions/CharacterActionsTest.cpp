// The character movement and facing kinds on the mesh-collider engine without a mesh, which
// routes straight: waits on paths that never end, skips that end where the walk would, the
// destination threshold, the time limit, and the follow and facing rules; then animating,
// rendering, holding, dropping and portraits.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "qv/actions/character/ActionCharAnim.h"
#include "qv/actions/character/ActionCharFace.h"
#include "qv/actions/character/ActionCharFaceDirection.h"
#include "qv/actions/character/ActionCharFollow.h"
#include "qv/actions/character/ActionCharHold.h"
#include "qv/actions/character/ActionCharMove.h"
#include "qv/actions/character/ActionCharPathFind.h"
#include "qv/actions/character/ActionCharPortrait.h"
#include "qv/actions/character/ActionCharRename.h"
#include "qv/actions/character/ActionCharRender.h"
#include "qv/characters/Marker.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Two fixtures run character actions one at a time on characters in a small scene and read the
// outcome from the characters themselves and from the log. CharacterActions covers walking,
// following, facing and renaming, with a walker that starts at the origin; CharacterLooks covers
// animation, sorting, held objects and portraits. In both, Begin prepares an action and runs it
// once. Waiting actions are then polled with Run while the game steps, or ended with Skip, which
// must reach the final state without any frames passing.
class CharacterActions : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The positions are chosen for easy checking: Other and Door lie straight along x from the
        // walker, and the two paths differ in whether they end. Loop goes round for ever, while
        // Line stops at its fourth node.
        Start(R"({"name": "Walker", "components": [{"type": "Paths"},
                     {"type": "NPC", "animationEngine": "Legacy"}]},
                 {"name": "Other", "position": [5, 0, 0], "components": [{"type": "NPC"}]},
                 {"name": "Loop", "components": [{"type": "Paths", "pathType": "Loop",
                     "nodes": [[0, 0, 0], [2, 0, 0], [2, 0, 2]]}]},
                 {"name": "Line", "components": [{"type": "Paths", "pathType": "ForwardOnly",
                     "nodes": [[0, 0, 0], [3, 0, 0], [3, 0, 4], [1, 0, 4]]}]},
                 {"name": "Door", "position": [4, 0, 0], "components": [{"type": "Marker"}]})",
              R"(, "navigationMethod": "meshCollider")");
        walker = Get<NPC>("Walker");
    }
    // Upgrade comes after the values are assigned and before Run. Calling Begin again on the same
    // action keeps its fields, which several tests use to change one setting and run it once more.
    template <class A>
    static float Begin(A& action) {
        action.AssignParentList(nullptr);
        action.AssignValues(nullptr);
        action.Upgrade();
        return action.Run();
    }
    bool Warned(const std::string& text) { return LogCount(engine::LogType::Warning, text) > 0; }
    static bool Near(const Vector3& a, const Vector3& b) { return glm::distance(a, b) < 1e-3f; }

    NPC* walker = nullptr;
};

TEST_F(CharacterActions, WaitingOnAPathThatNeverEndsWarnsOnceAndStopsWaiting) {
    ActionCharMove move;
    move.charToMove = walker;
    move.movePath = Get<Paths>("Loop");
    move.willWait = true;
    EXPECT_EQ(Begin(move), 0.0f);
    // The action clears its own willWait when it finds that the path has no end, so the list would
    // not hang on it. The walk itself still starts, as the next line shows.
    EXPECT_FALSE(move.willWait);
    EXPECT_EQ(walker->GetPath(), Get<Paths>("Loop"));
    // Cleared so that the second Begin counts as a fresh start rather than as a poll of the first.
    // With willWait already off there is nothing left to warn about, hence one warning in total.
    move.isRunning = false;
    EXPECT_EQ(Begin(move), 0.0f);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot pause while character moves along a linear path"),
              1);
}

TEST_F(CharacterActions, SkippingAForwardWalkPlacesTheCharacterOnTheLastNode) {
    ActionCharMove move;
    move.charToMove = walker;
    move.movePath = Get<Paths>("Line");
    move.willWait = true;
    // Run is never called, so Skip has to work out the end of the path by itself.
    move.AssignValues(nullptr);
    move.Skip();
    EXPECT_TRUE(Near(Position("Walker"), Vector3(1, 0, 4)));
    // Facing along the last leg, from (3, 0, 4) to (1, 0, 4).
    EXPECT_TRUE(Near(walker->TransformForward(), Vector3(-1, 0, 0)));
    // A finished walk leaves no path behind, otherwise the character would go on walking after the
    // skip.
    EXPECT_EQ(walker->GetPath(), nullptr);
}

TEST_F(CharacterActions, MoveToPointWalksAndWaitsAndItsSkipTakesTheRunsTarget) {
    struct Case {
        const char* name;
        bool marker;
        Vector3 offset;
        Vector3 expected;
    };
    // The offset is added to the marker: (4, 0, 0) + (0, 0, 2) gives (4, 0, 2). Without a marker
    // it is the whole target, here (1, 0, 1) from a walker at the origin.
    for (const Case& c : {Case{"marker", true, {0, 0, 0}, {4, 0, 0}},
                          Case{"marker and offset", true, {0, 0, 2}, {4, 0, 2}},
                          Case{"offset alone", false, {1, 0, 1}, {1, 0, 1}}}) {
        // Each case starts from the origin, so that a position left by the case before cannot pass
        // for a result.
        walker->Teleport(Vector3(0, 0, 0));
        ActionCharPathFind walk;
        walk.charToMove = walker;
        if (c.marker) walk.marker = Get<Marker>("Door");
        walk.positionOffset = c.offset;
        walk.AssignValues(nullptr);
        walk.Skip();
        EXPECT_TRUE(Near(Position("Walker"), c.expected)) << c.name;
    }

    walker->Teleport(Vector3(0, 0, 0));
    ActionCharPathFind walk;
    walk.charToMove = walker;
    walk.marker = Get<Marker>("Door");
    walk.willWait = true;
    EXPECT_LT(Begin(walk), 0.0f);
    EXPECT_NE(walker->GetPath(), nullptr);
    // Run is polled before each frame, as a waiting list would do. The limit of 600 frames turns a
    // walk that never ends into a failure of the isRunning check below instead of a hang.
    for (int i = 0; i < 600 && walk.Run() != 0.0f; ++i) game.Step();
    EXPECT_FALSE(walk.isRunning);
    // A real walk may stop a little short of the marker, so this allows 0.35 units, where the
    // skips above must land within 0.001.
    EXPECT_LT(glm::distance(Position("Walker"), Vector3(4, 0, 0)), 0.35f);

    // Already at the marker: nothing to walk.
    ActionCharPathFind again;
    again.charToMove = walker;
    again.marker = Get<Marker>("Door");
    again.willWait = true;
    // The character stands within the destination threshold, so the action finishes at once and
    // builds no path, even with willWait set.
    EXPECT_EQ(Begin(again), 0.0f);
    EXPECT_EQ(walker->GetPath(), nullptr);
}

TEST_F(CharacterActions, ATimeLimitTeleportsToTheDestination) {
    ActionCharPathFind walk;
    walk.charToMove = walker;
    walk.marker = Get<Marker>("Door");
    walk.willWait = true;
    walk.doTimeLimit = true;
    walk.maxTime = 0.25f;
    EXPECT_LT(Begin(walk), 0.0f);
    int calls = 0;
    // Each pass is one frame, so calls counts the frames until the limit of 0.25 s is reached; at
    // 60 frames a second that is about 15, inside the range of 10 to 19 checked below. The cap of
    // 100 keeps a limit that is never applied from looping for ever.
    while (walk.Run() != 0.0f && calls < 100) {
        game.Step();
        ++calls;
    }
    EXPECT_GE(calls, 10);
    EXPECT_LT(calls, 20);
    // The tight tolerance shows that the limit puts the character on the marker itself, rather
    // than stopping it wherever it had got to.
    EXPECT_TRUE(Near(Position("Walker"), Vector3(4, 0, 0)));
}

TEST_F(CharacterActions, FollowersCannotBeThemselvesOrTheActivePlayer) {
    ActionCharFollow self;
    self.npcToMove = walker;
    self.charToFollow = walker;
    Begin(self);
    EXPECT_TRUE(Warned("The character Walker cannot follow themselves!"));

    ActionCharFollow follow;
    follow.npcToMove = walker;
    follow.charToFollow = Get<NPC>("Other");
    Begin(follow);
    EXPECT_EQ(walker->GetFollowTarget(), Get<NPC>("Other"));
    // The same action is run again with only its type changed. The target it set above must be
    // cleared, although charToFollow is still filled in.
    follow.followType = FollowType::StopFollowing;
    Begin(follow);
    EXPECT_EQ(walker->GetFollowTarget(), nullptr);
}

TEST_F(CharacterActions, FacingTurnsTowardAnObjectOrADirection) {
    ActionCharFace face;
    face.charToMove = walker;
    face.faceObject = Object("Other");
    face.isInstant = true;
    EXPECT_EQ(Begin(face), 0.0f);
    // Other stands at (5, 0, 0) and the walker at the origin, so the direction to it is (1, 0, 0).
    EXPECT_TRUE(Near(walker->TransformForward(), Vector3(1, 0, 0)));

    ActionCharFaceDirection turn;
    turn.charToMove = walker;
    turn.direction = Direction::SetDirection;
    turn.vector = Vector3(0, 0, -1);
    turn.willWait = true;
    EXPECT_LT(Begin(turn), 0.0f) << "a turn over time is waited for";
    // No frame has passed since the turn began, so the new facing comes from Skip alone.
    turn.Skip();
    EXPECT_TRUE(Near(walker->TransformForward(), Vector3(0, 0, -1)));
}

// Without an object to face, every face type (an authored one outside the enumeration too)
// does nothing; only releasing the head needs no object.
TEST_F(CharacterActions, FacingWithoutAnObjectDoesNothingWhateverTheFaceType) {
    const Vector3 before = walker->TransformForward();
    // The values -1 and 99 are cast into the enumeration to reach the code paths for a type it
    // does not define. With both settings of stopLooking this makes eight cases, each one run and
    // then skipped.
    for (const int type : {-1, 0, 1, 99}) {
        for (const bool stopLooking : {false, true}) {
            SCOPED_TRACE(testing::Message() << type << " " << stopLooking);
            ActionCharFace face;
            face.charToMove = walker;
            face.faceType = static_cast<CharFaceType>(type);
            face.stopLooking = stopLooking;
            face.lookUpDown = true;
            EXPECT_EQ(Begin(face), 0.0f);
            face.Skip();
            EXPECT_TRUE(Near(walker->TransformForward(), before));
        }
    }
}

TEST_F(CharacterActions, RenamingAnEmptyNameDoesNothing) {
    ActionCharRename rename;
    rename.runtimeChar = walker;
    rename._char = walker;
    rename.newName = "Warden";
    Begin(rename);
    EXPECT_EQ(walker->GetName(), "Warden");
    // The second run follows a successful rename, so an empty name that was applied would show as
    // a lost "Warden".
    rename.newName = "";
    Begin(rename);
    EXPECT_EQ(walker->GetName(), "Warden");
}

// The animation, holding and appearance kinds.
class CharacterLooks : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // Keeper has a bone for the right hand only, object 2, and its sprite sits on a child.
        // Blank names a custom animation class that does not exist, which leaves it without an
        // engine.
        Start(R"({"name": "Keeper", "id": 1, "components": [{"type": "NPC",
                     "animationEngine": "Legacy", "rightHandBone": {"object": 2}}],
                  "children": [{"name": "Hand", "id": 2, "position": [0, 1, 0]},
                      {"name": "Body", "id": 3, "components": [{"type": "SpriteRenderer"}]}]},
                 {"name": "Blank", "components": [{"type": "NPC", "animationEngine": "Custom",
                     "customAnimationClass": "NoSuchEngine"}]},
                 {"name": "Lantern", "position": [3, 0, 0]})");
        keeper = Get<NPC>("Keeper");
        // Starting the scene may log warnings of its own. Clearing them here means that Warned
        // finds only what the actions log.
        game.log().Clear();
    }
    template <class A>
    static float Begin(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        action.Upgrade();
        return action.Run();
    }
    // Only the ID and the type are set, as actions look parameters up by ID; each test fills in
    // the one value field that belongs to the type.
    static ActionParameter Parameter(int id, ParameterType type) {
        ActionParameter p;
        p.ID = id;
        p.parameterType = type;
        return p;
    }
    bool Warned(const std::string& text) { return LogCount(engine::LogType::Warning, text) > 0; }
    static bool Near(const Vector3& a, const Vector3& b) { return glm::distance(a, b) < 1e-3f; }

    NPC* keeper = nullptr;
};

TEST_F(CharacterLooks, AnimateNeedsACharacterAndAnEngineAndTakesItsParameters) {
    ActionCharAnim nobody;
    EXPECT_EQ(Begin(nobody), 0.0f);
    EXPECT_TRUE(Warned("No character found!"));

    // Here a character is found but it has no animation engine, so the action warns by the
    // character's name and ends.
    ActionCharAnim blank;
    blank.animChar = Get<NPC>("Blank");
    EXPECT_EQ(Begin(blank), 0.0f);
    EXPECT_TRUE(Warned("Could not create animation engine for Blank"));

    std::vector<ActionParameter> parameters{Parameter(0, ParameterType::Float),
                                            Parameter(1, ParameterType::GameObject)};
    parameters[0].floatValue = 2.5f;
    parameters[1].gameObject = keeper->gameObject();
    ActionCharAnim walk;
    // The character comes only from parameter 1, as animChar is left empty. Parameter 0 likewise
    // replaces the authored speed of 1.0, so the walk scale ends at 2.5.
    walk.parameterID = 1;
    walk.method = AnimMethodChar::SetStandard;
    walk.standard = AnimStandard::Walk;
    walk.changeSpeed = true;
    walk.newSpeed = 1.0f;
    walk.newSpeedParameterID = 0;
    EXPECT_EQ(Begin(walk, &parameters), 0.0f);
    EXPECT_EQ(walk.runtimeAnimChar.get(), keeper);
    EXPECT_FLOAT_EQ(keeper->walkSpeedScale, 2.5f);
}

TEST_F(CharacterLooks, RenderingLocksTheSortingByOrderOrLayer) {
    // The renderer belongs to a child of Keeper, so the lock must reach the character's children
    // and not just its own object.
    const engine::SpriteRenderer* body = Get<engine::SpriteRenderer>("Body");
    std::vector<ActionParameter> parameters{Parameter(0, ParameterType::Integer)};
    parameters[0].intValue = 12;
    ActionCharRender order;
    order._char = keeper;
    order.renderLock_sorting = RenderLock::Set;
    order.mapType = SortingMapType::OrderInLayer;
    order.sortingOrderParameterID = 0;
    EXPECT_EQ(Begin(order, &parameters), 0.0f);
    EXPECT_EQ(body->sortingOrder, 12);

    // This action gives no order of its own, so the 12 from the first action must survive the
    // change of layer.
    ActionCharRender layer;
    layer._char = keeper;
    layer.renderLock_sorting = RenderLock::Set;
    layer.mapType = SortingMapType::SortingLayer;
    layer.sortingLayer = "Front";
    Begin(layer);
    EXPECT_EQ(body->sortingLayerName, "Front");
    EXPECT_EQ(body->sortingOrder, 12) << "the layer leaves the order";
}

TEST_F(CharacterLooks, HoldingParentsToTheHandAndATemplateIsHeldAsACopy) {
    ActionCharHold hold;
    hold._char = keeper;
    hold.hand = Hand::Right;
    hold.objectToHold = Object("Lantern");
    hold.localEulerAngles = Vector3(0, 90, 0);
    EXPECT_EQ(Begin(hold), 0.0f);
    engine::GameObject* lantern = Object("Lantern");
    // Lantern is already in the scene, so the object itself is moved under the right hand's bone
    // and no copy is made. Its rotation is then relative to that bone.
    EXPECT_EQ(lantern->transform()->parent(), Object("Hand")->transform());
    EXPECT_TRUE(Near(lantern->transform()->localEulerAngles(), Vector3(0, 90, 0)));

    // A stored template: each run holds a fresh copy, the template stays where it is.
    engine::GameObject stored("Candle");
    ActionCharHold candle;
    candle._char = keeper;
    candle.hand = Hand::Left;
    candle.objectToHold = &stored;
    Begin(candle);
    // Kept only to compare addresses with the second copy; it is not dereferenced after the next
    // run, which may replace the object.
    engine::GameObject* first = candle.loadedObject.get();
    Begin(candle);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(candle.loadedObject.get(), first);
    EXPECT_NE(candle.loadedObject.get(), &stored);
    // The hand must refer to the newest copy, the same one that the action remembers in
    // loadedObject.
    EXPECT_EQ(keeper->leftHandHeldObject.get(), candle.loadedObject.get());
    // Having no scene is what marks this object as a template, and holding its copies must not
    // bring it into the game.
    EXPECT_EQ(stored.scene(), nullptr);
}

TEST_F(CharacterLooks, DroppingWritesOnlyIntoAGameObjectParameter) {
    for (ParameterType type : {ParameterType::GameObject, ParameterType::Integer}) {
        engine::GameObject* lantern = Object("Lantern");
        // The previous pass dropped the lantern, so it is put back in the hand directly, without
        // an action, before each drop.
        keeper->HoldObject(lantern, Hand::Right);
        std::vector<ActionParameter> parameters{Parameter(0, type)};
        ActionCharHold drop;
        drop._char = keeper;
        drop.hand = Hand::Right;
        drop.charHoldMethod = CharHoldMethod::DropObject;
        drop.droppedObjectParameterID = 0;
        Begin(drop, &parameters);
        // The drop happens for both parameter types; the type decides only whether the dropped
        // object is reported. An Integer parameter keeps its empty gameObject.
        EXPECT_EQ(keeper->rightHandHeldObject.get(), nullptr);
        EXPECT_EQ(parameters[0].gameObject.get(),
                  type == ParameterType::GameObject ? lantern : nullptr);
    }

    // The object to hold is given, so the warning can come only from the missing character.
    ActionCharHold nobody;
    nobody.objectToHold = Object("Lantern");
    Begin(nobody);
    EXPECT_TRUE(Warned("No character assigned!"));
}

TEST_F(CharacterLooks, APortraitReplacesTheSpeakingTexture) {
    engine::Texture2D portrait(4, 4);
    portrait.name = "Smile";
    // This runs first, while the icon is still empty, so that a texture set by the second action
    // cannot hide a wrong change.
    ActionCharPortrait none;
    none._char = keeper;
    Begin(none);
    EXPECT_EQ(keeper->portraitIcon.texture.get(), nullptr) << "no texture, no change";

    ActionCharPortrait smile;
    smile._char = keeper;
    smile.newPortraitGraphic = &portrait;
    Begin(smile);
    EXPECT_EQ(keeper->portraitIcon.texture.get(), &portrait);
}

}  // namespace
}  // namespace QV
