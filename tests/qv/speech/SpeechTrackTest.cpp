// Speech on a timeline track: a clip's line starts through the hub and cannot be skipped; in
// ClipDuration mode it is held until its clip ends, in Natural mode it runs its own course;
// stopping the timeline ends the speaker's line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qv/speech/SpeechPlayableBehaviour.h"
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
        Start("", "", kCarl);
    }
    static SpeechPlayableClip Clip(const std::string& text, double start, double duration) {
        SpeechPlayableClip clip;
        clip.speechPlayableData.messageText = text;
        clip.start = start;
        clip.duration = duration;
        return clip;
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
};

TEST_F(SpeechTracks, ClipDurationHoldsTheLineUntilItsClipEnds) {
    SpeechTrack track;
    track.name = "Talk";
    track.speakerConstantID = 77;
    track.playbackMode = SpeechTrackPlaybackMode::ClipDuration;
    track.clips = {Clip("Hi.", 0.0, 2.0), Clip("", 2.5, 1.0)};
    engine::TimelineTrackInstance instance = track.CreateInstance(1);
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
    track.clips = {Clip("A rather long line that takes its time to be read.", 0.0, 0.125),
                   Clip("Another.", 5.0, 1.0)};
    engine::TimelineTrackInstance instance = track.CreateInstance(2);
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

TEST_F(SpeechTracks, AnEmptyTrackStartsAndStopsQuietly) {
    SpeechTrack track;
    engine::TimelineTrackInstance instance = track.CreateInstance(3);
    Play(instance, 2);
    instance.Stop();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(track.GetTranslationID(0), -1);
}

}  // namespace
}  // namespace QV::speechtest
