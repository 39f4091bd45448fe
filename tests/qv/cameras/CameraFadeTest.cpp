// Fades of the main camera: forced and continued fades, their default curves, what a fade
// does while the game is paused, and the black-out of a starting scene.

#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "qv/core/StateHandler.h"
#include "tests/qv/cameras/CameraFixture.h"

namespace QV {
namespace {

class CameraFade : public qvtest::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Start();
        main->SetDefaultFadeTexture(engine::Texture2D::blackTexture());
        main->AssignFadeTexture();
    }
    // Whether the last GUI pass drew the fade texture over the screen.
    bool FadeDrawn() const {
        for (const engine::GUICommand& c : engine::GUI::commands()) {
            if (c.type == engine::GUICommandType::Texture && c.texture.get() == engine::Texture2D::blackTexture() &&
                c.rect.width == 200.0f && c.color.a > 0.0f) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CameraFade, ForcedFadesStartAtTheirEndsAndContinuedOnesFromTheCover) {
    main->FadeOut(0.0f);
    EXPECT_FLOAT_EQ(main->alpha, 1.0f);
    main->FadeIn(0.0f);
    EXPECT_FLOAT_EQ(main->alpha, 0.0f);

    main->FadeOut(1.0f);  // from clear: starts just above 0
    EXPECT_FLOAT_EQ(main->alpha, 0.01f);
    EXPECT_TRUE(main->isFading());
    main->FadeIn(0.0f);

    main->alpha = 0.5f;
    main->FadeOut(2.0f, false);  // the rest of the way at the same speed: one second
    EXPECT_FLOAT_EQ(main->fadeTimer, 1.0f);
    game.Step(59);
    EXPECT_TRUE(main->isFading());
    game.Step();
    EXPECT_FLOAT_EQ(main->alpha, 1.0f);
    EXPECT_FALSE(main->isFading());

    main->FadeIn(2.0f, false);  // from full cover: all two seconds
    EXPECT_FLOAT_EQ(main->fadeTimer, 2.0f);
}

// A quarter of the way through each kind of 1 s fade. Forced fades follow the given curve or
// run straight; only a fade continued from the current cover eases by default.
TEST_F(CameraFade, ForcedFadesRunStraightUnlessGivenACurveAndContinuedFadeOutsEase) {
    const engine::AnimationCurve eased = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const char* name;
        std::function<void(MainCamera&)> start;
        float alphaAfterAQuarter;
    };
    const Case cases[] = {
        {"forced fade in", [](MainCamera& m) { m.FadeIn(1.0f); }, 0.75f},
        {"forced fade out", [](MainCamera& m) { m.FadeOut(1.0f); }, 0.25f},
        {"forced fade out with a curve",
         [&eased](MainCamera& m) { m.FadeOut(1.0f, true, CameraFadePauseBehaviour::Cancel, &eased); }, 0.1563f},
        // From clear a continued fade starts at 0.01: 0.26 of the way, eased.
        {"continued fade out", [](MainCamera& m) { m.FadeOut(1.0f, false); }, 0.1677f},
    };
    for (const Case& c : cases) {
        main->FadeIn(0.0f);
        c.start(*main);
        game.Step(15);
        EXPECT_NEAR(main->alpha, c.alphaAfterAQuarter, 0.005f) << c.name;
    }
}

TEST_F(CameraFade, APauseHidesCancelsHoldsOrLetsAFadeRunByItsBehaviour) {
    struct Case {
        const char* name;
        CameraFadePauseBehaviour behaviour;
        bool drawnWhilePaused;
        // A 1 s fade-in at 0.75 when paused: one frame passes before the game clock stops,
        // one after it starts again; Continue runs on the real clock throughout.
        float alphaAfterPause;
        bool drawnAfterPause;
    };
    const Case cases[] = {
        {"Hide", CameraFadePauseBehaviour::Hide, false, 0.717f, true},
        {"Cancel", CameraFadePauseBehaviour::Cancel, false, 0.0f, false},
        {"Hold", CameraFadePauseBehaviour::Hold, true, 0.717f, true},
        {"Continue", CameraFadePauseBehaviour::Continue, true, 0.55f, true},
    };
    StateHandler* handler = KickStarter::stateHandler();
    for (const Case& c : cases) {
        const std::string name = c.name;
        main->FadeIn(1.0f, true, c.behaviour);
        game.Step(15);
        handler->EnforcePauseMode(true);
        game.Step(10);
        EXPECT_EQ(FadeDrawn(), c.drawnWhilePaused) << name;
        handler->EnforcePauseMode(false);
        game.Step(2);
        EXPECT_NEAR(main->alpha, c.alphaAfterPause, 0.01f) << name;
        EXPECT_EQ(FadeDrawn(), c.drawnAfterPause) << name;
        main->FadeIn(0.0f);
        game.Step();
    }
}

TEST_F(CameraFade, AFadeWithoutATextureWarnsAndStillEnds) {
    main->fadeTexture = nullptr;
    main->AssignFadeTexture();
    main->FadeOut(0.1f);
    game.Step(8);
    EXPECT_TRUE(game.log().Contains("Cannot fade camera as no fade texture has been assigned."));
    EXPECT_FLOAT_EQ(main->alpha, 1.0f);
}

class SceneBlackOut : public qvtest::CameraFixture {};

TEST_F(SceneBlackOut, AStartingSceneStaysCoveredUntilTwoFramesAfterItsChange) {
    Start(R"(, "blackOutWhenInitialising": true)");
    // The start process covers the scene and its end leaves two more covered frames.
    EXPECT_EQ(main->overlayFrames, 2);
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::Cutscene);
    game.Step();
    EXPECT_TRUE(main->IsShowingForcedOverlay());
    game.Step();
    EXPECT_FALSE(main->IsShowingForcedOverlay());
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::Normal);
}

}  // namespace
}  // namespace QV
