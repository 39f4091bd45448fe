// The speech hub: one line per speaker, removal one line a frame, kills by filter, the
// narrator's voice, ducking, the scroll sound and the order of the speech events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Host.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/Sound.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

using Lines = std::vector<std::string>;

class SpeechHub : public SpeechFixture {};

// The old line is taken out within the StartDialog call, with no frame in between, and its voice
// is cut even though the new line has none. The replacement goes to the end of the list, so Ann's
// line moves up to the front.
TEST_F(SpeechHub, ANewLineOfTheSameSpeakerReplacesTheOldOneAndSilencesIt) {
    Start();
    Speech* first = dialog->StartDialog(bob, "First", false, -1, false, false, voice);
    dialog->StartDialog(ann, "Ann's");
    Frames(2);
    ASSERT_TRUE(first->IsPlayingAudio());
    Speech* second = dialog->StartDialog(bob, "Second");
    EXPECT_FALSE(bob->speechAudioSource->isPlaying());
    // Live only compares addresses and does not look into the line it is given, so it can be asked
    // about a line that the hub has already destroyed.
    EXPECT_EQ(Live(first), nullptr);
    ASSERT_EQ(dialog->speechList.size(), 2u);
    EXPECT_EQ(dialog->speechList[0]->FullText(), "Ann's");
    EXPECT_EQ(dialog->speechList[1].get(), second);
    EXPECT_EQ(bob->activeSpeech, second);
    EXPECT_TRUE(dialog->CharacterIsSpeaking(ann));
}

TEST_F(SpeechHub, OnlyOneEndedLineLeavesAFrame) {
    Start();
    dialog->StartDialog(bob, "Hi");
    dialog->StartDialog(ann, "Hi");
    // 40 frames are 2.5 s, enough for both short lines to run out. Having the same text and the
    // same start, they are due together, and only the limit on removals sets their stops one frame
    // apart.
    Frames(40);
    ASSERT_EQ(stopFrames.size(), 2u);
    EXPECT_EQ(stopFrames[1], stopFrames[0] + 1);
    EXPECT_EQ(events[events.size() - 2], "stop Bob: Hi");
    EXPECT_EQ(events.back(), "stop Ann: Hi");
}

TEST_F(SpeechHub, KillDialogEndsEveryMatchingLine) {
    Start();
    dialog->StartDialog(nullptr, "Narration");
    dialog->StartDialog(bob, "Bob's", false, -1, false, false, voice);
    dialog->StartDialog(ann, "Ann's");
    // The speaker filter must spare both the narration and Bob's line; the second call below has
    // no filter and clears the rest in the order in which the lines began.
    dialog->KillDialog(true, false, SpeechMenuLimit::All, SpeechMenuType::SpecificCharactersOnly,
                       "Ann");
    EXPECT_EQ(events.back(), "stop Ann: Ann's");
    ASSERT_EQ(dialog->speechList.size(), 2u);

    dialog->KillDialog(true, true);
    EXPECT_TRUE(dialog->speechList.empty());
    EXPECT_EQ(events[events.size() - 2], "stop Narrator: Narration");
    EXPECT_EQ(events.back(), "stop Bob: Bob's");
    EXPECT_FALSE(bob->speechAudioSource->isPlaying());
    EXPECT_EQ(bob->activeSpeech, nullptr);
}

TEST_F(SpeechHub, SwitchingTheFrameworkOffEndsSpeech) {
    Start();
    dialog->StartDialog(bob, "Bob's");
    // No frame is stepped afterwards, so the lines have to be gone by the time the call returns.
    KickStarter::TurnOffQV();
    EXPECT_TRUE(dialog->speechList.empty());
}

TEST_F(SpeechHub, VoicedLinesDuckOnlyWhileSpeechCanBeHeard) {
    Start();
    dialog->StartDialog(bob, "Bob's", false, -1, false, false, voice);
    EXPECT_TRUE(dialog->AudioIsPlaying());
    Options::SetSpeechVolume(0.0f);
    // FoundAudio reports that a line has a voice, whatever the volume. AudioIsPlaying also takes
    // the speech volume into account, so at 0 nothing is ducked for a voice that no one can hear.
    EXPECT_TRUE(dialog->FoundAudio());
    EXPECT_FALSE(dialog->AudioIsPlaying());
}

TEST_F(SpeechHub, NarrationMakesOneNarratorVoice) {
    Start();
    Speech* first = dialog->StartDialog(nullptr, "One", false, -1, false, false, voice);
    ASSERT_TRUE(first->IsPlayingAudio());
    dialog->StartDialog(nullptr, "Two", false, -1, false, false, voice);
    // Two voiced narrations have been started by now, and the second must reuse the source made
    // for the first. A count of 2 would mean that each narration adds another object to the scene.
    int narrators = 0;
    for (engine::AudioSource* source : engine::FindAll<engine::AudioSource>(true)) {
        if (source->gameObject()->name == "Narrator") ++narrators;
    }
    EXPECT_EQ(narrators, 1);
    ASSERT_NE(dialog->narratorSound.get(), nullptr);
    EXPECT_EQ(dialog->narratorSound->soundType, SoundType::Speech);
    EXPECT_TRUE(dialog->GetNarratorAudioSource()->isPlaying());
}

// A scrolling line with a custom token: the token fires where the scroll reaches it.
TEST_F(SpeechHub, SpeechEventsComeInOrder) {
    Start();
    dialog->StartDialog(bob, "Hi [sfx:boom]x");
    Frames(40);
    // The token splits the scroll, which is why the scroll event comes once before it and once
    // after. The text in the events is free of the token from the very first one, since tokens are
    // taken out before the line is announced.
    EXPECT_EQ(events,
              (Lines{"start Bob: Hi x", "scroll Bob: Hi x", "token sfx=boom", "scroll Bob: Hi x",
                     "endScroll Bob: Hi x", "complete Bob: Hi x", "stop Bob: Hi x"}));
}

TEST_F(SpeechHub, TheScrollSoundPlaysAsTextAppearsOnlyWithoutVoice) {
    Start(R"(, "textScrollCLip": {"asset": "Audio/Tick"})");
    engine::GameObject* sounds = game.host().CreateGameObject("Default");
    engine::AudioSource* source = sounds->AddComponent<engine::AudioSource>();
    // The scroll clip plays through the scene's default sound, so the source beside it shows
    // whether the clip was started. It can be assigned only after Start, which opens the scene
    // that holds the settings.
    KickStarter::sceneSettings()->defaultSound = sounds->AddComponent<Sound>();

    dialog->StartDialog(bob, "Hello there", false, -1, false, false, voice);
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    // Same speaker and same text, but no voice clip: that alone makes the difference.
    dialog->StartDialog(bob, "Hello there");
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SpeechHub, LinesByIDAndPlayOnceLines) {
    Start(R"(, "lines": [{"lineID": 3, "text": "Once only", "onlyPlaySpeechOnce": true}])");
    EXPECT_EQ(dialog->StartDialog(bob, 9), nullptr);
    EXPECT_TRUE(game.log().Contains(
        "Cannot start dialog because the line ID 9 was not found in the Speech Manager."));
    Speech* line = dialog->StartDialog(bob, 3);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->FullText(), "Once only");
    EXPECT_EQ(line->ToString(), "3; \"Once only\"");
    // The line is refused because of its ID, not its text: ID 3 has been spoken once and is marked
    // to play only once, so even other words under that ID give a null result.
    EXPECT_EQ(dialog->StartDialog(bob, "Again", false, 3), nullptr);
    EXPECT_EQ(dialog->StartDialog(nullptr, "No ID")->ToString(), "\"No ID\"");
    const auto& log = KickStarter::runtimeVariables()->speechLines;
    // Four calls were made, but the unknown ID and the repeated line leave no entry, which leaves
    // Bob's line and the narration.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].speakerName, "Bob");
    EXPECT_EQ(log[1].speakerName, "Narrator");
}

}  // namespace
}  // namespace QV::speechtest
