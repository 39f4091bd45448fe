// The options record: made from the settings' defaults, its language indices corrected (and
// stored so), the voice language by its rule, and setters that raise their events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/SpeechManager.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV {
namespace {

// Index 1 can be used, index 2 is disabled and falls back to 1, and from index 3 on there is no
// language.
const char* const kThreeLanguages = R"(, "Languages": [{"name": "Original"}, {"name": "French"},
    {"name": "German", "isDisabled": true, "fallbackLanguageIndex": 1}])";

class OptionsRecord : public speechtest::SpeechFixture {};

TEST_F(OptionsRecord, TheRecordComesFromTheSettingsDefaults) {
    // Before Start the getters still answer, with the original language, full speech volume and no
    // subtitles. The settings below differ from all three, so the later checks cannot pass on
    // these values.
    EXPECT_EQ(Options::GetLanguage(), 0);
    EXPECT_EQ(Options::GetSpeechVolume(), 1.0f);
    EXPECT_FALSE(Options::AreSubtitlesOn());
    Start(kThreeLanguages, R"(, "defaultLanguage": 1, "defaultShowSubtitles": true,
        "defaultSpeechVolume": 0.5, "defaultMusicVolume": 0.25)");
    ASSERT_TRUE(Options::optionsData.has_value());
    EXPECT_EQ(Options::GetLanguage(), 1);
    EXPECT_EQ(Options::GetLanguageName(), "French");
    EXPECT_TRUE(Options::AreSubtitlesOn());
    EXPECT_EQ(Options::GetSpeechVolume(), 0.5f);
    EXPECT_EQ(Options::GetMusicVolume(), 0.25f);
    // The settings text gives no sound effects volume, so this is the value used when none is set.
    EXPECT_EQ(Options::GetSFXVolume(), 0.9f);
    EXPECT_EQ(Options::optionsData->label, "Profile 1");
}

TEST_F(OptionsRecord, LanguageIndicesThatCannotBeUsedAreCorrected) {
    Start(kThreeLanguages, R"(, "defaultLanguage": 7)");
    EXPECT_EQ(Options::GetLanguage(), 0);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning,
                            "Language set to an invalid index - reverting to original language."));
    // The corrected record is what the store holds.
    EXPECT_EQ(Options::LoadPrefsFromID(0, false, false)->language, 0);
    // Writing the field directly goes round SetLanguage. After the save and load, the disabled
    // index 2 has become its fallback 1.
    Options::optionsData->language = 2;
    Options::SavePrefs();
    Options::LoadPrefs();
    EXPECT_EQ(Options::GetLanguage(), 1);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning, "Language #2 is disabled. Switching to #1"));
}

TEST_F(OptionsRecord, TheVoiceLanguageFollowsItsRule) {
    Start(kThreeLanguages, R"(, "defaultLanguage": 1, "defaultVoiceLanguage": 0)");
    SpeechManager* speech = KickStarter::speechManager();
    struct Row {
        bool separate;
        bool translate;
        int expected;
    };
    // Text language 1 and voice language 0 differ, so the result tells which was used. With
    // translation on, the voice follows the text (1) unless the two are separate (0). With
    // translation off and no separation it is 0.
    for (const Row& row : {Row{false, true, 1}, Row{true, true, 0}, Row{false, false, 0}}) {
        speech->separateVoiceAndTextLanguages = row.separate;
        speech->translateAudio = row.translate;
        EXPECT_EQ(Options::GetVoiceLanguage(), row.expected) << row.separate << row.translate;
    }
    speech->separateVoiceAndTextLanguages = true;
    speech->translateAudio = true;
    // German is disabled, so the voice language also ends at the fallback 1.
    Options::SetVoiceLanguage(2);
    EXPECT_EQ(Options::GetVoiceLanguage(), 1);
    EXPECT_EQ(Options::GetVoiceLanguageName(), "French");
    EXPECT_EQ(Options::GetLanguage(), 1);
}

TEST_F(OptionsRecord, SettersRaiseTheirEvents) {
    Start(kThreeLanguages);
    std::vector<std::string> raised;
    // The handlers write to raised by reference. The connections are declared after it and so are
    // destroyed before it, which ends the subscriptions while the vector still exists.
    engine::ScopedConnection a = EventManager::OnChangeLanguage.Subscribe(
        [&](int language) { raised.push_back("language " + std::to_string(language)); });
    engine::ScopedConnection b = EventManager::OnChangeSubtitles.Subscribe(
        [&](bool on) { raised.push_back(on ? "subtitles on" : "subtitles off"); });
    engine::ScopedConnection c =
        EventManager::OnChangeVolume.Subscribe([&](SoundType type, float v) {
            // std::to_string prints six decimals, so the first four characters turn 0.500000 into
            // "0.50".
            raised.push_back("volume " + std::to_string(static_cast<int>(type)) + " " +
                             std::to_string(v).substr(0, 4));
        });
    // The event carries the corrected index: 2 is asked for and "language 1" is raised.
    Options::SetLanguage(2);
    Options::SetSubtitles(true);
    Options::SetMusicVolume(0.5f);
    // A negative volume is ignored. It raises no event, and the music volume stays at 0.5.
    Options::SetMusicVolume(-1.0f);
    Options::SetSpeechVolume(0.25f);
    EXPECT_EQ(raised, (std::vector<std::string>{"language 1", "subtitles on", "volume 1 0.50",
                                                "volume 3 0.25"}));
    EXPECT_EQ(Options::GetMusicVolume(), 0.5f);

    // Without a record a setter has nothing to change, so it logs the problem and returns.
    Options::optionsData.reset();
    Options::SetSubtitles(false);
    EXPECT_TRUE(game.log().Contains("Could not find Options data!"));
}

}  // namespace
}  // namespace QV
