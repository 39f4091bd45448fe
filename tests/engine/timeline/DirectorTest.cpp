// Timeline directors on authored assets: clip weights and local times from the blends,
// tracks bound by name, clip references resolved when the graph is built, the transform
// track, unknown track kinds, the evaluation between the per-frame and the late pass, the
// stop notice at the end, holding or looping at the end, and bindings by track index.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TransformTrack.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// What one ProcessFrame call of the recording mixer was given. The inputs are copied out of the
// span, so a test can look at them after the frame is over.
struct Seen {
    double graphTime;
    std::vector<PlayableInput> inputs;
    std::string bound;
    std::string referenced;
};
// Kept at namespace scope because the graph creates and owns the mixers, and the tests hold no
// pointer to them. SetUp empties the list and zeroes the counter, so nothing carries over between
// tests.
std::vector<Seen> seen;
int stops = 0;

class NamedBehaviour : public PlayableBehaviour {
public:
    std::string referenced;
};

// A clip whose exposed reference is looked up once, while its playable is created. The name of the
// object found is stored in the behaviour, where the mixer reads it later. A reference that
// resolves to nothing leaves the name empty.
class RecordingClip : public PlayableAsset {
public:
    ExposedReference<Transform> subject;
    std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, GameObject*) override {
        auto behaviour = std::make_unique<NamedBehaviour>();
        if (Transform* t = subject.Resolve(graph)) behaviour->referenced = t->gameObject()->name;
        return behaviour;
    }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(PlayableAsset);
        QV_FIELD(subject);
    }
};

class RecordingMixer : public PlayableMixer {
public:
    void ProcessFrame(std::span<const PlayableInput> inputs) override {
        Seen s{graphTime, {inputs.begin(), inputs.end()}, {}, {}};
        if (auto* object = PlayableGraph::As<Transform>(playerData.get()))
            s.bound = object->gameObject()->name;
        // The cast relies on the tracks here holding only RecordingClip clips, whose playables are
        // NamedBehaviour. A track without clips passes an empty span, hence the check.
        if (!inputs.empty())
            s.referenced = static_cast<NamedBehaviour*>(inputs[0].behaviour)->referenced;
        seen.push_back(std::move(s));
    }
    // Counts graph stops as the mixer sees them, separately from the director's own stopped event,
    // which the fixture counts in stopNotices.
    void OnGraphStop(std::span<const PlayableInput>) override { ++stops; }
};

class RecordingTrack : public TrackAsset {
public:
    std::unique_ptr<PlayableMixer> CreateTrackMixer(PlayableGraph&, GameObject*, int) override {
        return std::make_unique<RecordingMixer>();
    }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(TrackAsset);
    }
};

// Puts its object somewhere each frame, and notes where the object is in the late pass.
class Mover : public Behaviour {
public:
    std::vector<float> lateX;
    // -5 is a position that no track in these tests produces. If the late pass reads it, no
    // timeline moved the object after Update in that frame.
    void Update() override { transform()->position({-5.0f, 0.0f, 0.0f}); }
    void LateUpdate() override { lateX.push_back(transform()->position().x); }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
    }
};

class Director : public ::testing::Test {
protected:
    void SetUp() override {
        // The type registry outlives a single test, so the static initialiser registers these
        // types once for the whole run.
        static const bool once = [] {
            TypeRegistry::Register<RecordingTrack>("RecordingTrack");
            TypeRegistry::Register<RecordingClip>("RecordingClip");
            TypeRegistry::Register<Mover>("TimelineTestMover");
            return true;
        }();
        (void)once;
        seen.clear();
        stops = 0;
    }

    // Writes a timeline made of the given JSON track list and a scene that plays it on awake, then
    // opens the scene. "Walk" and "Record" are both bound to Walker, and "Who" refers to Watcher.
    // Tests that leave out the "Record" track still carry its binding. Call it first in a test,
    // since it fills in director and mover.
    void Start(const std::string& tracks) {
        game.Write("Resources/Timelines/Cut.json",
                   R"({"type": "TimelineAsset", "tracks": [)" + tracks + "]}");
        game.Write("Scenes/Main.json", R"({"objects": [
            {"name": "Director", "id": 1, "components": [{"type": "PlayableDirector",
                "playableAsset": {"asset": "Timelines/Cut"}, "playOnAwake": true,
                "bindings": [{"name": "Walk", "value": {"object": 2}},
                             {"name": "Record", "value": {"object": 2}}],
                "references": [{"name": "Who", "value": {"object": 3}}]}]},
            {"name": "Walker", "id": 2, "components": [{"type": "TimelineTestMover"}]},
            {"name": "Watcher", "id": 3}]})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        director = GameObject::Find("Director")->GetComponent<PlayableDirector>();
        mover = GameObject::Find("Walker")->GetComponent<Mover>();
        ASSERT_NE(director, nullptr);
        // Subscribed after the scene is open, so only stops from here on are counted.
        stopped = director->stopped.Subscribe([this](PlayableDirector*) { ++stopNotices; });
    }

    qvtest::TestGame game;
    PlayableDirector* director = nullptr;
    Mover* mover = nullptr;
    int stopNotices = 0;
    EventConnection stopped;
};

TEST(TimelineClipWeight, RampsOverTheBlendsAndMultipliesWhereTheyOverlap) {
    TimelineTrackInstance::Clip clip;
    clip.duration = 2.0;
    clip.blendIn = 0.5;
    clip.blendOut = 1.0;
    struct Case {
        double local;
        float weight;
    };
    // The weight is local / blendIn times (duration - local) / blendOut, each factor held to at
    // most 1. At 0.25 that is 0.25 / 0.5 = 0.5, and at 1.5 it is (2 - 1.5) / 1 = 0.5.
    for (const Case c : {Case{0.0, 0.0f}, Case{0.25, 0.5f}, Case{0.5, 1.0f}, Case{1.0, 1.0f},
                         Case{1.5, 0.5f}, Case{2.0, 0.0f}}) {
        EXPECT_FLOAT_EQ(TimelineTrackInstance::WeightAt(clip, c.local), c.weight) << c.local;
    }
    clip.duration = 0.5;  // shorter than its blends: never at full weight
    // Both ramps are under way here: 0.25 / 0.5 = 0.5 going in and 0.25 / 1 = 0.25 going out, so
    // 0.125.
    EXPECT_FLOAT_EQ(TimelineTrackInstance::WeightAt(clip, 0.25), 0.125f);
}

TEST_F(Director, PlaysBoundTracksBetweenThePassesAndStopsAtTheEnd) {
    // Walk moves 6 units in one second. The clip covers 0.5 to 0.9, so the last key at 1 s sets
    // the end of the timeline.
    Start(R"({"type": "TransformTrack", "name": "Walk",
              "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [6, 0, 0]}]},
             {"type": "RecordingTrack", "name": "Record", "clips": [
                 {"start": 0.5, "duration": 0.4, "blendInDuration": 0.2,
                  "asset": {"type": "RecordingClip", "subject": {"exposedName": "Who"}}}]})");
    game.Step(30);  // opening showed t = 0; now t = 0.5
    ASSERT_FALSE(mover->lateX.empty());
    // The late pass sees where the timeline put the object, not where Update put it.
    EXPECT_NEAR(mover->lateX.back(), 3.0f, 1e-3f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().bound, "Walker");
    EXPECT_EQ(seen.back().referenced, "Watcher");
    game.Step(6);  // t = 0.6: a tenth of a second into the clip, halfway up its blend
    // Local time counts from the clip's start, 0.6 - 0.5 = 0.1, and 0.1 / 0.2 of the blend gives
    // the weight 0.5.
    EXPECT_NEAR(seen.back().inputs[0].localTime, 0.1, 1e-4);
    EXPECT_NEAR(seen.back().inputs[0].weight, 0.5f, 1e-3f);
    EXPECT_EQ(director->state(), PlayState::Playing);
    // Thirty more frames would reach 1.1 s, past the end at 1 s, so the director stops by itself.
    // It gives one notice, and the mixer is told once.
    game.Step(30);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(stopNotices, 1);
    EXPECT_EQ(stops, 1);
    // A clip that is over stays among the inputs with weight 0, so the index still holds after 0.9
    // s.
    EXPECT_FLOAT_EQ(seen.back().inputs[0].weight, 0.0f);
}

TEST_F(Director, AnUnknownTrackKindIsAnErrorNamingItAndTheRestStillPlays) {
    // Both Walk keys hold x = 2, so the check below does not depend on the exact time reached.
    Start(R"({"type": "NoSuchTrack", "name": "Odd"},
             {"type": "TransformTrack", "name": "Walk",
              "keys": [{"time": 0, "position": [2, 0, 0]}, {"time": 1, "position": [2, 0, 0]}]})");
    EXPECT_TRUE(game.log().Contains(LogType::Error, "NoSuchTrack"));
    game.Step(3);
    EXPECT_NEAR(mover->lateX.back(), 2.0f, 1e-5f);
}

TEST_F(Director, PauseHoldsTheTimeAndStopStartsOverWithANotice) {
    Start(R"({"type": "TransformTrack", "name": "Walk",
              "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 2, "position": [12, 0, 0]}]})");
    game.Step(11);
    director->Pause();
    // The time is read after pausing, and the five frames that follow must leave it exactly the
    // same.
    const double held = director->time;
    game.Step(5);
    EXPECT_DOUBLE_EQ(director->time, held);
    EXPECT_NEAR(mover->lateX.back(), -5.0f, 1e-5f);  // nothing moves it while paused
    director->Resume();
    game.Step(1);
    EXPECT_GT(director->time, held);
    director->Stop();
    // One notice in all: Pause and Resume send none, only Stop does. Stop also rewinds the time to
    // 0 and drops the graph.
    EXPECT_EQ(stopNotices, 1);
    EXPECT_DOUBLE_EQ(director->time, 0.0);
    EXPECT_FALSE(director->graphValid());
}

TEST_F(Director, AtTheEndItHoldsLoopsOrStopsByItsExtrapolation) {
    struct Case {
        DirectorWrapMode mode;
        PlayState state;
        double time;
    };
    Start(R"({"type": "TransformTrack", "name": "Walk",
              "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 0.5, "position": [3, 0, 0]}]})");
    // The timeline lasts 0.5 s and each case runs for 0.7 s. Hold stays at 0.5 and still counts as
    // playing, Loop wraps to 0.7 - 0.5 = 0.2, and None stops and rewinds to 0.
    for (const Case c : {Case{DirectorWrapMode::Hold, PlayState::Playing, 0.5},
                         Case{DirectorWrapMode::Loop, PlayState::Playing, 0.2},
                         Case{DirectorWrapMode::None, PlayState::Paused, 0.0}}) {
        // Ends the playback begun by the scene or by the previous case, so that each Play starts
        // from time 0.
        director->Stop();
        director->extrapolationMode = c.mode;
        director->Play();
        // The first of the 43 frames shows time 0, and the other 42 at 1/60 s add up to 0.7 s.
        game.Step(43);  // 0.7 s after the first frame
        EXPECT_EQ(director->state(), c.state) << EnumName(c.mode);
        EXPECT_NEAR(director->time, c.time, 1e-3) << EnumName(c.mode);
    }
}

TEST_F(Director, OutputTracksAreBoundByIndexAndAStoppedDirectorEvaluatesOnAsk) {
    Start(R"({"type": "TransformTrack", "name": "Walk",
              "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [6, 0, 0]}]},
             {"type": "RecordingTrack", "name": "Record"})");
    const TimelineAsset* timeline = director->playableAsset.get();
    ASSERT_EQ(timeline->outputTrackCount(), 2);
    // An index outside 0 to 1, negative ones included, gives null.
    EXPECT_EQ(timeline->GetOutputTrack(2), nullptr);
    EXPECT_EQ(timeline->GetOutputTrack(-1), nullptr);
    // The scene authored this binding under the name "Record". The lookup by track finds the same
    // entry, and the write below is visible by name in turn.
    EXPECT_EQ(director->GetGenericBinding(timeline->GetOutputTrack(1)), GameObject::Find("Walker"));
    director->SetGenericBinding(timeline->GetOutputTrack(1), GameObject::Find("Watcher"));
    EXPECT_EQ(director->GetGenericBinding("Record"), GameObject::Find("Watcher"));
    // The cast picks the overload that takes a track. A null track has to be accepted without a
    // crash.
    director->SetGenericBinding(static_cast<const TrackAsset*>(nullptr), nullptr);

    // Stop resets the time, so the time is set after it. Evaluate then poses the objects once at
    // 0.5 s, giving x = 6 * 0.5 = 3, without starting playback. No frame is stepped, so Mover's
    // Update cannot overwrite the result.
    director->Stop();
    director->time = 0.5;
    director->Evaluate();
    EXPECT_NEAR(GameObject::Find("Walker")->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(director->state(), PlayState::Paused);
}

}  // namespace
}  // namespace engine
