// Highlights through their state table with the colours they give, sprite fades from the
// current alpha, camera-limited visibility with delayed hides, blend-shape groups, and
// background images with their shake, video and shared surface.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/MainCamera.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"
#include "qv/sceneobjects/AlignToCamera.h"
#include "qv/sceneobjects/BackgroundImage.h"
#include "qv/sceneobjects/BackgroundImageUI.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/sceneobjects/Parallax2D.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/sceneobjects/ShapeableTrack.h"
#include "qv/sceneobjects/SpriteFader.h"
#include "qv/sceneobjects/_Collision.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

// Opens an almost bare scene for every test, so the objects under test are built in code and their
// components are driven by direct calls or events. Fixtures that add their own SetUp run the base
// one first, because objects can only be created once the scene is open. A test then passes time
// with game.Step, in frames of 1/60 s, and reads the outcome from what the components write to:
// materials, sprite alpha, blend-shape weights, the shared background surface or a transform.
// Frame counts are chosen a little short of or past a deadline, so rounding of the frame time does
// not decide a result.
class SceneDressing : public qvtest::FrameworkFixture {
protected:
    // The order matters: the base fixture prepares the game, the scene file must exist before
    // Load, and Load must succeed before Open. The closing step lets the new scene run one frame
    // before a test adds its objects.
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        game.Step();
    }
    engine::GameObject* Object(const std::string& name) {
        return game.host().CreateGameObject(name);
    }
};

// ---- Highlights ----

class Highlights : public SceneDressing {
protected:
    // The material without a colour comes first, so the highlight has to get past it to reach the
    // one it can brighten. `material` is the renderer's own copy at index 1, not `lit`, which is
    // why a test can compare the changed copy with the unchanged asset.
    void SetUp() override {
        SceneDressing::SetUp();
        lit.name = "Lit";
        lit.SetColor("_Color", {0.25f, 0.5f, 0.125f, 0.5f});
        plain.name = "Plain";  // no colour property: left alone
        engine::GameObject* lamp = Object("Lamp");
        auto* renderer = lamp->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterials = {&plain, &lit};
        highlight = lamp->AddComponent<Highlight>();
        material = renderer->materials()[1];
    }
    // Frames of 1/60 s until the highlight's state and direction are as asked (at most 2 s).
    bool Until(HighlightState state, int direction) {
        // The check comes before the step, so a state already reached costs no frame. That lets
        // calls be chained to follow a sequence of turns without skipping one.
        for (int i = 0; i < 120; ++i) {
            if (highlight->highlightState == state && highlight->direction == direction)
                return true;
            game.Step();
        }
        return false;
    }
    engine::Material lit;
    engine::Material plain;
    Highlight* highlight = nullptr;
    engine::Material* material = nullptr;
};

TEST_F(Highlights, FadingUpDoublesTheColoursKeepsAlphaAndLeavesOtherMaterials) {
    highlight->HighlightOn();
    game.Step(9);  // 0.15 s: halfway
    EXPECT_NEAR(highlight->highlight, 1.5f, 0.02f);
    ASSERT_TRUE(Until(HighlightState::On, 1));
    EXPECT_FLOAT_EQ(highlight->highlight, 2.0f);
    const engine::Color c = material->GetColor("_Color");
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FALSE(plain.HasProperty("_Color"));
    EXPECT_FLOAT_EQ(lit.GetColor("_Color").r, 0.25f);  // the shared asset is untouched
}

// One row of the state table: a starting point, one command, and the state and direction expected
// straight after it. Direction is 1 for rising, -1 for falling and 0 for the hold of a flash. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Arrow {
    const char* name;
    std::function<void(Highlight&)> prepare;  // where the highlight starts
    std::function<void(Highlight&)> command;
    HighlightState state;
    int direction;
};

// Each row runs as a test of its own with a fresh SetUp, so no row inherits the highlight another
// one left behind.
class HighlightArrows : public Highlights, public ::testing::WithParamInterface<Arrow> {};

// Writes the fields directly instead of running a fade, so a command meets a known midpoint
// without any frame passing.
void FadingDown(Highlight& h) {
    h.highlightState = HighlightState::Normal;
    h.direction = -1;
    h.highlight = 1.5f;
    h.currentTimer = 0.1f;
}
// Direction is not set here and stays as a new highlight has it, which is up; the rows where a
// command is ignored rely on this when they expect 1.
void Steady(Highlight& h) {
    h.highlightState = HighlightState::On;
    h.highlight = 2.0f;
}
// The pause of a flash at full brightness, between its rise and its fall.
void FlashHold(Highlight& h) {
    h.highlightState = HighlightState::Flash;
    h.direction = 0;
    h.highlight = 2.0f;
}

// No frame is stepped between the command and the checks, so the table covers what the command
// itself sets, not what later updates make of it.
TEST_P(HighlightArrows, EndInTheirState) {
    GetParam().prepare(*highlight);
    GetParam().command(*highlight);
    EXPECT_EQ(highlight->highlightState, GetParam().state);
    EXPECT_EQ(highlight->direction, GetParam().direction);
}

// The same command appears from several starting points because its result depends on them:
// turning off at rest goes straight to None, while turning off when lit goes to Normal with
// direction -1 and still has to fade. The last argument names the tests after the rows, so a
// failure shows which transition broke.
INSTANTIATE_TEST_SUITE_P(
    Table, HighlightArrows,
    ::testing::Values(Arrow{"OnFromNone", [](Highlight&) {}, [](Highlight& h) { h.HighlightOn(); },
                            HighlightState::Normal, 1},
                      Arrow{"OnWhileOnIsIgnored", Steady, [](Highlight& h) { h.HighlightOn(); },
                            HighlightState::On, 1},
                      Arrow{"OffAtRestIsInstant", [](Highlight&) {},
                            [](Highlight& h) { h.HighlightOff(); }, HighlightState::None, -1},
                      Arrow{"OffWhileOnFadesDown", Steady, [](Highlight& h) { h.HighlightOff(); },
                            HighlightState::Normal, -1},
                      Arrow{"FlashWhileSteadyIsIgnored", Steady, [](Highlight& h) { h.Flash(); },
                            HighlightState::On, 1},
                      Arrow{"FlashWhileFadingDownRestarts", FadingDown,
                            [](Highlight& h) { h.Flash(); }, HighlightState::Flash, 1},
                      Arrow{"CancelFlashFromTheHold", FlashHold,
                            [](Highlight& h) { h.CancelFlash(); }, HighlightState::Flash, -1},
                      Arrow{"PulseFromAnywhere", Steady, [](Highlight& h) { h.Pulse(); },
                            HighlightState::Pulse, 1},
                      Arrow{"InstantOnDuringAFadeDownHoldsUp", FadingDown,
                            [](Highlight& h) { h.HighlightOnInstant(); }, HighlightState::On, 1},
                      Arrow{"InstantOnDuringAFlashHoldHoldsUp", FlashHold,
                            [](Highlight& h) { h.HighlightOnInstant(); }, HighlightState::On, 1},
                      Arrow{"InstantOff", Steady, [](Highlight& h) { h.HighlightOffInstant(); },
                            HighlightState::None, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// However a highlight was put out, the next turn-on fades up over the whole fade time.
TEST_F(Highlights, AfterAnyTurnOffTheNextTurnOnFadesUp) {
    // `before` takes no argument and reaches the fixture's highlight through `this`, since it may
    // also need to step frames; `off` gets the highlight passed in.
    struct Case {
        const char* name;
        std::function<void()> before;  // where the highlight stands when it is put out
        std::function<void(Highlight&)> off;
    };
    const Case cases[] = {
        {"instant off when lit", [this] { highlight->HighlightOn(); ASSERT_TRUE(Until(HighlightState::On, 1)); },
         [](Highlight& h) { h.HighlightOffInstant(); }},
        {"instant off while fading up", [this] { highlight->HighlightOn(); game.Step(4); },
         [](Highlight& h) { h.HighlightOffInstant(); }},
        // Never lit: a new highlight's direction is up.
        {"off at rest", [this] { highlight->direction = 1; }, [](Highlight& h) { h.HighlightOff(); }},
    };
    // Halfway through the 0.3 s fade the value must be 1.5 with the state still Normal. A turn-on
    // that resumed from time left over by the earlier fade would be further along by then, or
    // already On.
    for (const Case& c : cases) {
        c.before();
        c.off(*highlight);
        game.Step();
        highlight->HighlightOn();
        game.Step(9);  // 0.15 s of 0.3
        EXPECT_NEAR(highlight->highlight, 1.5f, 0.02f) << c.name;
        EXPECT_EQ(highlight->highlightState, HighlightState::Normal) << c.name;
        // The cases share one highlight, so it is put out and given a frame before the next case
        // sets its own starting point.
        highlight->HighlightOffInstant();
        game.Step();
    }
}

// Time is mirrored when the direction flips: 0.1 s into a 0.3 s fade down is as bright as 0.2 s
// into a fade up, so the timer becomes 0.3 - 0.1. Without that the brightness would jump. One more
// frame of an even fade adds about 0.056, which is why the rise must stay under 0.1.
TEST_F(Highlights, TurningBackMidFadeResumesFromTheSameIntensity) {
    highlight->HighlightOn();
    ASSERT_TRUE(Until(HighlightState::On, 1));
    highlight->HighlightOff();
    game.Step(6);  // 0.1 s into the fade down
    const float before = highlight->highlight;
    const float elapsed = highlight->currentTimer;
    highlight->HighlightOn();
    EXPECT_FLOAT_EQ(highlight->currentTimer, highlight->fadeTime - elapsed);
    game.Step();
    EXPECT_GT(highlight->highlight, before);
    EXPECT_LT(highlight->highlight, before + 0.1f);
}

// A pulse keeps turning between up and down until it is stopped, and is back at exactly 1.0 when
// it turns upwards. A flash goes up, holds and falls once, then reaches None without a further
// command.
TEST_F(Highlights, APulseRepeatsAndAFlashHoldsThenFades) {
    highlight->Pulse();
    ASSERT_TRUE(Until(HighlightState::Pulse, -1));
    ASSERT_TRUE(Until(HighlightState::Pulse, 1));
    EXPECT_FLOAT_EQ(highlight->highlight, 1.0f);
    ASSERT_TRUE(Until(HighlightState::Pulse, -1));
    highlight->HighlightOffInstant();

    // Even a hold of no length can be observed: direction 0 is set in one frame and left in the
    // next.
    highlight->flashHoldTime = 0.0f;
    highlight->Flash();
    ASSERT_TRUE(Until(HighlightState::Flash, 0));
    game.Step();
    EXPECT_EQ(highlight->direction, -1);
    ASSERT_TRUE(Until(HighlightState::None, -1));
    EXPECT_FLOAT_EQ(highlight->highlight, 1.0f);
}

// A zero fade time must not leave the highlight stuck or give an invalid brightness; a single
// frame takes it to On at the full 2.0.
TEST_F(Highlights, AFadeOfNoLengthCompletesAtOnce) {
    highlight->fadeTime = 0.0f;
    highlight->HighlightOn();
    game.Step();
    EXPECT_EQ(highlight->highlightState, HighlightState::On);
    EXPECT_FLOAT_EQ(highlight->highlight, 2.0f);
}

TEST_F(Highlights, TheMinimumIsTheCurvesFirstKeyPlusOne) {
    EXPECT_FLOAT_EQ(highlight->MinHighlight(), 1.0f);
    highlight->SetMinHighlight(0.2f);
    EXPECT_FLOAT_EQ(highlight->MinHighlight(), 1.2f);
    game.Step();
    EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 0.25f * 1.2f);
    highlight->SetMinHighlight(-3.0f);
    EXPECT_FLOAT_EQ(highlight->MinHighlight(), 1.0f);
}

// ---- Sprite fades ----

class SpriteFades : public SceneDressing {
protected:
    void SetUp() override {
        SceneDressing::SetUp();
        engine::GameObject* ghost = Object("Ghost");
        sprite = ghost->AddComponent<engine::SpriteRenderer>();
        fader = ghost->AddComponent<SpriteFader>();
    }
    engine::SpriteRenderer* sprite = nullptr;
    SpriteFader* fader = nullptr;
};

// Fade itself switches the sprite on and sets the starting alpha, before any frame passes, so the
// sprite never shows at a stale alpha. Half of the one second gives the midpoint of 0.2 and 0.8,
// which is 0.5; after 62 frames the fade is over and alpha rests exactly on the maximum.
TEST_F(SpriteFades, AFadeInOnAHiddenSpriteShowsItAtTheMinimumAndEndsAtTheMaximum) {
    fader->minAlpha = 0.2f;
    fader->maxAlpha = 0.8f;
    sprite->enabled(false);
    EXPECT_FALSE(fader->IsFading());
    fader->Fade(FadeType::fadeIn, 1.0f);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_NEAR(sprite->color.a, 0.2f, 1e-5f);
    game.Step(30);
    EXPECT_TRUE(fader->IsFading());
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    game.Step(32);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
}

// The duration is for the whole range, so a two-second fade that starts at 0.5 needs one second,
// or 60 frames: still running at 55, finished at 63. The sprite ends transparent but enabled.
TEST_F(SpriteFades, AFadeOutFromHalfwayTakesHalfItsTimeAndLeavesTheSpriteOn) {
    fader->SetAlpha(0.5f);
    fader->Fade(FadeType::fadeOut, 2.0f);
    game.Step(55);
    EXPECT_TRUE(fader->IsFading());
    game.Step(8);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    EXPECT_TRUE(sprite->enabled());
}

// With no duration the end alpha is set inside the call, without waiting for a frame.
TEST_F(SpriteFades, NoTimeOrNoRangeEndsAtOnceWithoutDividingByZero) {
    fader->Fade(FadeType::fadeOut, 0.0f);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    fader->minAlpha = fader->maxAlpha = 0.5f;
    // The sprite's alpha is 0 here, but with equal limits there is no range to measure it against,
    // so GetAlpha answers 1.0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.0f);
    fader->Fade(FadeType::fadeIn, 1.0f);
    game.Step(3);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
}

// ---- Visibility limits ----

class VisibilityLimits : public SceneDressing {
protected:
    void SetUp() override {
        SceneDressing::SetUp();
        listed = Object("Close")->AddComponent<GameCamera2D>();
        other = Object("Wide")->AddComponent<GameCamera2D>();
        engine::GameObject* lamp = Object("Lamp");
        sprite = lamp->AddComponent<engine::SpriteRenderer>();
        limit = lamp->AddComponent<LimitVisibility>();
        limit->limitToCamera = listed;  // older data: moved into the list when enabled
        // The component was already enabled when it was added, before limitToCamera had a value.
        // Switching it off and on runs the enabling step again, now with the field set.
        limit->enabled(false);
        limit->enabled(true);
    }
    // Only raises the event; no camera is really switched. The component acts on the two cameras
    // named, so consecutive calls need not follow on from each other.
    void Switch(_Camera* from, _Camera* to, float time) {
        EventManager::Call_OnSwitchCamera(from, to, time);
    }
    _Camera* listed = nullptr;
    _Camera* other = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    LimitVisibility* limit = nullptr;
};

// The two-second hide is due after 120 frames. The return comes at frame 60 and the check at frame
// 150, so a hide that had not been cancelled would have shown by then. The last switch takes one
// second and is checked after 65 frames.
TEST_F(VisibilityLimits, LeavingAListedCameraHidesAfterTheTransitionUnlessItComesBack) {
    ASSERT_EQ(limit->limitToCameras.size(), 1u);
    Switch(other, listed, 0.0f);
    EXPECT_TRUE(sprite->enabled());
    Switch(listed, other, 2.0f);
    game.Step(60);
    EXPECT_TRUE(sprite->enabled());
    Switch(other, listed, 0.0f);  // back within the transition: the hide is cancelled
    game.Step(90);
    EXPECT_TRUE(sprite->enabled());
    Switch(listed, other, 1.0f);
    game.Step(65);
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(VisibilityLimits, NegationAndTheLock) {
    limit->negateEffect = true;
    Switch(other, listed, 0.0f);
    EXPECT_FALSE(sprite->enabled());
    // No listed camera is being left here, so the sprite is shown within the call and no frame is
    // needed.
    Switch(nullptr, other, 0.0f);
    EXPECT_TRUE(sprite->enabled());

    // The lock hides the sprite at once and outranks camera switches. Releasing it does not bring
    // the sprite back by itself: visibility is worked out again at the next switch.
    limit->IsLockedOff(true);
    EXPECT_FALSE(sprite->enabled());
    Switch(listed, other, 0.0f);
    EXPECT_FALSE(sprite->enabled());
    limit->IsLockedOff(false);
    EXPECT_FALSE(sprite->enabled());
    Switch(listed, other, 0.0f);  // leaving a listed camera: shown once the transition is over
    game.Step();
    EXPECT_TRUE(sprite->enabled());
}

// ---- Blend-shape groups ----

class BlendShapes : public SceneDressing {
protected:
    void SetUp() override {
        SceneDressing::SetUp();
        engine::GameObject* face = Object("Face");
        mesh = face->AddComponent<engine::SkinnedMeshRenderer>();
        ShapeGroup group;
        group.ID = 1;
        // Both keys drive shape 3, one at full strength and one at half, so a test can tell how
        // competing contributions are combined.
        for (int k = 0; k < 2; ++k) {
            ShapeKey key;
            key.ID = k;
            key.blendshapes = {{3, k == 0 ? 100.0f : 50.0f}};
            group.shapeKeys.push_back(key);
        }
        ShapeKey older;  // older data: one index, no list
        older.ID = 2;
        older.index = 4;
        group.shapeKeys.push_back(older);
        // Added before it wakes, as a scene file does.
        face->SetActive(false);
        shapeable = face->AddComponent<Shapeable>();
        shapeable->shapeGroups = {group};
        face->SetActive(true);
    }
    engine::SkinnedMeshRenderer* mesh = nullptr;
    Shapeable* shapeable = nullptr;
};

// Key 0 gives shape 3 a value of 60 and key 1 gives 80 × 50% = 40; the result is the larger one,
// 60, not their sum. Activating key 2 with no duration then brings the other keys to 0 by the next
// frame.
TEST_F(BlendShapes, TheLargestContributionWinsAndAnInstantKeyClearsTheOthers) {
    // A reference, so the target values written below reach the component's own group and not a
    // copy.
    ShapeGroup& group = shapeable->shapeGroups[0];
    group.shapeKeys[0].targetValue = 60.0f;
    group.shapeKeys[1].targetValue = 80.0f;  // 40 at half strength
    game.Step();
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), 60.0f);

    shapeable->SetActiveKey(1, 2, 70.0f, 0.0f, MoveMethod::Linear, nullptr);
    game.Step();
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(4), 70.0f);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), 0.0f);
    // The single index of older data has become a one-entry list, and -1 marks it as moved.
    ASSERT_EQ(group.shapeKeys[2].blendshapes.size(), 1u);
    EXPECT_EQ(group.shapeKeys[2].index, -1);

    // A negative duration is refused outright, so key 2 stays the active one.
    shapeable->SetActiveKey(1, 0, 90.0f, -1.0f, MoveMethod::Linear, nullptr);  // ignored
    EXPECT_EQ(group.GetActiveKeyID(), 2);
}

// The active key is cleared in the call, but the weights take the full second to fall, starting
// from about 50 and not from the key's target of 100. Thirty frames later about 25 is left, and
// after 65 frames exactly 0.
TEST_F(BlendShapes, DisablingMidBlendFadesEveryKeyFromWhereItIs) {
    shapeable->SetActiveKey(1, 0, 100.0f, 1.0f, MoveMethod::Linear, nullptr);
    game.Step(30);
    const float halfway = mesh->GetBlendShapeWeight(3);
    EXPECT_NEAR(halfway, 50.0f, 3.0f);
    shapeable->DisableAllKeys(1, 1.0f, MoveMethod::Linear, nullptr);
    EXPECT_EQ(shapeable->shapeGroups[0].GetActiveKeyID(), -1);
    game.Step(30);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(3), halfway / 2.0f, 3.0f);
    game.Step(35);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), 0.0f);
}

// The group asks for 100 on shape 3 and the direct change for 20; the direct change is written
// after the group's blend, so 20 is what the mesh shows.
TEST_F(BlendShapes, ADirectChangeIsWrittenLastAndATimelineOverrideHoldsTheGroup) {
    shapeable->SetActiveKey(1, 0, 100.0f, 0.0f, MoveMethod::Linear, nullptr);
    shapeable->Change(3, 20.0f, 0.0f);
    game.Step();
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), 20.0f);

    shapeable->SetTimelineOverride(1, 2, 40);
    shapeable->SetActiveKey(1, 0, 100.0f, 0.0f, MoveMethod::Linear, nullptr);
    game.Step();
    // The per-frame blend skips the group: only the direct change writes shape 3.
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), 20.0f);
    shapeable->ReleaseTimelineOverride(1);
    // The direct change would go on writing 20 over the group's value, so it has to be ended
    // before the released group's 100 can be seen.
    shapeable->isChanging = false;
    game.Step();
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(3), 100.0f);
}

// The clips overlap between 1.0 and 2.0. At 0.5 just the first is active and group 1 is
// overridden; at 1.5 both are, and since keys of different groups cannot be blended, the later
// clip drives shape 7 alone at 50. Stopping the track gives its group back to the normal blend.
TEST_F(BlendShapes, OverlappingClipsOfTwoGroupsWarnAndDriveTheLatestAlone) {
    ShapeGroup second;
    second.ID = 2;
    ShapeKey key;
    key.ID = 5;
    key.blendshapes = {{7, 100.0f}};
    second.shapeKeys = {key};
    shapeable->shapeGroups.push_back(second);
    ShapeableTrack track;
    track.boundObject = shapeable->gameObject();
    track.clips = {{1, 0, 80, 0.0, 2.0}, {2, 5, 50, 1.0, 2.0}};
    engine::TimelineTrackInstance instance = track.CreateInstance();

    instance.Evaluate(0.5);
    EXPECT_TRUE(shapeable->shapeGroups[0].isTimelineOverride);
    EXPECT_TRUE(shapeable->blendshapeValues().Has(3));
    instance.Evaluate(1.5);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Mismatching shape group IDs - cannot blend between them in "
                                    "Timeline"));
    EXPECT_TRUE(shapeable->shapeGroups[1].isTimelineOverride);
    EXPECT_FLOAT_EQ(shapeable->blendshapeValues().Get(7), 50.0f);
    instance.Stop();
    EXPECT_FALSE(shapeable->shapeGroups[1].isTimelineOverride);
}

// ---- Background images ----

class Backgrounds : public SceneDressing {
protected:
    BackgroundImage* Still(const std::string& name) {
        auto* image = Object(name)->AddComponent<BackgroundImage>();
        // The fixture owns the textures. Holding them by unique_ptr keeps their addresses fixed
        // when the vector grows, so images made earlier still point at theirs.
        textures.push_back(std::make_unique<engine::Texture2D>(4, 4));
        image->backgroundTexture = textures.back().get();
        return image;
    }
    // Set up as a video background would be at creation.
    BackgroundImage* Video(const std::string& name) {
        engine::GameObject* object = Object(name);
        auto* player = object->AddComponent<engine::VideoPlayer>();
        // Playback must start through TurnOn alone, or the tests could not tell who started it.
        player->playOnAwake = false;
        auto clip = std::make_unique<engine::VideoClip>();
        clip->name = name + " clip";
        clip->length = 10.0;
        // Copied before the call below, because the order in which arguments are evaluated is not
        // fixed and the clip may already have been moved from when its name is read.
        const std::string clipName = clip->name;
        player->clip = static_cast<engine::VideoClip*>(
            game.host().resources().Add(clipName, std::move(clip)));
        auto* image = object->AddComponent<BackgroundImage>();
        image->backgroundImageSource = BackgroundImageSource::VideoClip;
        image->videoPlayer = player;
        return image;
    }
    static engine::Transform* Surface() {
        return BackgroundImageUI::Instance()->rawImage->transform();
    }
    static engine::Texture* Shown() { return BackgroundImageUI::Instance()->rawImage->texture.get(); }
    std::vector<std::unique_ptr<engine::Texture2D>> textures;
};

// Shakes jitter the surface by at most the strength × 0.2 and end at rest; a curve that falls
// to 0 holds the shake just above still until the duration has passed.
TEST_F(Backgrounds, AShakeFadesOrHoldsThenLeavesTheSurfaceAtRest) {
    BackgroundImage* image = Still("Back");
    engine::AnimationCurve toZero;
    toZero.keys = {{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};
    struct Case {
        const char* name;
        float duration;
        const engine::AnimationCurve* curve;
        int framesIn;  // of 1/60 s
        float strengthThen;
    };
    // Half of the linear second leaves 4.0 × 0.5 = 2.0. At 45 frames the curve already gives 0,
    // yet the strength is held at 0.001, so the shake is not taken as finished before its duration
    // is over. With no duration it is over after one frame.
    for (const Case& c : {Case{"Instant", 0.0f, nullptr, 1, 0.0f},
                          Case{"Linear", 1.0f, nullptr, 30, 2.0f},
                          Case{"CurveToZero", 1.0f, &toZero, 45, 0.001f}}) {
        SCOPED_TRACE(c.name);
        image->Shake(4.0f, c.duration, c.curve);
        float largestScale = 1.0f;
        for (int i = 0; i < c.framesIn; ++i) {
            game.Step();
            largestScale = std::max(largestScale, Surface()->localScale().x);
        }
        EXPECT_NEAR(image->shakeIntensity, c.strengthThen, c.strengthThen * 0.1f + 1e-5f);
        // The surface grows by a fiftieth of the strength it is given, which is at most 4.0 × 0.2
        // = 0.8, so the scale may not pass 1.016.
        EXPECT_LE(largestScale, 1.0f + 4.0f * 0.2f / 50.0f + 1e-6f);
        // Waits for the strength to reach 0, with a limit so a shake that never ends fails instead
        // of hanging; the extra frame lets the surface settle. The checks after it are exact, so
        // the tiny holding value must be gone too.
        for (int i = 0; i < 90 && image->shakeIntensity > 0.0f; ++i) game.Step();
        game.Step();
        EXPECT_EQ(image->shakeIntensity, 0.0f);
        EXPECT_EQ(Surface()->localScale(), engine::Vector3(1.0f));
        EXPECT_EQ(Surface()->localPosition(), engine::Vector3(0.0f));
    }
}

// Turning on a video background stops one still starting; the second shows its own video
// once prepared, and turning it off blanks the surface only while it still shows that video.
TEST_F(Backgrounds, OnlyTheLastVideoTurnedOnPlaysAndTurningOffClearsOnlyItsOwn) {
    BackgroundImage* first = Video("First");
    BackgroundImage* second = Video("Second");
    // The second is turned on before any frame passes, while the first is still preparing. If the
    // first were not stopped, it could finish preparing later and take over the surface.
    first->TurnOn();
    second->TurnOn();
    for (int i = 0; i < 5; ++i) game.Step();
    EXPECT_FALSE(first->videoPlayer->isPlaying());
    EXPECT_FALSE(first->videoPlayer->isPrepared());
    EXPECT_TRUE(second->videoPlayer->isPlaying());
    // Without this, a missing video texture could match an empty surface and the next check would
    // pass for nothing.
    ASSERT_NE(second->videoPlayer->texture(), nullptr);
    EXPECT_EQ(Shown(), second->videoPlayer->texture());

    BackgroundImage* still = Still("Still");
    still->TurnOn();
    EXPECT_EQ(Shown(), still->backgroundTexture.get());
    second->TurnOff();
    EXPECT_EQ(Shown(), still->backgroundTexture.get()) << "another background took over";
    still->TurnOff();
    EXPECT_EQ(Shown(), BackgroundImageUI::Instance()->emptyTexture.get());
}

TEST_F(Backgrounds, TheSurfaceIgnoresNoTextureAndWarnsWithoutABackgroundCamera) {
    BackgroundImageUI* surface = BackgroundImageUI::Instance();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(BackgroundImageUI::Instance(), surface) << "one per scene";
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "No 'BackgroundCamera' found - is it present in the scene? "
                                    "If not, drag it in from /Quelvane/Prefabs/Automatic."));
    BackgroundImage* image = Still("Back");
    image->TurnOn();
    engine::Texture* shown = Shown();
    // A null texture is ignored, not treated as a request to clear, so the surface keeps the
    // picture it had.
    surface->SetTexture(nullptr);
    EXPECT_EQ(Shown(), shown);
    EXPECT_FLOAT_EQ(surface->canvas->planeDistance, 0.015f);
    // The scale is exact, 1 + 5 / 50 = 1.1, but the offset jitters, so its x can only be checked
    // against a bound. Depth must not move.
    surface->SetShakeIntensity(5.0f);
    EXPECT_FLOAT_EQ(Surface()->localScale().x, 1.1f);
    EXPECT_LE(std::abs(Surface()->localPosition().x), 10.0f);
    EXPECT_EQ(Surface()->localPosition().z, 0.0f);
}

// ---- Parallax layers ----

class ParallaxLayers : public SceneDressing {
protected:
    // The starting position is set before the component is added, because the layer's offsets are
    // counted from it.
    void SetUp() override {
        SceneDressing::SetUp();
        engine::GameObject* hills = Object("Hills");
        hills->transform()->localPosition({1.0f, 2.0f, 3.0f});
        layer = hills->AddComponent<Parallax2D>();
        layer->depth = 0.5f;
        layer->xScroll = true;
        layer->xOffset = 0.25f;
    }
    Parallax2D* layer = nullptr;
};

// The bird's x of 4 is scaled by the depth and added to the start and the fixed offset: 1 + 2 +
// 0.25 = 3.25. Its y of 8 has no effect because that axis does not scroll. The limit cuts the
// followed value before the depth is applied, so 4 becomes 1 and the result is 1.75.
TEST_F(ParallaxLayers, FollowingAnObjectMovesOnlyTheScrollingAxis) {
    engine::GameObject* bird = Object("Bird");
    bird->transform()->position({4.0f, 8.0f, 0.0f});
    layer->reactsTo = ParallaxReactsTo::Transform;
    layer->transformToReactTo = bird->transform();
    layer->UpdateOffset();
    const engine::Vector3 p = layer->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 1.0f + 4.0f * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);

    layer->limitX = true;
    layer->maxX = 1.0f;
    layer->UpdateOffset();
    EXPECT_FLOAT_EQ(layer->transform()->localPosition().x, 1.0f + 0.5f + 0.25f);
}

// The pointer gives about +1 at the left edge, 0 in the middle and -1 at the right; a
// background constraint is not used when the layer follows the pointer.
TEST_F(ParallaxLayers, ThePointerOffsetRunsFromPlusToMinusOneAcrossTheScreen) {
    const engine::Rect area = QVScreen::safeArea();
    layer->reactsTo = ParallaxReactsTo::Cursor;
    layer->limitX = true;
    layer->minX = -5.0f;
    layer->maxX = 5.0f;
    layer->backgroundConstraint = Object("Sky")->AddComponent<engine::SpriteRenderer>();
    PlayerInput* input = KickStarter::playerInput();
    ASSERT_NE(input, nullptr);
    struct Row {
        float pointer;
        float offset;
    };
    // The limits of ±5 are too wide to cut anything, so x follows the pointer as 1.75, 1.25 and
    // 0.75 from left to right.
    for (const Row& row : {Row{0.0f, 1.0f}, Row{area.width * 0.5f, 0.0f}, Row{area.width, -1.0f}}) {
        input->mousePosition = {row.pointer, 0.0f};
        layer->UpdateOffset();
        EXPECT_NEAR(layer->perspectiveOffset.x, row.offset, 0.01f) << row.pointer;
        EXPECT_NEAR(layer->transform()->localPosition().x, 1.0f + row.offset * 0.5f + 0.25f, 0.01f);
    }
}

TEST_F(ParallaxLayers, EdgeConstraintsNeedAnOrthographicMainCamera) {
    layer->limitX = true;
    layer->maxX = 100.0f;
    layer->backgroundConstraint = Object("Sky")->AddComponent<engine::SpriteRenderer>();
    MainCamera* mainCamera = KickStarter::mainCamera();
    ASSERT_NE(mainCamera, nullptr);
    ASSERT_NE(mainCamera->Camera(), nullptr);
    // With a perspective camera the background cannot serve as a limit, so a warning naming the
    // layer's object is logged. The position is still written: x ends at 0, not at its start of 1.
    mainCamera->Camera()->orthographic = false;
    layer->UpdateOffset();
    EXPECT_FLOAT_EQ(layer->transform()->localPosition().x, 0.0f);
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Warning,
        "Hills cannot use background for parallax constraint unless the Main Camera uses "
        "Orthographic projection."));
}

// ---- Small switches ----

TEST_F(SceneDressing, ACollisionSwitchPrefersThe3DColliderAndMovesLayers) {
    engine::GameObject* door = Object("Door");
    auto* box = door->AddComponent<engine::BoxCollider>();
    auto* flat = door->AddComponent<engine::BoxCollider2D>();
    auto* collision = door->AddComponent<_Collision>();
    // Sent by name to show that the switch can be reached through a message as well as by a direct
    // call. With both kinds of collider on the object, the 2D one is left as it was.
    door->SendMessage("TurnOff");
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(flat->enabled());
    EXPECT_EQ(door->layer, 2);  // "Ignore Raycast"
    collision->TurnOn();
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(door->layer, 0);
}

TEST_F(SceneDressing, AligningRecordsTheDistanceAndKeepsTheDepthScale) {
    _Camera* camera = Object("Close")->AddComponent<GameCamera2D>();
    camera->transform()->eulerAngles({0.0f, 90.0f, 0.0f});
    engine::GameObject* sign = Object("Sign");
    sign->transform()->position({0.0f, 0.0f, 4.0f});
    // While the object is inactive the added component is not woken, so Align runs just where the
    // test calls it, after the camera has been assigned.
    sign->SetActive(false);
    auto* align = sign->AddComponent<AlignToCamera>();
    align->cameraToAlignTo = camera;
    align->Align();
    EXPECT_FLOAT_EQ(align->distanceToCamera, 4.0f);
    EXPECT_NEAR(sign->transform()->eulerAngles().y, 90.0f, 1e-3f);

    // The first call stored the distance it found; from now on the stored value is what Align
    // enforces, so the sign comes in from z 4 to 2. Locking the scale must leave the depth scale
    // at 1.
    align->distanceToCamera = 2.0f;
    align->lockScale = true;
    align->Align();
    EXPECT_NEAR(sign->transform()->position().z, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(sign->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(sign->transform()->localScale().z, 1.0f);
}

}  // namespace
}  // namespace QV
