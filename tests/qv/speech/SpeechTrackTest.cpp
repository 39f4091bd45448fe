// Speech on a timeline track: a clip's line starts through the hub and cannot be skipped; in
// ClipDuration mode it is held until its clip ends, in Natural mode it runs its own course;
// stopping the timeline ends the speaker's line.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/timeline/TimelineAsset.h"
#include "qv/speech/SpeechPlayableBehaviour.h"
#include "qv/speech/SpeechPlayableClip.h"
#include "qv/speech/SpeechTrack.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

using engine::LogType;

const char* const kCarl = R"({"name": "Carl", "id": 7, "components": [
    {"type": "AudioSource", "playOnAwake": false}, {"type": "ConstantID", "constantID": 77},
    {"type": "NPC", "speechAudioSource": {"object": 7, "component": "AudioSource"}}]})";

class SpeechTracks : public SpeechFixture {
protected:
    void SetUp() override {
        SpeechFixture::SetUp();
        game.Write("Resources/Timelines/Talk.json", R"({"type": "TimelineAsset", "tracks": [
            {"type": "SpeechTrack", "name": "T", "playbackMode": "ClipDuration", "clips": [
            {"start": 0, "duration": 1, "asset": {"type": "SpeechPlayableClip",
                "speechPlayableData": {"lineID": 4, "messageText": "Hello."}}},
            {"start": 1, "duration": 1, "asset": null}]}]})");
        Start("", "", kCarl);
    }
    static void Add(SpeechTrack& track, const std::string& text, double start, double duration) {
        engine::TimelineClip& placed = track.clips.emplace_back();
        auto clip = std::make_unique<SpeechPlayableClip>();
        clip->speechPlayableData.messageText = text;
        placed.start = start;
        placed.duration = duration;
        placed.asset = std::move(clip);
    }
    engine::TimelineTrackInstance Instance(SpeechTrack& track) {
        return track.CreateInstance(graph, nullptr);
    }
    // Plays the track for a number of frames (with a click in each, which must not skip).
    void Play(engine::TimelineTrackInstance& track, int frames) {
        for (int i = 0; i < frames; ++i) {
            track.Evaluate(time);
            Frames(1, true);
            time += kDt;
        }
    }
    int StopFrame(const std::string& prefix) const {
        size_t stops = 0;
        for (const std::string& e : events) {
            if (e.rfind("stop ", 0) != 0) continue;
            if (e.rfind(prefix, 0) == 0) return stopFrames[stops];
            ++stops;
        }
        return -1;
    }
    double time = 0.0;
    engine::PlayableGraph graph;
};

TEST_F(SpeechTracks, ClipDurationHoldsTheLineUntilItsClipEnds) {
    SpeechTrack track;
    track.name = "Talk";
    track.speakerConstantID = 77;
    track.playbackMode = SpeechTrackPlaybackMode::ClipDuration;
    Add(track, "Hi.", 0.0, 2.0);
    Add(track, "", 2.5, 1.0);
    engine::TimelineTrackInstance instance = Instance(track);
    EXPECT_EQ(track.clips[1].displayName, "Speech text");
    Play(instance, 16);
    ASSERT_EQ(dialog->speechList.size(), 1u);  // short text, held by the track, not skipped
    EXPECT_EQ(dialog->speechList[0]->GetSpeakingCharacter(), Named("Carl"));
    const int before = frame;
    Play(instance, 20);
    // The clip ends at 2 s: the line goes in the evaluation at 2 s, after 32 frames; the empty
    // clip starts nothing.
    EXPECT_EQ(StopFrame("stop Carl"), before + 16);
    EXPECT_TRUE(dialog->speechList.empty());
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("start", 0) == 0; }),
              1);
}

TEST_F(SpeechTracks, NaturalLinesOutliveShortClipsAndEndWhenTheTimelineStops) {
    SpeechTrack track;
    track.name = "Aside";
    track.speakerConstantID = 99;  // missing: narration, warned once per clip
    Add(track, "A rather long line that takes its time to be read.", 0.0, 0.125);
    Add(track, "Another.", 5.0, 1.0);
    engine::TimelineTrackInstance instance = Instance(track);
    int warnings = 0;
    for (const auto& e : game.log().entries())
        warnings +=
            e.message.find("Speech Track Aside cannot find speaker with Constant ID = 99") !=
            std::string::npos;
    EXPECT_EQ(warnings, 2);
    Play(instance, 10);
    ASSERT_EQ(dialog->speechList.size(), 1u);
    EXPECT_EQ(dialog->speechList[0]->GetSpeakingCharacter(), nullptr);
    instance.Stop();
    Frames(1);
    EXPECT_TRUE(dialog->speechList.empty());
}

TEST_F(SpeechTracks, AnEmptyTrackLeavesTheNarratorAlone) {
    // A track without clips has no speaker: its mixer must not end the narrator's line.
    dialog->StartDialog(nullptr, "A narrated line held on screen.[hold]", false, -1, false, true);
    SpeechTrack track;
    track.playbackMode = SpeechTrackPlaybackMode::ClipDuration;
    engine::TimelineTrackInstance instance = Instance(track);
    Play(instance, 2);
    instance.Stop();
    Frames(1);
    EXPECT_EQ(dialog->speechList.size(), 1u);
    EXPECT_EQ(track.GetTranslationID(0), -1);
}

TEST_F(SpeechTracks, AuthoredTracksOfferTheirLinesForTranslation) {
    const auto* asset =
        engine::Host::Current()->resources().Load<engine::TimelineAsset>("Timelines/Talk");
    ASSERT_NE(asset, nullptr);
    const auto* timeline = dynamic_cast<const SpeechTrack*>(asset->GetOutputTrack(0));
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->playbackMode, SpeechTrackPlaybackMode::ClipDuration);
    EXPECT_EQ(timeline->GetTranslatableString(0), "Hello.");
    EXPECT_EQ(timeline->GetTranslationID(0), 4);
    EXPECT_EQ(timeline->GetTranslationID(1), -1);  // not a speech clip
}

}  // namespace
}  // namespace QV::speechtest
