// The engine kinds: waits of zero, negative and positive length, the build-platform check,
// the system switches, the save lock and the cursor lock, ending the game by quitting, the
// time scale, movies on the video and full-screen players, and timelines.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/video/Handheld.h"
#include "engine/video/VideoPlayer.h"
#include "qv/actions/engine/ActionEndGame.h"
#include "qv/actions/engine/ActionMovie.h"
#include "qv/actions/engine/ActionPlatformCheck.h"
#include "qv/actions/engine/ActionSystemLock.h"
#include "qv/actions/engine/ActionTimeline.h"
#include "qv/actions/engine/ActionTimescale.h"
#include "qv/characters/Char.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/SpeechPlayableClip.h"
#include "qv/speech/SpeechTrack.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Builds small scenes from JSON text, runs engine actions in them and checks what each leaves
// behind in the state handler, the player input, the clock, the log and the players. Most tests
// fill in an action by hand, call AssignValues so that IDs and parameters are resolved, then call
// Run: a result of 0 means finished, a negative one means call again on a later frame. Helpers
// here repeat Run with one game step between calls, and two derived fixtures add a scene with a
// video player and one with a timeline director. Quit requests, time scale and full-screen movies
// are reached through static calls, so the tests that touch them clear or restore them.
class EngineActions : public ActionKinds {
protected:
    // Calls Run as the list would, a frame apart, until the action completes; the frames it
    // took.
    int Frames(Action& action, int limit = 120) {
        int frames = 0;
        // Run comes first in the condition, so an action that completes on its first call counts 0
        // frames, and one that needs a single step counts 1. A result equal to the limit means the
        // action was still waiting, which is why callers check an upper bound too.
        while (action.Run() != 0.0f && action.isRunning && frames < limit) {
            game.Step();
            ++frames;
        }
        return frames;
    }
    int RunThrough(Action& action) {
        // Values are assigned once, before the first Run, with null for an action that has no
        // parameters to read. Calling this again on a waiting action would assign its values anew.
        action.AssignValues(nullptr);
        return Frames(action);
    }
};

// All three lists start in the same frame, so the order of the lines spoken shows the length of
// each wait. Zero has spoken before any step, -1 has spoken by the second step, and the
// half-second wait has ended within the 32 steps taken in all.
TEST_F(EngineActions, WaitLengths) {
    Start(List("Zero", 10, Kind("ActionPause", R"(, "timeToPause": 0)") + "," + Say("zero")) + "," +
          List("Frame", 11, Kind("ActionPause", R"(, "timeToPause": -1)") + "," + Say("frame")) +
          "," +
          List("Half", 12, Kind("ActionPause", R"(, "timeToPause": 0.5)") + "," + Say("half")));
    Named("Zero")->Interact();
    Named("Frame")->Interact();
    Named("Half")->Interact();
    EXPECT_EQ(Said(), std::vector<std::string>{"zero"}) << "a wait of 0 ends in the frame";
    game.Step(2);
    EXPECT_EQ(Said(), (std::vector<std::string>{"zero", "frame"}));
    game.Step(30);
    EXPECT_EQ(Said(), (std::vector<std::string>{"zero", "frame", "half"}));
}

TEST_F(EngineActions, PlatformCheckAnswersForTheBuild) {
    // The expected answers below hold for an Android build target only, so the test stops here if
    // the host reports another one.
    ASSERT_EQ(engine::SystemInfo::buildTarget(), engine::BuildTarget::Android);
    for (int value = 0; value <= 8; ++value) {
        ActionPlatformCheck check;
        check.platformType = static_cast<PlatformType>(value);
        // Two of the nine values answer true on this target: the platform itself and the general
        // touch-screen kind. The loop covers the others as well, so a check that always agreed
        // would fail.
        const bool expected = value == static_cast<int>(PlatformType::TouchScreen) ||
                              value == static_cast<int>(PlatformType::Android);
        EXPECT_EQ(check.CheckCondition(), expected) << value;
    }
}

TEST_F(EngineActions, SystemLockSwitchesOnlyWhatItNames) {
    Start("");
    StateHandler* state = KickStarter::stateHandler();
    // The input lock is not set here, and inputIsOff staying false shows that a field left at its
    // default changes nothing. The save lock reads the other way round from its flag: Disabled
    // sets lockSave to true.
    ActionSystemLock lock;
    lock.cursorLock = LockType::Disabled;
    lock.cameraLock = LockType::Disabled;
    lock.saveLock = LockType::Disabled;
    lock.Run();
    EXPECT_TRUE(state->cursorIsOff);
    EXPECT_TRUE(state->cameraIsOff);
    EXPECT_FALSE(state->inputIsOff);
    EXPECT_TRUE(KickStarter::playerMenus()->lockSave);

    // A second action leaves cursorLock alone, so the cursor must still be off from the first one
    // while camera and saving come back. This shows that the switches outlive the action that set
    // them.
    ActionSystemLock unlock;
    unlock.cameraLock = LockType::Enabled;
    unlock.saveLock = LockType::Enabled;
    unlock.Run();
    EXPECT_TRUE(state->cursorIsOff) << "NoChange";
    EXPECT_FALSE(state->cameraIsOff);
    EXPECT_FALSE(KickStarter::playerMenus()->lockSave);
}

// The line after the quit must not be spoken, so the list has to stop at the end-game action and
// not just record the request.
TEST_F(EngineActions, QuittingEndsTheList) {
    Start(List("Quit", 10, Kind("ActionEndGame") + "," + Say("after")));
    Run("Quit");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(Said().empty()) << "End game has no output";
    // The request is held outside the scene, so it is cleared here to keep it from reaching later
    // tests.
    engine::Application::ClearQuitRequest();
}

TEST_F(EngineActions, ChangingTheMovementMethodResetsTheCursorLock) {
    Start("", "", {}, R"(, "lockCursorOnStart": true, "inputMethod": "TouchScreen")");
    PlayerInput* input = KickStarter::playerInput();
    // Both flags start opposite to what the action could set. The cursor lock turning true can
    // then only come from the reset, and the keyboard flag staying false shows that the Enabled
    // request was passed over.
    input->SetInGameCursorState(false);
    input->canKeyboardControlMenusDuringGameplay = false;
    ActionSystemLock change;
    change.changeMovementMethod = true;
    change.newMovementMethod = MovementMethod::Direct;
    change.keyboardGameplayMenusLock = LockType::Enabled;
    change.Run();
    EXPECT_EQ(KickStarter::settingsManager()->movementMethod, MovementMethod::Direct);
    EXPECT_TRUE(input->GetInGameCursorState()) << "the settings' lock at start";
    EXPECT_FALSE(input->canKeyboardControlMenusDuringGameplay) << "no keyboard on touch screens";

    // The same action runs again with only the input method changed, so the keyboard flag turning
    // true is down to that setting alone.
    KickStarter::settingsManager()->inputMethod = InputMethod::MouseAndKeyboard;
    change.Run();
    EXPECT_TRUE(input->canKeyboardControlMenusDuringGameplay);
}

TEST_F(EngineActions, TimeScaleRefusesZeroAndWaitsOutItsCurve) {
    Start("");
    // The parameter's ID of 0 matches the action's parameterID, so its value replaces the 0.5 set
    // by hand. The -2 is raised to 0 in AssignValues, and Run then refuses the 0, warns and leaves
    // time at 1.
    std::vector<ActionParameter> parameters(1);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::Float;
    parameters[0].floatValue = -2.0f;
    ActionTimescale negative;
    negative.timeScale = 0.5f;
    negative.parameterID = 0;
    negative.AssignValues(&parameters);
    EXPECT_EQ(negative.timeScale, 0.0f);
    EXPECT_EQ(negative.Run(), 0.0f);
    EXPECT_TRUE(Warned("Cannot set timescale to zero!"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    ActionTimescale slow;
    slow.timeScale = 0.5f;
    slow.AssignValues(nullptr);
    EXPECT_EQ(slow.Run(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);

    ActionTimescale curve;
    curve.useTimeCurve = true;
    curve.willWait = true;
    // The curve climbs from 0.2 to 1 over a quarter of a second. The frame bounds are loose, from
    // 6 to 59: enough to show that the action really waits and that the wait ends by itself.
    curve.timeCurve = engine::AnimationCurve::Linear(0.0f, 0.2f, 0.25f, 1.0f);
    curve.AssignValues(nullptr);
    // The first Run hands the curve to the player input, and a negative result asks to be called
    // again. Frames then carries on from this started action without assigning its values a second
    // time.
    EXPECT_LT(curve.Run(), 0.0f);
    EXPECT_TRUE(KickStarter::playerInput()->HasTimeCurve());
    const int frames = Frames(curve);
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 60);
    EXPECT_FALSE(curve.isRunning);

    // Waiting is asked for but no curve is set. Run must return 0, since a list waiting on a curve
    // that does not exist would have nothing to end the wait.
    ActionTimescale noCurve;
    noCurve.useTimeCurve = true;
    noCurve.willWait = true;
    EXPECT_EQ(noCurve.Run(), 0.0f) << "a missing curve completes";
}

// Scales that are not finite or not above 0 are refused and leave time as it was; scales above
// the 0..1 range still apply, with a warning; each warning names the action.
TEST_F(EngineActions, TimeScaleRefusesNonFiniteScalesAndWarnsAboveItsRange) {
    Start("");
    struct Case {
        float scale;
        float expected;
        const char* warning;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // An expected scale of 1 beside a warning means the scale was refused, as each row starts from
    // 1. Negative infinity gets the message about zero, not the one about finite numbers, while
    // 1e30 is finite and so goes through with a warning.
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, "must be a finite number"},
        {inf, 1.0f, "must be a finite number"},
        {-inf, 1.0f, "Cannot set timescale to zero!"},
        {1e30f, 1e30f, "above 1, the top of its range"},
        {4.0f, 4.0f, "above 1, the top of its range"},
        {0.5f, 0.5f, nullptr},
        {1.0f, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Without this reset a refused row would find the scale of the row before it, for example
        // 1e30, and fail. The log is cleared for the same reason: the last two rows expect no
        // warnings at all.
        KickStarter::playerInput()->SetTimeScale(1.0f, false);
        game.log().Clear();
        ActionTimescale action;
        action.timeScale = c.scale;
        action.AssignValues(nullptr);
        EXPECT_EQ(action.Run(), 0.0f);
        EXPECT_EQ(engine::Time::timeScale(), c.expected);
        if (c.warning) {
            EXPECT_TRUE(Warned(c.warning));
            // The check for the prefix that names the action is left out for the zero message and
            // made for the other warnings.
            if (std::string(c.warning).find("zero") == std::string::npos)
                EXPECT_TRUE(Warned("Change timescale: "));
        } else {
            EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
        }
    }
    KickStarter::playerInput()->SetTimeScale(1.0f, false);
}

// Puts one object, Screen, in the scene with constant ID 5 and a video player that does not start
// by itself. Its clip lasts half a second, the figure that the frame counts and the held time in
// these tests rest on.
class MovieActions : public EngineActions {
protected:
    void SetUp() override {
        EngineActions::SetUp();
        // The record of full-screen movies is static, so it is cleared before each test, which
        // counts its entries from 0, and again in TearDown.
        engine::Handheld::ClearPlayed();
        Start(R"({"name": "Screen", "id": 5, "components": [{"type": "ConstantID",
                     "constantID": 5}, {"type": "VideoPlayer", "playOnAwake": false, "clip": {"asset": "Videos/Intro"}}]})",
              "", {{"Videos/Intro", R"({"type": "VideoClip", "length": 0.5})"}});
        player = engine::GameObject::Find("Screen")->GetComponent<engine::VideoPlayer>();
    }
    void TearDown() override {
        engine::Handheld::ClearPlayed();
        EngineActions::TearDown();
    }
    // Belongs to the Screen object and is looked up once the scene is open; the tests do not
    // delete it.
    engine::VideoPlayer* player = nullptr;
};

// The awaited run takes the half second of the clip, some 30 frames, plus a little for preparing
// it, hence 31 to 34.
TEST_F(MovieActions, AWaitedVideoEndsWithTheClipAndAStoppedOneAtOnce) {
    ActionMovie movie;
    movie.videoPlayerConstantID = 5;
    movie.willWait = true;
    const int frames = RunThrough(movie);
    EXPECT_GE(frames, 31);
    EXPECT_LE(frames, 34);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared()) << "stopped unless it holds the last frame";

    ActionMovie later;
    later.videoPlayerConstantID = 5;
    EXPECT_EQ(RunThrough(later), 0) << "without waiting";
    // An action that does not wait returns while the player is still getting ready, so playback is
    // looked for two steps later. The stop action then has a video that is really playing to end.
    game.Step(2);
    EXPECT_TRUE(player->isPlaying());
    ActionMovie stop;
    stop.videoPlayerConstantID = 5;
    stop.movieMaterialMethod = MovieMaterialMethod::StopMovie;
    EXPECT_EQ(RunThrough(stop), 0);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MovieActions, PreparingWaitsForTheNoticeOnlyWhenAskedTo) {
    ActionMovie quick;
    quick.videoPlayerConstantID = 5;
    quick.prepareOnly = true;
    EXPECT_EQ(RunThrough(quick), 0);
    EXPECT_FALSE(player->isPrepared()) << "under way";
    // Ends the preparation begun by the first action, so that the next one starts from an
    // unprepared player and its count of one frame is its own.
    player->Stop();

    ActionMovie waited;
    waited.videoPlayerConstantID = 5;
    waited.prepareOnly = true;
    waited.willWait = true;
    EXPECT_EQ(RunThrough(waited), 1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MovieActions, LoopsCannotBeWaitedForAndASkipButtonEndsTheVideo) {
    // A looping video has no end to wait for, so the action warns and completes at once in spite
    // of willWait. The flag is then cleared and the player stopped, because the second half needs
    // a clip that can be waited for.
    player->isLooping = true;
    ActionMovie loop;
    loop.videoPlayerConstantID = 5;
    loop.willWait = true;
    EXPECT_EQ(RunThrough(loop), 0);
    EXPECT_TRUE(Warned("Cannot wait for Screen to finish because it is looping!"));
    player->isLooping = false;
    player->Stop();

    ActionMovie skippable;
    skippable.videoPlayerConstantID = 5;
    skippable.willWait = true;
    skippable.canSkip = true;
    skippable.skipKey = "Skip";
    skippable.holdLastFrame = true;
    skippable.AssignValues(nullptr);
    EXPECT_LT(skippable.Run(), 0.0f);
    PlayerInput* input = KickStarter::playerInput();
    EXPECT_EQ(input->skipMovieKey, "Skip");
    // Three steps are far short of the clip's half second, so the wait must still be on. When the
    // next Run returns 0, the cleared key is the cause and not the end of the clip.
    game.Step(3);
    EXPECT_LT(skippable.Run(), 0.0f);
    input->skipMovieKey.clear();  // the reader does this when the button goes down
    EXPECT_EQ(skippable.Run(), 0.0f);
    EXPECT_DOUBLE_EQ(player->time(), 0.5) << "held on the last frame";
}

// A full-screen movie takes one frame: the first Run starts it and the next one completes. canSkip
// turns into the control mode that cancels on input, and Skip on the action must not add a second
// entry to the record.
TEST_F(MovieActions, FullScreenMoviesPlayOnTheHandheldPlayerAndMissingPlayersWarn) {
    ActionMovie movie;
    movie.movieClipType = MovieClipType::FullScreen;
    movie.filePath = "Movies/Intro.mp4";
    movie.canSkip = true;
    EXPECT_EQ(RunThrough(movie), 1);
    ASSERT_EQ(engine::Handheld::played().size(), 1u);
    EXPECT_EQ(engine::Handheld::played()[0].controlMode,
              engine::FullScreenMovieControlMode::CancelOnInput);
    movie.Skip();
    EXPECT_EQ(engine::Handheld::played().size(), 1u) << "a skip plays nothing";

    // Neither of the last two actions names a player. They must complete without waiting, so that
    // a list carrying them can go on.
    ActionMovie empty;
    empty.movieClipType = MovieClipType::OnMaterial;
    EXPECT_EQ(RunThrough(empty), 0);

    ActionMovie none;
    EXPECT_EQ(RunThrough(none), 0);
    EXPECT_TRUE(Warned("Cannot play video - no Video Player found!"));
}

// The scene has a director with ID 5 whose Walk track is bound to Actor and moves it from x = 0 to
// x = 3 in half a second. Extra is a second character left unbound, for tests that change the
// binding. Two more timelines are there to be swapped in: one track named Stroll, and one speech
// track.
class TimelineActions : public EngineActions {
protected:
    void SetUp() override {
        EngineActions::SetUp();
        const std::string walk = R"({"type": "TimelineAsset", "tracks": [{"type": "TransformTrack",
            "name": "Walk", "keys": [{"time": 0, "position": [0, 0, 0]},
                                     {"time": 0.5, "position": [3, 0, 0]}]}]})";
        const std::string other = R"({"type": "TimelineAsset", "tracks": [{"type": "TransformTrack",
            "name": "Stroll", "keys": [{"time": 0, "position": [1, 0, 0]},
                                       {"time": 0.5, "position": [1, 0, 0]}]}]})";
        const std::string talk = R"({"type": "TimelineAsset", "tracks": [{"type": "SpeechTrack",
            "name": "Lines", "clips": [{"duration": 1, "asset": {"type": "SpeechPlayableClip",
                "speechPlayableData": {"messageText": "Psst."}}}]}]})";
        Start(R"({"name": "Director", "id": 5, "components": [{"type": "ConstantID",
                     "constantID": 5}, {"type": "PlayableDirector",
                     "playableAsset": {"asset": "Timelines/Walk"},
                     "bindings": [{"name": "Walk", "value": {"object": 6}}]}]},
                 {"name": "Actor", "id": 6, "components": [{"type": "NPC"}]},
                 {"name": "Extra", "id": 7, "components": [{"type": "NPC"}]})",
              "", {{"Timelines/Walk", walk}, {"Timelines/Other", other}, {"Timelines/Talk", talk}});
        director = engine::GameObject::Find("Director")->GetComponent<engine::PlayableDirector>();
        actor = engine::GameObject::Find("Actor")->GetComponent<Char>();
    }
    // Aims the action at the director.
    static void Aim(ActionTimeline& timeline, bool wait) {
        // The ID matches the ConstantID on the Director object. The tests call AssignValues after
        // this, so that the ID is in place when references are looked up.
        timeline.directorConstantID = 5;
        timeline.willWait = wait;
    }
    engine::PlayableDirector* director = nullptr;
    Char* actor = nullptr;
};

// Control of the bound character is taken on the first Run and given back when the wait ends. The
// half-second timeline accounts for the 30 to 33 frames.
TEST_F(TimelineActions, AWaitedTimelineHoldsItsCharactersUntilItEnds) {
    ActionTimeline timeline;
    Aim(timeline, true);
    timeline.AssignValues(nullptr);
    EXPECT_LT(timeline.Run(), 0.0f);
    EXPECT_TRUE(actor->isUnderTimelineControl);
    const int frames = Frames(timeline);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
    EXPECT_FALSE(actor->isUnderTimelineControl);
    EXPECT_FALSE(timeline.isRunning);
}

// A looping director never leaves the playing state by itself, so its state cannot end the wait.
// The frame bounds match those of a timeline played once, which shows that the wait covers a
// single pass.
TEST_F(TimelineActions, ALoopingTimelineEndsTheWaitWhenItsTimeFallsBack) {
    director->extrapolationMode = engine::DirectorWrapMode::Loop;
    ActionTimeline timeline;
    Aim(timeline, true);
    timeline.AssignValues(nullptr);
    EXPECT_LT(timeline.Run(), 0.0f);
    const int frames = Frames(timeline);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
    EXPECT_EQ(director->state(), engine::PlayState::Playing) << "the loop goes on";
}

TEST_F(TimelineActions, ANewTimelineKeepsTheBindingsByTrackIndexAndNewOnesReplaceThem) {
    ActionTimeline swap;
    Aim(swap, false);
    swap.newTimeline =
        engine::Host::Current()->resources().Load<engine::TimelineAsset>("Timelines/Other");
    ASSERT_NE(swap.newTimeline.get(), nullptr);
    swap.AssignValues(nullptr);
    EXPECT_EQ(swap.Run(), 0.0f);
    EXPECT_EQ(director->playableAsset.get(), swap.newTimeline.get());
    // Walk and Stroll differ in name but are both track 0 of their timelines, so Actor moves over
    // from one to the other.
    EXPECT_EQ(director->GetGenericBinding("Stroll"), engine::GameObject::Find("Actor"));

    ActionTimeline rebind;
    Aim(rebind, false);
    rebind.updateBindings = true;
    // One entry more than the timeline has tracks: the first goes to track 0 and the surplus one
    // must do no harm.
    rebind.newBindings.resize(2);
    rebind.newBindings[0].constantID = 0;
    rebind.newBindings[0].gameObject = engine::GameObject::Find("Extra");
    rebind.newBindings[1].gameObject = engine::GameObject::Find("Actor");  // no track 1
    rebind.AssignValues(nullptr);
    rebind.Run();
    EXPECT_EQ(director->GetGenericBinding("Stroll"), engine::GameObject::Find("Extra"));
    EXPECT_TRUE(engine::GameObject::Find("Extra")->GetComponent<Char>()->isUnderTimelineControl);

    // The scene has no player character. The warning is expected straight after AssignValues, so
    // the player is looked up there and not in Run.
    ActionTimeline toPlayer;
    Aim(toPlayer, false);
    toPlayer.newBindings.resize(1);
    toPlayer.newBindings[0].isPlayer = true;
    toPlayer.AssignValues(nullptr);
    EXPECT_TRUE(Warned("Cannot bind timeline track to Player, because no Player was found!"));
}

TEST_F(TimelineActions, ASpeechTrackTakesItsSpeakerFromTheBindingEntry) {
    ActionTimeline talk;
    Aim(talk, false);
    talk.newTimeline =
        engine::Host::Current()->resources().Load<engine::TimelineAsset>("Timelines/Talk");
    ASSERT_NE(talk.newTimeline.get(), nullptr);
    talk.updateBindings = true;
    talk.newBindings.resize(1);
    talk.newBindings[0].gameObject = engine::GameObject::Find("Extra");
    talk.newBindings[0].playerID = 3;
    talk.AssignValues(nullptr);
    talk.Run();
    // The entry's object and player ID end up on the track itself, and isPlayerLine stays false
    // because isPlayer was not set. Both casts are asserted before use, since a track or clip of
    // another type would give null.
    auto* track = dynamic_cast<SpeechTrack*>(talk.newTimeline->GetOutputTrack(0));
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->speakerObject.get(), engine::GameObject::Find("Extra"));
    EXPECT_FALSE(track->isPlayerLine);
    EXPECT_EQ(track->playerID, 3);
    // The graph built for the play hands the clip the bound character as its speaker.
    auto* clip = dynamic_cast<SpeechPlayableClip*>(track->clips[0].asset.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->speaker.get(), engine::GameObject::Find("Extra")->GetComponent<Char>());
}

TEST_F(TimelineActions, SkippingEndsOnTheLastFrameAndStopping) {
    ActionTimeline timeline;
    Aim(timeline, true);
    timeline.AssignValues(nullptr);
    // Skip is called with no Run before it, so it must bring the timeline to its end by itself.
    // Actor stands at x = 3, the last key of Walk, and is no longer held.
    timeline.Skip();
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_NEAR(engine::GameObject::Find("Actor")->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_FALSE(actor->isUnderTimelineControl);

    // Playback is started again so that the stop action has something to act on. With pause set,
    // the director halts but keeps its graph, which a full stop would not.
    director->Play();
    game.Step(5);
    ActionTimeline stop;
    Aim(stop, false);
    stop.method = ActionDirectorMethod::Stop;
    stop.pause = true;
    stop.AssignValues(nullptr);
    EXPECT_EQ(stop.Run(), 0.0f);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_TRUE(director->graphValid()) << "paused, not stopped";

    // With no director to act on, the action completes at once and does not hold up its list.
    ActionTimeline missing;
    missing.AssignValues(nullptr);
    EXPECT_EQ(missing.Run(), 0.0f);
}

}  // namespace
}  // namespace QV::actiontest
