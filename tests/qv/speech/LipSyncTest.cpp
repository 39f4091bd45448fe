// Lip sync: shapes guessed from text, the three phoneme-file readers with lines that do not
// fit, the timeline's order and its bad settings, the jaw turned by loudness and the mouth
// texture set late in the frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "qv/save/Options.h"
#include "qv/speech/AutoLipSync.h"
#include "qv/speech/LipSyncReaders.h"
#include "qv/speech/LipSyncTexture.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

// The position in this list is the frame number. A slash separates phonemes that share one frame,
// and the empty entry 0 is the mouth at rest.
const std::vector<std::string> kPhonemes = {"", "AH/AA", "B/M/P", "EE"};

// A shape as "frame@seconds", for readable comparisons.
std::vector<std::string> Text(const std::vector<LipSyncShape>& shapes) {
    // The %g format keeps six significant digits, so one fifteenth of a second appears as
    // 0.0666667 in the expected texts.
    std::vector<std::string> out;
    for (const LipSyncShape& s : shapes) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%d@%g", s.frame, s.timeIndex);
        out.emplace_back(buffer);
    }
    return out;
}

using Reader = void (*)(std::vector<LipSyncShape>&, std::string_view,
                        const std::vector<std::string>&, float);

// The readers share one signature, so a plain function pointer lets a single test body run all
// three formats.
struct ReaderCase {
    const char* name;
    Reader reader;
    const char* file;
    std::vector<std::string> shapes;
};

// GoogleTest finds this by argument lookup; without it, a failing case would be printed as raw
// bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class PhonemeFiles : public testing::TestWithParam<ReaderCase> {};

// The shapes are compared in the order of the file. Readers do not sort: in the first case the
// shape at 0 seconds comes after the one at 1 second.
TEST_P(PhonemeFiles, ReadTheLinesThatFitAndSkipTheRest) {
    std::vector<LipSyncShape> shapes;
    GetParam().reader(shapes, GetParam().file, kPhonemes, 1.0f);
    EXPECT_EQ(Text(shapes), GetParam().shapes);
}

// In Pamela, 12:AHx loses its x and lands on frame 1 at 12/24 = 0.5 s, a rate of 0 being ignored;
// at 30 a second, 15 gives the same time. Formats differ on a time that is no number: Pamela and
// SAPI count it as 0, as with zz and x, while Papagayo drops the line. A phoneme in no group, such
// as ZZ, gives the rest frame 0. Case does not matter, so m and p both find frame 2.
INSTANTIATE_TEST_SUITE_P(
    Formats, PhonemeFiles,
    testing::Values(
        // The last character of a Pamela phoneme goes; 24 frames a second unless the file
        // names a usable rate before its speech.
        ReaderCase{"Pamela",
                   &LipSyncReaders::ReadPamelaFile,
                   "framespersecond:0\r\n[Speech]\r\n12:AHx\nno colon\r3:x\n24:EEy\nzz:Bq\n48:ZZq",
                   {"1@0.5", "3@1", "2@0", "0@2"}},
        ReaderCase{"PamelaRate",
                   &LipSyncReaders::ReadPamelaFile,
                   "framespersecond: 30\n[Speech]\n15:mx",
                   {"2@0.5"}},
        ReaderCase{"PamelaBeforeItsSpeech", &LipSyncReaders::ReadPamelaFile, "12:AHx\n", {}},
        // SAPI times count sixtieths of a second; only "phn " lines with a phoneme count.
        ReaderCase{
            "Sapi",
            &LipSyncReaders::ReadSapiFile,
            "wrd 0 0 0 hello\nphn 30 0 0 AH\nphn 60 0 0 ZZ\nphn 90\nphn 120 0 0 \nphn x 0 0 EE",
            {"1@0.5", "0@1", "3@0"}},
        ReaderCase{"Papagayo",
                   &LipSyncReaders::ReadPapagayoFile,
                   "MohoSwitch1\n\n0 rest\n12 AH\nx AH\n24 AH more\nnan AH\n36 p",
                   {"0@0", "1@0.5", "2@1.5"}}),
    [](const testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

TEST(LipSyncText, LettersBecomeShapesFifteenASecondOrSpreadOverTheVoice) {
    std::vector<LipSyncShape> shapes;
    // With the tags gone, "Bah!" is left. B is letter 0, "ah" matches as one shape at letter 1,
    // and the mark is letter 3, at 3/15 = 0.2 s.
    LipSyncReaders::FromSpeechText(shapes, "Bah<i>!</i>[wait:1]", kPhonemes, 1.0f, 0.0f);
    EXPECT_EQ(Text(shapes), (std::vector<std::string>{"2@0", "1@0.0666667", "0@0.2"}));
    shapes.clear();
    // A voice of 2 s over four letters gives 0.5 s a letter, so the same shapes fall at 0, 0.5 and
    // 1.5.
    LipSyncReaders::FromSpeechText(shapes, "Bah!", kPhonemes, 1.0f, 2.0f);
    EXPECT_EQ(Text(shapes), (std::vector<std::string>{"2@0", "1@0.5", "0@1.5"}));
    shapes.clear();
    // At speed 2 a letter takes half the time, 1/30 s.
    LipSyncReaders::FromSpeechText(shapes, "xy", {}, 2.0f, 0.0f);  // no groups: rest shapes
    EXPECT_EQ(Text(shapes), (std::vector<std::string>{"0@0", "0@0.0333333"}));
    // Brackets that do not form a pair, opening before closing, are ordinary text and stay.
    EXPECT_EQ(LipSyncReaders::RemoveTags("a>b<c"), "a>b<c");
}

class LipSync : public SpeechFixture {
protected:
    // Passes line ID 3, a usable one, since without an ID the file is not read. The asset is a
    // fixture member, so it can be refilled for each call.
    std::vector<LipSyncShape> Generate(LipSyncMode mode, const std::string& file,
                                       const std::string& text = "") {
        asset.text = file;
        return dialog->GenerateLipSyncShapes(mode, 3, bob, "", text, &asset, nullptr);
    }
    engine::TextAsset asset;
};

TEST_F(LipSync, TheTimelineStartsAtRestAndRunsInTimeOrder) {
    Start(R"(, "lipSyncMode": "ReadPamelaFile", "phonemes": ["", "AH/AA", "B/M/P", "EE"])");
    // Moves the clock away from 0, so that times counted from the start of the speech cannot pass
    // for times on the game clock.
    Frames(8);
    const float now = engine::Time::time();
    // The file is out of order on purpose: 48 is 2 s and 12 is 0.5 s. The two times that are not
    // finite are dropped, as they have no place in a sorted timeline, which leaves the opening
    // rest shape and two others.
    const auto shapes =
        Generate(LipSyncMode::ReadPamelaFile, "[Speech]\n48:EEx\n12:AHx\nInfinity:AHx\nNaN:Mx");
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].frame, 0);
    EXPECT_FLOAT_EQ(shapes[0].timeIndex, now);
    EXPECT_EQ(shapes[1].frame, 1);
    EXPECT_FLOAT_EQ(shapes[1].timeIndex, now + 0.5f);
    EXPECT_EQ(shapes[2].frame, 3);

    // This mode takes nothing from a phoneme file, so only the rest shape remains.
    EXPECT_EQ(Generate(LipSyncMode::AudioLipSync2D, "[Speech]\n12:AHx").size(), 1u);
    EXPECT_EQ(
        dialog->GenerateLipSyncShapes(LipSyncMode::ReadPamelaFile, -1, bob, "", "", &asset, nullptr)
            .size(),
        1u);  // no line ID: no file
}

TEST_F(LipSync, ASpeedOfNothingWarnsAndCountsAsOne) {
    Start(R"(, "lipSyncSpeed": 0, "phonemes": ["", "AH"])");
    // The three shapes are the opening rest, "ah" at letter 0 and the unmatched x at letter 2. At
    // speed 1 the x falls 2/15 s after the start.
    const auto shapes = Generate(LipSyncMode::FromSpeechText, "", "ahx");
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "The lip-sync speed must be above 0 - 1 is used instead."));
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_FLOAT_EQ(shapes[2].timeIndex - shapes[0].timeIndex, 2.0f / 15.0f);
}

TEST_F(LipSync, TheJawOpensWithTheLoudnessOfTheVoice) {
    game.Write("Resources/Audio/Loud.wav", qvtest::LevelWav(2.0f, 0.5f));
    Start("", "", R"({"name": "Head", "id": 30, "components": [
        {"type": "AudioSource", "playOnAwake": false, "clip": {"asset": "Audio/Loud"}},
        {"type": "AutoLipSync"}]})");
    Options::SetSpeechVolume(0.5f);
    AutoLipSync* jaw = engine::FindFirst<AutoLipSync>();
    ASSERT_NE(jaw, nullptr);
    jaw->jawBone = game.host().CreateGameObject("Jaw")->transform();
    engine::AudioSource* source = jaw->GetComponent<engine::AudioSource>();
    source->volume = 0.5f;  // halved by the player's speech volume: heard at 0.25, read as 0.5
    source->Play();
    Frames(1);
    // Loudness 0.5 → 0.3 after scaling; the output moves 10/16 of the way there.
    EXPECT_FLOAT_EQ(jaw->volume, 0.3f);
    // The step is ten times the frame time of 1/16 s, so from 0 the output reaches 0.3 × 0.625 =
    // 0.1875. The jaw's rotation then loses that amount from its w of 1.
    EXPECT_FLOAT_EQ(jaw->output, 0.1875f);
    EXPECT_FLOAT_EQ(jaw->jawRotation.w, 1.0f - 0.1875f);
    // Silence closes the jaw at once. Eased like the opening, the output would still be about 0.07
    // after this frame.
    source->Stop();
    Frames(1);
    EXPECT_EQ(jaw->output, 0.0f);
}

TEST_F(LipSync, AMouthTextureSetLateWaitsForTheLatePass) {
    Start(R"(, "phonemes": ["", "AH", "M"])");
    engine::GameObject* face = game.host().CreateGameObject("Face");
    auto* renderer = face->AddComponent<engine::SkinnedMeshRenderer>();
    engine::Material material;
    renderer->sharedMaterials.emplace_back(&material);
    auto* mouth = face->AddComponent<LipSyncTexture>();
    // Adding the component already makes one texture slot for each phoneme group, so slot 1 can be
    // filled directly.
    ASSERT_EQ(mouth->textures.size(), 3u);
    engine::Texture2D open(4, 4);
    mouth->textures[1] = &open;
    mouth->skinnedMeshRenderer = renderer;

    mouth->SetFrame(1, false);
    EXPECT_EQ(material.GetTexture("_MainTex"), &open);
    // Emptied so that the next check can tell a fresh write from the texture left by the first
    // one.
    material.SetTexture("_MainTex", nullptr);

    mouth->affectInLateUpdate = true;
    // With the late pass on, SetFrame only remembers the index, and the material changes when the
    // frame runs.
    mouth->SetFrame(1, false);
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(mouth->thisFrameIndex, 1);
    Frames(1);
    EXPECT_EQ(material.GetTexture("_MainTex"), &open);

    // The renderer has one material, so index 4 does not exist. The late pass warns and names the
    // renderer's object.
    mouth->materialIndex = 4;
    Frames(1);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot find material index 4 on skinned mesh renderer Face"));
}

}  // namespace
}  // namespace QV::speechtest
