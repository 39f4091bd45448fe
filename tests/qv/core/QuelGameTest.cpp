// The shared operations: text tokens, formulas, save-text escaping, unique names, easing and
// interpolation, and the clip, mixer and GUI helpers.

#include "qv/core/QuelGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "qv/core/KickStarter.h"
#include "qv/core/TokenReplacer.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/SoundType.h"
#include "tests/support/TestGame.h"

namespace {

using QV::QuelGame;
using QV::TokenReplacer;

// Answers tokens from tables; a missing entry is a missing target.
class TableSource : public QV::TokenSource {
public:
    std::map<int, std::string> lines, params, paramValues, paramLabels, globals, locals;
    // Keyed by component ID and then variable ID, as in [compvar:5:1].
    std::map<std::pair<int, int>, std::string> components;
    std::map<std::string, std::string> customTokens;  // "[token:ID]" -> text
    std::vector<std::string> eventKeys;

    std::optional<std::string> LineText(int id) override { return Find(lines, id); }
    std::optional<std::string> ParameterText(int id) override { return Find(params, id); }
    std::optional<std::string> ParameterValueText(int id) override { return Find(paramValues, id); }
    std::optional<std::string> ParameterLabel(int id) override { return Find(paramLabels, id); }
    std::optional<std::string> GlobalVariableText(int id) override { return Find(globals, id); }
    std::optional<std::string> LocalVariableText(int id) override { return Find(locals, id); }
    std::optional<std::string> ComponentVariableText(int c, int v) override {
        // The braces take no part in template deduction, so K comes from the table alone and {c,
        // v} is turned into its pair key.
        return Find(components, {c, v});
    }
    std::vector<std::string> TextEventTokenKeys() override { return eventKeys; }
    // Puts both parts into the result, so that a test can see which key and which value were
    // passed.
    std::string TextEventToken(const std::string& key, const std::string& value) override {
        return key + "=" + value;
    }
    std::string ConvertCustomTokens(const std::string& text) override {
        std::string out = text;
        for (const auto& [token, replacement] : customTokens) {
            // The search goes on behind the inserted text, so a replacement that contains its own
            // token cannot keep the loop running forever.
            for (size_t at = out.find(token); at != std::string::npos;
                 at = out.find(token, at + replacement.size())) {
                out.replace(at, token.size(), replacement);
            }
        }
        return out;
    }

private:
    // Keeps a missing entry apart from an empty one: an absent key gives nullopt, while a stored
    // "" is returned as a value.
    template <class K>
    static std::optional<std::string> Find(const std::map<K, std::string>& table, const K& key) {
        const auto it = table.find(key);
        return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

TEST(TokenReplacer, ReplacesEveryResolvableTokenAndLeavesTheRest) {
    TableSource source;
    source.lines = {{1, "Hi [var:3]"}, {2, ""}};
    source.params = {{1, "the key"}};
    source.paramValues = {{1, "7"}};
    source.paramLabels = {{1, "Item"}};
    source.globals = {
        {3, "Ann"}, {4, "Bob"}, {7, "[var:7]"}, {8, "typed [var:3] [token:1] [mood:x]"}};
    source.locals = {{2, "cellar"}};
    source.components = {{{5, 1}, "lit"}};
    source.customTokens = {{"[token:1]", "custom"}};
    // An empty key is listed next to "mood". It must not make the replacer take other bracketed
    // text, such as "[other:1]", for an event token.
    source.eventKeys = {"mood", ""};

    // Besides plain replacement, the cases fix the details: the token name ignores case
    // ("[Var:3]"), blanks around the ID are accepted ("[var: 4 ]"), and a token that is
    // unfinished, has no number or names an unknown target stays as written.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"No tokens at all.", "No tokens at all."},
        {"[var:3] and [var:4]", "Ann and Bob"},
        {"[var:3], [Var:3], [var:3]", "Ann, Ann, Ann"},
        {"[var:99] hides nothing: [var:3]", "[var:99] hides nothing: Ann"},
        {"[var:] [var:x] [var:3", "[var:] [var:x] [var:3"},
        {"[var: 4 ]", "Bob"},
        {"[localvar:2] [localvar:9]", "cellar [localvar:9]"},
        {"[compvar:5:1] [compvar:0:1] [compvar:5] [compvar:5:2]",
         "lit [compvar:0:1] [compvar:5] [compvar:5:2]"},
        {"[param:1] [paramval:1] [paramlabel:1] [param:2]", "the key 7 Item [param:2]"},
        {"[line:1]!", "Hi Ann!"},
        {"[line:2] [line:3]", "[line:2] [line:3]"},
        {"[mood:happy] [mood:] [other:1]", "mood=happy [mood:] [other:1]"},
        {"[token:1] [token:2]", "custom [token:2]"},
        {"[[var:3]]", "[Ann]"},
        // Values are spliced in as they are: a value naming its own token, or a player's
        // text holding tokens, never expands.
        {"[var:7]", "[var:7]"},
        {"<[var:8]>", "<typed [var:3] [token:1] [mood:x]>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TokenReplacer::Replace(c.text, source), c.expected) << c.text;
    }
}

// Each pass replaces the token with itself plus one "!": first "[line:5]!", then "[line:5]!!", and
// so on. The pass limit is what ends this, so the result carries exactly kMaxPasses exclamation
// marks.
TEST(TokenReplacer, StopsASelfNamingLineAfterTheLastPass) {
    TableSource source;
    source.lines = {{5, "[line:5]!"}};
    EXPECT_EQ(TokenReplacer::Replace("[line:5]", source),
              "[line:5]" + std::string(TokenReplacer::kMaxPasses, '!'));
}

TEST(QuelGameTokens, LeaveTextAloneOutsidePlayAndWhatTheShellsCannotAnswer) {
    // Has to run before the TestGame below is created, since it covers the case without a host.
    EXPECT_EQ(QuelGame::ConvertTokens("[var:3]"), "[var:3]");  // no host: not running
    qvtest::TestGame game;
    for (const char* text :
         {"", "plain", "[var:3] [line:1] [localvar:1] [compvar:1:1] [param:1]"}) {
        EXPECT_EQ(QuelGame::ConvertTokens(text), text);
        // With no parameter list to look in, "[param:1]" is left in the text.
        EXPECT_EQ(QuelGame::ConvertParameterTokens(text, nullptr, 0), text);
    }
}

// The space goes in only when it is asked for and both parts have text, so an empty part leaves no
// blank at either end.
TEST(QuelGameText, CombinesLanguageStrings) {
    EXPECT_EQ(QuelGame::CombineLanguageString("Use", "door", 0, true), "Use door");
    EXPECT_EQ(QuelGame::CombineLanguageString("Use", "door", 0, false), "Usedoor");
    EXPECT_EQ(QuelGame::CombineLanguageString("", "door", 0, true), "door");
    EXPECT_EQ(QuelGame::CombineLanguageString("Use", "", 0, true), "Use");
}

// Covers precedence, brackets and signs. "3--2" subtracts a negative number, and the remainder
// takes the sign of the left side, so "-7%3" is -1. Division by zero follows floating-point rules
// and gives infinity or NaN, not an error.
TEST(QuelGameFormula, EvaluatesArithmetic) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* formula;
        double expected;
    } cases[] = {
        {"1+2*3", 7},   {"10/4", 2.5}, {"7%3", 1},   {"-7%3", -1}, {"3--2", 5},
        {"(1+2)*3", 9}, {"1/0", inf},  {"0/0", nan}, {"abc", nan},
    };
    for (const auto& c : cases) {
        const double result = QuelGame::CalculateFormula(c.formula);
        // NaN is not equal even to itself, so EXPECT_EQ would fail on a correct result.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(result)) << c.formula << " gave " << result;
        } else {
            EXPECT_EQ(result, c.expected) << c.formula;
        }
    }
}

// These formulas cannot be evaluated at all, so each gives NaN together with one warning. The last
// one, with 100000 open brackets, checks that deep nesting is turned down like any other bad input
// instead of using up the stack.
TEST(QuelGameFormula, InvalidExpressionsGiveNaNAndAWarning) {
    qvtest::TestGame game;
    engine::LogCapture& log = game.log();
    // XPath has no power operator, and nothing may reach outside the expression.
    for (const std::string& formula : std::vector<std::string>{
             "2^3", "1+", "count(", "$x + 1", "document('x')", std::string(100000, '(') + "1"}) {
        // Emptied on each round, so that the count of one belongs to this formula alone.
        log.Clear();
        EXPECT_TRUE(std::isnan(QuelGame::CalculateFormula(formula))) << formula.substr(0, 10);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << formula.substr(0, 10);
    }
}

// Fractions are cut off towards zero without a warning: 2.5 gives 2 and -3.5 gives -3. Values
// outside the range of int stop at its nearest limit, so 4000000000 becomes 2147483647, and NaN
// becomes 0. Both of those cases warn.
TEST(QuelGameFormula, NarrowsResultsToIntegersSafely) {
    const struct {
        const char* formula;
        int expected;
        bool warns;
    } cases[] = {
        {"1+2*3", 7, false},
        {"10/4", 2, false},
        {"-7/2", -3, false},
        {"1/0", std::numeric_limits<int>::max(), true},
        {"-1/0", std::numeric_limits<int>::min(), true},
        {"0/0", 0, true},
        {"abc", 0, true},
        {"4000000000", std::numeric_limits<int>::max(), true},
    };
    qvtest::TestGame game;
    for (const auto& c : cases) {
        game.log().Clear();
        EXPECT_EQ(QuelGame::FormulaResultToInt(QuelGame::CalculateFormula(c.formula)), c.expected)
            << c.formula;
        // Counts the warnings of both calls together, so evaluation and narrowing must not each
        // report the same problem.
        EXPECT_EQ(game.log().Count(engine::LogType::Warning), c.warns ? 1 : 0) << c.formula;
    }
}

// "|" and ":" are swapped for marker words on saving and put back on loading. The table is checked
// in both directions.
TEST(QuelGameSaveText, EscapesAndRestoresSeparators) {
    const struct {
        const char* text;
        const char* saved;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a|b:c", "a*PIPE*b*COLON*c"},
        {"||::", "*PIPE**PIPE**COLON**COLON*"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuelGame::PrepareStringForSaving(c.text), c.saved);
        EXPECT_EQ(QuelGame::PrepareStringForLoading(c.saved), c.text);
    }
    // Stored files rely on the escaping leaving "*" alone, so these do not come back the same.
    EXPECT_EQ(QuelGame::PrepareStringForSaving(":PIPE:"), "*COLON*PIPE*COLON*");
    // Pipes are restored before colons. The middle "*PIPE*" is taken first, which uses up the
    // asterisks on both sides and leaves no complete "*COLON*" to replace.
    EXPECT_EQ(QuelGame::PrepareStringForLoading("*COLON*PIPE*COLON*"), "*COLON|COLON*");
    // The two markers share one asterisk, so once the pipe is restored "COLON*" is no longer a
    // marker.
    EXPECT_EQ(QuelGame::PrepareStringForLoading("*PIPE*COLON*"), "|COLON*");
}

TEST(QuelGameNames, UniqueNameCountsPastTakenNames) {
    qvtest::TestGame game;
    EXPECT_EQ(QuelGame::UniqueName("Box"), "Box");
    game.host().CreateGameObject("Box");
    // Numbering starts at 2, because the object without a number counts as the first.
    EXPECT_EQ(QuelGame::UniqueName("Box"), "Box2");
    game.host().CreateGameObject("Box2");
    game.host().CreateGameObject("Box3")->SetActive(false);  // inactive objects keep their names
    EXPECT_EQ(QuelGame::UniqueName("Box"), "Box4");
    // Fills the numbers up to 25 without a gap, so the search has to go on into two digits to
    // reach 26.
    for (int i = 4; i <= 25; ++i) game.host().CreateGameObject("Box" + std::to_string(i));
    EXPECT_EQ(QuelGame::UniqueName("Box"), "Box26");
}

// Easing turns progress t into a fraction of the way. Linear does not clamp, so 1.5 stays 1.5. A
// custom curve that is null or empty gives 1, the end of the move, and an unknown method returns t
// unchanged.
TEST(QuelGameEasing, FollowsEachMoveMethod) {
    const engine::AnimationCurve empty;
    // The keys run from time 2 to time 4 and not from 0 to 1, which shows that t is stretched over
    // the curve's own span. At t = 0.5 the curve is read at time 3, where its value is 2.
    const engine::AnimationCurve doubling(
        {engine::Keyframe(2, 0, 2, 2), engine::Keyframe(4, 4, 2, 2)});
    // The expected values at the halfway point and before are those of sine easing: Smooth at 0.25
    // is (1 - cos 45°) / 2 = 0.1464, EaseIn at 0.5 is 1 - cos 45° = 0.2929, and EaseOut at 0.5 is
    // sin 45° = 0.7071.
    const struct {
        QV::MoveMethod method;
        const engine::AnimationCurve* curve;
        float t;
        float expected;
    } cases[] = {
        {QV::MoveMethod::Linear, nullptr, 0.25f, 0.25f},
        {QV::MoveMethod::Linear, nullptr, 1.5f, 1.5f},
        {QV::MoveMethod::Smooth, nullptr, 0.5f, 0.5f},
        {QV::MoveMethod::Smooth, nullptr, 0.25f, 0.14644661f},
        {QV::MoveMethod::Curved, nullptr, 1.0f, 1.0f},
        {QV::MoveMethod::EaseIn, nullptr, 0.5f, 0.29289322f},
        {QV::MoveMethod::EaseOut, nullptr, 0.0f, 0.0f},
        {QV::MoveMethod::EaseOut, nullptr, 1.0f, 1.0f},
        {QV::MoveMethod::EaseOut, nullptr, 0.5f, 0.70710678f},
        {QV::MoveMethod::CustomCurve, nullptr, 0.3f, 1.0f},
        {QV::MoveMethod::CustomCurve, &empty, 0.3f, 1.0f},
        {QV::MoveMethod::CustomCurve, &doubling, 0.5f, 2.0f},
        {static_cast<QV::MoveMethod>(9), nullptr, 0.4f, 0.4f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(QuelGame::Interpolate(c.t, c.method, c.curve), c.expected, 1e-6f)
            << engine::EnumName(c.method) << " at " << c.t;
    }
}

TEST(QuelGameEasing, MeasuresProgressOnTheGameClock) {
    qvtest::TestGame game;
    game.Step(30);
    const float now = engine::Time::time();
    // The move started half a second ago and lasts two seconds, so a quarter of it is done.
    EXPECT_NEAR(QuelGame::Interpolate(now - 0.5f, 2.0f, QV::MoveMethod::Linear), 0.25f, 1e-5f);
    // A move of no length is over at once, whatever its start.
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(QuelGame::Interpolate(now, duration, QV::MoveMethod::Smooth), 1.0f);
        // Even a start five seconds ahead counts as finished, so the duration is tested before any
        // division by it.
        EXPECT_EQ(QuelGame::Interpolate(now + 5, duration, QV::MoveMethod::Linear), 1.0f);
    }
}

// From 350 to 10 degrees the short way is 20 degrees through 0. Half of it gives 0, a factor of
// 1.5 goes 10 degrees past the end to 20, and -0.5 goes 10 degrees back before the start to 340.
TEST(QuelGameLerp, ExtrapolatesRotationsThroughEulerAngles) {
    const engine::Quaternion from = engine::QuaternionFromEuler({0, 350, 0});
    const engine::Quaternion to = engine::QuaternionFromEuler({0, 10, 0});
    EXPECT_NEAR(engine::EulerFromQuaternion(QuelGame::Lerp(from, to, 0.5f)).y, 0.0f, 1e-3f);
    EXPECT_NEAR(engine::EulerFromQuaternion(QuelGame::Lerp(from, to, 1.5f)).y, 20.0f, 1e-3f);
    EXPECT_NEAR(engine::EulerFromQuaternion(QuelGame::Lerp(from, to, -0.5f)).y, 340.0f, 1e-3f);
    // Plain numbers run past the end in the same way: 2 + 1.5 * (4 - 2) = 5.
    EXPECT_EQ(QuelGame::Lerp(2.0f, 4.0f, 1.5f), 5.0f);
}

// Counter-clockwise is positive, so turning from +X to +Y gives 90. A vector of no length has no
// direction, and the result is then 0 instead of NaN.
TEST(QuelGameVectors, SignedAngle) {
    EXPECT_NEAR(QuelGame::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(QuelGame::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
    EXPECT_EQ(QuelGame::SignedAngle({0, 0}, {0, 1}), 0.0f);
}

TEST(QuelGameProjection, ShiftsTheVanishingPoint) {
    qvtest::TestGame game;
    engine::GameObject* object = game.host().CreateGameObject("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    // With no shift the rebuilt matrix must match the camera's own projection, which shows that
    // the function derives the frustum correctly before it moves it.
    const glm::mat4 centred = QuelGame::SetVanishingPoint(camera, {0, 0});
    const glm::mat4 original = camera->projectionMatrix();
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(centred[c][r], original[c][r], 1e-4f) << c << "," << r;
    }
    const glm::mat4 shifted = QuelGame::SetVanishingPoint(camera, {0.1f, 0});
    // glm indexes columns first, so this is column 2, row 0: the term that moves x in proportion
    // to depth. It is zero for a centred view.
    EXPECT_GT(shifted[2][0], 0.0f);
    // Left and right are both 1, so the frustum has no width and the usual formula would divide by
    // zero. The identity matrix comes back instead.
    EXPECT_EQ(QuelGame::PerspectiveOffCenter(1, 1, 0, 1, 0.3f, 10), glm::mat4(1.0f));
}

TEST(QuelGameClips, PlaysAndCleansLegacyClips) {
    qvtest::TestGame game;
    auto* animation = game.host().CreateGameObject("Body")->AddComponent<engine::Animation>();
    // Animation states are looked up by clip name, so the clips need different names.
    engine::AnimationClip walk, wave;
    walk.name = "Walk";
    wave.name = "Wave";

    EXPECT_EQ(QuelGame::GetAnimLayerInt(QV::AnimLayer::Neck), 4);
    EXPECT_EQ(QuelGame::GetAnimLayerInt(QV::AnimLayer::Head), 6);
    EXPECT_EQ(QuelGame::GetAnimLayerInt(QV::AnimLayer::Mouth), 8);

    // The last argument asks for reverse playback, which shows as a speed of -1 below.
    QuelGame::PlayAnimClip(animation, 0, &walk, engine::AnimationBlendMode::Blend,
                           engine::WrapMode::Loop, 0.0f, nullptr, true);
    ASSERT_NE(animation->GetState("Walk"), nullptr);
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    EXPECT_EQ(animation->GetState("Walk")->speed, -1.0f);

    // Shows a single pose instead of playing the clip: the time is set to 1.0, the end of the
    // clip, and a speed of 0 holds it there.
    QuelGame::PlayAnimClipFrame(animation, 0, &wave, engine::AnimationBlendMode::Additive,
                                engine::WrapMode::ClampForever, 1.0f);
    const engine::AnimationState* waveState = animation->GetState("Wave");
    ASSERT_NE(waveState, nullptr);
    EXPECT_EQ(waveState->normalizedTime(), 1.0f);
    EXPECT_EQ(waveState->speed, 0.0f);
    EXPECT_EQ(waveState->blendMode, engine::AnimationBlendMode::Additive);
    // Playing Wave stopped Walk on the same layer, and the clean-up removed it.
    EXPECT_EQ(animation->GetState("Walk"), nullptr);
    EXPECT_EQ(animation->GetClipCount(), 1);
}

// A volume from 0 to 1 is stored as decibels, 20 * log10(volume), so 1 gives 0 and 0.5 gives about
// -6.02. Zero and below have no logarithm and are set to the floor of -80.
TEST(QuelGameAudio, SetsMixerVolumesInDecibels) {
    qvtest::TestGame game;
    auto settings = std::make_unique<QV::SettingsManager>();
    settings->volumeControl = QV::VolumeControl::AudioMixerGroups;
    QV::KickStarter::settingsManager(settings.get());
    engine::AudioMixer mixer;
    // Starts at 5, a value that none of the cases produce, so a call that does nothing would be
    // noticed.
    mixer.exposedParameters = {{"sfxVolume", 5.0f}};
    engine::AudioMixerGroup group;
    group.audioMixer = &mixer;

    const struct {
        float volume;
        float decibels;
    } cases[] = {{0.0f, -80.0f}, {-1.0f, -80.0f}, {1.0f, 0.0f}, {0.5f, -6.0206f}};
    for (const auto& c : cases) {
        QuelGame::SetMixerVolume(&group, "sfxVolume", c.volume);
        float value = 0;
        ASSERT_TRUE(mixer.GetFloat("sfxVolume", value));
        EXPECT_NEAR(value, c.decibels, 1e-3f) << c.volume;
    }
    // NaN counts as silence and also ends at -80, so it never reaches the mixer as a value.
    QuelGame::SetMixerVolume(&group, "sfxVolume", std::numeric_limits<float>::quiet_NaN());
    float value = 0;
    mixer.GetFloat("sfxVolume", value);
    EXPECT_EQ(value, -80.0f);

    // Through audio sources, mixer parameters are left alone.
    settings->volumeControl = QV::VolumeControl::AudioSources;
    // Full volume would give 0 dB, so the -80 left from before shows that nothing was written.
    QuelGame::SetMixerVolume(&group, "sfxVolume", 1.0f);
    mixer.GetFloat("sfxVolume", value);
    EXPECT_EQ(value, -80.0f);
    // The settings belong to this test and are destroyed at its end, so the locator must let go of
    // them first.
    QV::KickStarter::settingsManager(nullptr);
}

TEST(QuelGameAudio, WarnsWhenASoundKindHasNoMixerGroup) {
    qvtest::TestGame game;
    auto settings = std::make_unique<QV::SettingsManager>();
    QV::KickStarter::settingsManager(settings.get());
    auto* source = game.host().CreateGameObject("Radio")->AddComponent<engine::AudioSource>();

    QuelGame::AssignMixerGroup(source, QV::SoundType::Music);  // volumes through the sources
    settings->volumeControl = QV::VolumeControl::AudioMixerGroups;
    // In mixer mode, sounds of kind Other need no group and cause no warning. The two silent calls
    // come first, so that the count of zero below covers both.
    QuelGame::AssignMixerGroup(source, QV::SoundType::Other);
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
    // Music does need a group, and these settings have none. The warning names the game object
    // that holds the source.
    QuelGame::AssignMixerGroup(source, QV::SoundType::Music);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning, "Cannot assign Radio a music mixer group"));
    QV::KickStarter::settingsManager(nullptr);
}

// Fixes the screen at 1920 x 1080, on which the expected pixel numbers rest, and starts a new GUI
// frame so that the recorded commands are those of the test itself.
class QuelGameGUI : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::width(1920);
        engine::Screen::height(1080);
        engine::GUI::BeginFrame();
    }
    // Screen size and GUI state are static, so both are reset for the tests that follow.
    void TearDown() override {
        engine::Screen::ClearOverrides();
        engine::GUI::BeginFrame();
    }
};

TEST_F(QuelGameGUI, BoxesScaleWithTheScreenWidth) {
    // Both sides are a tenth of the screen width, 192 pixels, even though the height is only 1080.
    // The box is centred on the point, so half of that, 96, is taken off 960 and 540.
    const engine::Rect box = QuelGame::GUIBox(engine::Vector2(0.5f, 0.5f), 0.1f);
    EXPECT_EQ(box, engine::Rect(960 - 96, 540 - 96, 192, 192));
    // From a pixel position with Y up: the top of the screen is GUI Y 0.
    const engine::Rect top = QuelGame::GUIBox(engine::Vector3(960, 1080, 0), 0.1f);
    // A pixel height of 1080 is the top edge, GUI Y 0, and the box reaches half its size above it.
    EXPECT_EQ(top.y, -96.0f);
}

TEST_F(QuelGameGUI, DrawsOutlineAndShadowBehindTheText) {
    engine::GUIStyle style;
    style.normal.textColor = engine::Color::white();
    // Half transparent, to show that the effect copies take over this alpha.
    engine::GUI::color({1, 1, 1, 0.5f});
    QuelGame::DrawTextEffect({10, 10, 100, 20}, "a <color=red>b</color>", style,
                             engine::Color::black(), engine::Color::white(), 2.0f,
                             QV::TextEffects::OutlineAndShadow);
    const auto& commands = engine::GUI::commands();
    // The outline is drawn as 8 copies with the text on top, then the shadow as 2 copies with the
    // text on top again. That puts the text itself at indexes 8 and 11.
    ASSERT_EQ(commands.size(), 8u + 1u + 2u + 1u);
    for (size_t i : {0u, 7u, 9u, 10u}) {
        // Colour tags inside the text are rewritten to the effect colour in the copies. Otherwise
        // the red "b" would also appear in the outline and the shadow.
        EXPECT_EQ(commands[i].text, "a <color=black>b</color>") << i;
        // Black from the outline colour, with the alpha of 0.5 from GUI::color.
        EXPECT_EQ(commands[i].style.normal.textColor, engine::Color(0, 0, 0, 0.5f)) << i;
    }
    for (size_t i : {8u, 11u}) {
        EXPECT_EQ(commands[i].text, "a <color=red>b</color>");
        EXPECT_EQ(commands[i].style.normal.textColor, engine::Color::white());
        EXPECT_EQ(commands[i].rect, engine::Rect(10, 10, 100, 20));
    }
    // The shadow copies are shifted by the effect size of 2, first to the right only and then to
    // the right and down.
    EXPECT_EQ(commands[9].rect, engine::Rect(12, 10, 100, 20));
    EXPECT_EQ(commands[10].rect, engine::Rect(12, 12, 100, 20));
    // The caller's GUI colour must be unchanged after the drawing.
    EXPECT_EQ(engine::GUI::color(), engine::Color(1, 1, 1, 0.5f));

    engine::GUI::ClearCommands();
    QuelGame::DrawTextEffect({0, 0, 1, 1}, "x", style, engine::Color::black(),
                             engine::Color::white(), 0.0f, QV::TextEffects::None);
    // With no effect chosen nothing is drawn, not even the plain text.
    EXPECT_TRUE(engine::GUI::commands().empty());
}

TEST_F(QuelGameGUI, DrawsTheBackgroundOnceAndLeavesTheCallersStyle) {
    engine::Texture2D texture;
    engine::GUIStyle style;
    style.normal.background = &texture;
    QuelGame::DrawTextShadow({0, 0, 50, 10}, "hi", style, engine::Color::black(),
                             engine::Color::white(), 1.0f);
    const auto& commands = engine::GUI::commands();
    // One command for the background, two for the shadow and one for the text. The background
    // comes first and with empty text. If the later commands kept it, each would paint over the
    // copies drawn before.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].text, "");
    EXPECT_TRUE(commands[0].style.normal.background);
    for (size_t i = 1; i < commands.size(); ++i)
        EXPECT_FALSE(commands[i].style.normal.background) << i;
    // The background is removed only for the drawing, so the style passed in still has it
    // afterwards.
    EXPECT_TRUE(style.normal.background);
}

}  // namespace
