// What a character does for its speech and its steps: display name, expressions, lip sync,
// walk sounds and footstep clips.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

// Adds clip assets and a footstep recorder to the character fixture.
class CharacterSpeech : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // Written before a test starts its scene, so that the asset references in the scene text
        // can be resolved.
        for (const char* clip : {"Step1", "Step2", "Step3", "Run1"}) {
            game.Write(std::string("Resources/Audio/") + clip + ".json",
                       R"({"type": "AudioClip"})");
        }
    }
    // Counts the footstep events by clip name, with whether each was reported as walking.
    void ListenToSteps() {
        // The event is static and outlives the test, while the callback holds this. The scoped
        // connection ends the subscription with the fixture; as the last member declared it is
        // destroyed first, before the vectors the callback writes to.
        steps_ = EventManager::OnPlayFootstepSound.Subscribe(
            [this](Char*, FootstepSounds*, bool walking, engine::AudioSource*,
                   engine::AudioClip* clip) {
                played.push_back(clip->name);
                walkingFlags.push_back(walking);
            });
    }

    // The two vectors run in parallel: entry i of each describes the same step.
    std::vector<std::string> played;
    std::vector<bool> walkingFlags;
    engine::ScopedConnection steps_;
};

TEST_F(CharacterSpeech, ABlankNameIsRefusedStraightToTheConsole) {
    Start(
        R"({"name": "Guide", "components": [{"type": "NPC", "speechLabel": "Ada", "lineID": 4}]})",
        "", R"(, "showDebugLogs": "Never")");
    NPC* npc = Get<NPC>("Guide");
    EXPECT_EQ(npc->GetName(), "Ada");
    // The refusal covers the line ID too: the 7 is not stored, as displayLineID is still 4 further
    // down.
    npc->SetName("", 7);
    EXPECT_EQ(npc->GetName(), "Ada");
    EXPECT_EQ(LogCount(engine::LogType::Info, "Character Ada cannot have a blank name."), 1);
    // A line ID of -1 changes the name and leaves the existing line ID alone.
    npc->SetName("Bea", -1);
    EXPECT_EQ(npc->GetName(), "Bea");
    EXPECT_EQ(npc->displayLineID, 4);
    // With no speech label, the name falls back to that of the game object.
    npc->speechLabel.clear();
    EXPECT_EQ(npc->GetName(), "Guide");
}

TEST_F(CharacterSpeech, ExpressionsAreFoundByLabelAndMappedOntoBlendShapes) {
    // Expression IDs and shape key IDs differ on purpose: "Sad" is expression 2 but key 1, so the
    // mapping has to go by label.
    Start(R"({"name": "Face", "components": [{"type": "SkinnedMeshRenderer"},
              {"type": "Shapeable", "shapeGroups": [{"ID": 3,
              "shapeKeys": [{"ID": 0, "label": "Happy"}, {"ID": 1, "label": "Sad"}]}]},
              {"type": "NPC", "animationEngine": "Legacy", "useExpressions": true,
              "mapExpressionsToShapeable": true, "expressionGroupID": 3,
              "expressions": [{"ID": 1, "label": "Happy"}, {"ID": 2, "label": "Sad"}]}]})");
    NPC* npc = Get<NPC>("Face");
    auto* shapes = Get<Shapeable>("Face");
    // "None" is a reserved name in either spelling and gives 99, while an unknown label gives -1.
    EXPECT_EQ(npc->GetExpressionID("None"), 99);
    EXPECT_EQ(npc->GetExpressionID("none"), 99);
    EXPECT_EQ(npc->GetExpressionID("Cross"), -1);
    int changes = 0;
    engine::ScopedConnection connection =
        EventManager::OnCharacterSetExpression.Subscribe([&](Char*, Expression*) { ++changes; });
    npc->SetExpression("Sad");
    EXPECT_EQ(npc->GetExpressionID(), 2);
    // The face blends over the character's transition time (0.2 s), not at once.
    ShapeGroup& group = shapes->shapeGroups[0];
    // The active key switches at once, but its value still has to travel from 0 to 100.
    EXPECT_EQ(group.GetActiveKeyID(), 1);
    EXPECT_EQ(group.shapeKeys[1].value, 0.0f);
    // Six frames land inside the transition and eight more carry it past its end.
    game.Step(6);
    EXPECT_GT(group.shapeKeys[1].value, 0.0f);
    EXPECT_LT(group.shapeKeys[1].value, 100.0f);
    game.Step(8);
    EXPECT_EQ(group.shapeKeys[1].value, 100.0f);
    EXPECT_EQ(group.shapeKeys[0].value, 0.0f);
    // Expression 2 is already showing, so setting it again raises no second event.
    npc->SetExpression(2);
    EXPECT_EQ(changes, 1);
    npc->SetExpression("Cross");
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot find expression with name = Cross on character Face"),
              1);
    npc->SetExpression(8);
    EXPECT_EQ(
        LogCount(engine::LogType::Warning, "Cannot find expression with ID = 8 on character Face"),
        1);
    // The failed lookups do not leave the old expression in place: without an argument, 0 means
    // that none is set.
    EXPECT_EQ(npc->GetExpressionID(), 0);
    npc->SetExpression(1);
    npc->ClearExpression();
    EXPECT_EQ(npc->CurrentExpression(), nullptr);
    // -1 means that no key is active; the key that was blending in then has to return to 0 along
    // with the rest.
    EXPECT_EQ(group.GetActiveKeyID(), -1);
    game.Step(14);
    EXPECT_EQ(group.shapeKeys[0].value, 0.0f);
    EXPECT_EQ(group.shapeKeys[1].value, 0.0f);
}

TEST_F(CharacterSpeech, LipSyncShowsItsFrameAsAStillAndMovesTheMouthShapes) {
    Start(R"({"name": "Talker", "components": [{"type": "Shapeable", "shapeGroups": [{"ID": 0,
              "shapeKeys": [{"ID": 0}, {"ID": 1}, {"ID": 2}, {"ID": 3}]}]},
              {"type": "NPC", "spriteChild": {"object": 2}}],
              "children": [{"name": "Body", "id": 2, "components": [{"type": "SpriteRenderer"},
              {"type": "Animator", "layers": [{"states": [{"name": "idle_U"}, {"name": "talk_U"}]}]}]}]})");
    NPC* npc = Get<NPC>("Talker");
    auto* animator = Get<engine::Animator>("Body");
    SpeechManager* speech = KickStarter::speechManager();
    speech->lipSyncOutput = LipSyncOutput::PortraitAndGameObject;
    speech->phonemes = {"A", "B", "C", "D"};
    // Lives on the stack while the character outlives it, so activeSpeech has to be cleared before
    // the test returns.
    Speech line(npc, "Hello");
    npc->activeSpeech = &line;
    const float now = engine::Time::time();
    std::vector<LipSyncShape> shapes(3);
    // Two shapes are already due and the third lies ten seconds ahead, which holds the mouth at
    // the second while the checks run.
    const float times[] = {now - 1.0f, now - 0.5f, now + 10.0f};
    for (int i = 0; i < 3; ++i) {
        shapes[static_cast<size_t>(i)].frame = i + 1;
        shapes[static_cast<size_t>(i)].timeIndex = times[i];
    }
    npc->StartLipSync(shapes);

    // Two calls work through the two shapes that are due, ending on frame 2. With four phonemes
    // the normalised position is 2 / 4 = 0.5.
    npc->ProcessLipSync();
    npc->ProcessLipSync();
    EXPECT_EQ(npc->GetLipSyncFrame(), 2);
    EXPECT_EQ(npc->GetLipSyncNormalised(), 0.5f);
    // The mouth blends towards the frame's key until the next frame is due.
    ShapeGroup& mouth = Get<Shapeable>("Talker")->shapeGroups[0];
    EXPECT_EQ(mouth.GetActiveKeyID(), 2);
    EXPECT_EQ(mouth.shapeKeys[2].targetValue, 100.0f);

    // The talk state is placed at the normalised lip-sync position, so the clip serves as a strip
    // of mouth pictures and 0.5 picks the one for frame 2.
    npc->GetAnimEngine()->PlayTalk();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash("talk_U"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(animator->speed, 1.0f);

    // Stopping releases the mouth as well: no key stays active and key 2 is sent back towards 0.
    npc->StopSpeaking();
    EXPECT_FALSE(npc->isLipSyncing);
    EXPECT_EQ(npc->GetLipSyncNormalised(), 0.0f);
    EXPECT_EQ(mouth.GetActiveKeyID(), -1);
    EXPECT_EQ(mouth.shapeKeys[2].targetValue, 0.0f);
    npc->activeSpeech = nullptr;
}

// A two-frame sheet as the portrait: still, lip-synced, animated while talking or not.
TEST_F(CharacterSpeech, ThePortraitSpriteFollowsTheIconAndTheSpeech) {
    Start(R"({"name": "Talker", "components": [{"type": "NPC"}]})");
    NPC* npc = Get<NPC>("Talker");
    // Two frames side by side, each 2x2. The sheet is a local that the icon refers to, so it is
    // declared ahead of everything that uses it.
    engine::Texture2D sheet(4, 2);
    sheet.name = "Sheet";
    CursorIconBase& icon = npc->portraitIcon;
    icon.ReplaceTexture(&sheet);
    icon.numFrames = icon.numCols = 2;
    Speech line(npc, "Hello");
    std::vector<LipSyncShape> shapes(1);
    shapes[0].frame = 1;

    struct Case {
        const char* name;
        bool animated, talking, lipSyncing;
        int frame;  // -1: the whole picture
    };
    const Case cases[] = {
        {"still", false, true, true, -1},
        {"lip sync frame", true, true, true, 1},
        {"silent: first frame", true, false, false, 0},
        {"talking: moving frame", true, true, false, 1},
    };
    for (const Case& c : cases) {
        icon.isAnimated = c.animated;
        icon.Reset();
        // Set after Reset so that it is not wiped. 1.2 falls in frame 1, which the talking case
        // shows; the silent case must give frame 0 in spite of it.
        icon.frameIndex = 1.2f;
        npc->activeSpeech = c.talking ? &line : nullptr;
        // Ends the lip sync of the previous case, which would otherwise carry over into this one.
        npc->StopSpeaking();
        if (c.lipSyncing) npc->StartLipSync(shapes);
        engine::Sprite* expected = c.frame < 0 ? icon.GetSprite() : icon.GetAnimatedSprite(c.frame);
        ASSERT_NE(expected, nullptr) << c.name;
        // Compares pointers, so the icon has to hand out the same sprite object whenever it is
        // asked for the same frame.
        EXPECT_EQ(npc->GetPortraitSprite(), expected) << c.name;
    }
    npc->activeSpeech = nullptr;
}

TEST_F(CharacterSpeech, ClearingTheExpressionRestartsEveryPortraitAnimation) {
    Start(R"({"name": "Face", "components": [{"type": "NPC", "useExpressions": true,
              "portraitIcon": {"isAnimated": true, "numFrames": 2, "numCols": 2},
              "expressions": [{"ID": 1, "label": "Happy",
                "portraitIcon": {"isAnimated": true, "numFrames": 2, "numCols": 2}}]}]})");
    NPC* npc = Get<NPC>("Face");
    // Runs with and without a current expression, because the expression's own portrait must
    // restart even when it was not the one showing.
    for (bool withExpression : {false, true}) {
        if (withExpression) npc->SetExpression(1);
        npc->portraitIcon.frameIndex = npc->expressions[0].portraitIcon.frameIndex = 1.5f;
        npc->ClearExpression();
        EXPECT_EQ(npc->portraitIcon.frameIndex, 0.0f) << withExpression;
        EXPECT_EQ(npc->expressions[0].portraitIcon.frameIndex, 0.0f) << withExpression;
        EXPECT_EQ(npc->CurrentExpression(), nullptr);
    }
}

// The voice and the steps play through Sound components, which keep their own volumes; the
// player's walk and run clips play from its sound child.
TEST_F(CharacterSpeech, SoundComponentsCarryTheVoiceStepsAndWalkSounds) {
    Start(R"({"name": "Hero", "id": 5, "components": [{"type": "AudioSource", "playOnAwake": false},
              {"type": "Player", "soundChild": {"object": 6, "component": "Sound"},
               "audioSource": {"object": 5, "component": "AudioSource"},
               "speechSound": {"object": 7, "component": "Sound"}},
              {"type": "FootstepSounds", "soundToPlayFrom": {"object": 6, "component": "Sound"}}],
              "children": [
                {"name": "Feet", "id": 6, "components": [{"type": "AudioSource", "playOnAwake": false},
                 {"type": "Sound", "relativeVolume": 0.6}]},
                {"name": "Voice", "id": 7, "components": [{"type": "AudioSource", "playOnAwake": false},
                 {"type": "Sound", "relativeVolume": 0.5}]}]})");
    // The scene text gives the player the audio source on Hero itself, but the one beside its
    // sound child replaces it.
    auto* hero = Get<Player>("Hero");
    EXPECT_EQ(hero->audioSource.get(), Get<engine::AudioSource>("Feet"))
        << "the sound child's source, over the one set by hand";
    EXPECT_FLOAT_EQ(Get<FootstepSounds>("Hero")->originalRelativeSound, 0.6f);

    Sound* voice = Get<Sound>("Voice");
    const float before = Get<engine::AudioSource>("Voice")->volume;
    // The requested 0.4 is multiplied by the Sound's relative volume of 0.5, giving a maximum of
    // 0.2.
    hero->SetSpeechVolume(0.4f);
    EXPECT_FLOAT_EQ(voice->maxVolume, 0.2f) << "the sound's own volume, scaled by its relative one";
    // No frame has been stepped, so the audio source still has its old volume; only the limit has
    // changed.
    EXPECT_EQ(Get<engine::AudioSource>("Voice")->volume, before) << "eased there by the sound";
}

TEST_F(CharacterSpeech, RunningWithoutARunClipPlaysTheWalkClipAsWalking) {
    Start(
        R"({"name": "Walker", "id": 5, "components": [{"type": "AudioSource", "playOnAwake": false},
              {"type": "NPC", "spriteChild": {"object": 2}, "walkSound": {"asset": "Audio/Step1"},
              "audioSource": {"object": 5, "component": "AudioSource"}}],
              "children": [{"name": "Body", "id": 2, "components": [{"type": "SpriteRenderer"}]}]})");
    ListenToSteps();
    NPC* npc = Get<NPC>("Walker");
    // Walker is running but has only a walk clip, so the walk clip stands in and the event reports
    // walking.
    npc->isRunning = true;
    npc->PlayStandardAudio();
    // The second call finds the clip already playing and must neither restart it nor raise another
    // event.
    npc->PlayStandardAudio();
    ASSERT_EQ(played, std::vector<std::string>{"Step1"});
    EXPECT_TRUE(walkingFlags[0]);
    EXPECT_TRUE(Get<engine::AudioSource>("Walker")->isPlaying());
    npc->StopStandardAudio();
    EXPECT_FALSE(Get<engine::AudioSource>("Walker")->isPlaying());
}

TEST_F(CharacterSpeech, FootstepsNeverRepeatTheClipBeforeThem) {
    Start(R"({"name": "Walker", "components": [{"type": "AudioSource", "playOnAwake": false},
              {"type": "NPC"}, {"type": "FootstepSounds", "doMovementCheck": false,
              "footstepSounds": [{"asset": "Audio/Step1"}, {"asset": "Audio/Step2"}]}]})");
    ListenToSteps();
    auto* steps = Get<FootstepSounds>("Walker");
    // With two clips, avoiding a repeat leaves one choice each time, so the order is fully
    // determined and can be compared exactly.
    for (int i = 0; i < 6; ++i) steps->PlayFootstep();
    EXPECT_EQ(played,
              (std::vector<std::string>{"Step2", "Step1", "Step2", "Step1", "Step2", "Step1"}));

    played.clear();
    // A third clip leaves a real choice at each step, so from here on the rules are checked over
    // many steps rather than against one fixed order.
    steps->footstepSounds.push_back(game.host().resources().Load<engine::AudioClip>("Audio/Step3"));
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) steps->PlayFootstep();
    for (size_t i = 0; i < played.size(); ++i) {
        ++counts[played[i]];
        if (i > 0) {
            EXPECT_NE(played[i], played[i - 1]) << i;
        }
    }
    // Three distinct names show that no clip is starved by the rule against repeats.
    EXPECT_EQ(counts.size(), 3u);
    // Automatic steps come at the walking separation while the character moves.
    played.clear();
    steps->footstepPlayMethod = FootstepPlayMethod::Automatically;
    // The state is set by hand and the character need not travel, since the scene text turns the
    // movement check off.
    Get<NPC>("Walker")->charState = CharState::Move;
    // Steps now come from the component's own update, not from PlayFootstep calls, and these
    // frames are enough for two of them.
    game.Step(61);
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(walkingFlags.back());
}

}  // namespace
}  // namespace QV
