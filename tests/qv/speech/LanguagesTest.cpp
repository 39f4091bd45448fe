// Translated text: the lookup with its fallback and text types, enabled languages, play-once
// lines through the save text, generated voice paths, and voice clips from bundles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv/save/MainData.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SpeechManager.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

using engine::LogType;

// Original, French (falls back to German), German, and Klingon (disabled, falls back to
// French). Hotspot names (type 1) are not translated.
const char* const kLanguages = R"(, "Languages": [{"name": "Original"},
      {"name": "French", "fallbackLanguageIndex": 2, "audioAssetBundle": "FrenchVoices"},
      {"name": "German"}, {"name": "Klingon", "isDisabled": true, "fallbackLanguageIndex": 1}],
    "translatableTextTypes": -3,
    "lines": [
      {"lineID": 1, "text": "Hello", "translationText": ["", "Hallo"]},
      {"lineID": 2, "text": "Door", "textType": "Hotspot", "translationText": ["Porte", "Tür"]},
      {"lineID": 3, "text": "Bye", "translationText": [""]},
      {"lineID": 4, "text": "Cat", "translationText": ["Chat", "Katze"]},
      {"lineID": 5, "text": "Voiced", "owner": "Bob", "customAudioClip": {"asset": "Audio/Tick"},
       "customTranslationAudioClips": [{"asset": "Audio/Voice"}, null]},
      {"lineID": 12, "text": "a", "onlyPlaySpeechOnce": true},
      {"lineID": 40, "text": "b", "onlyPlaySpeechOnce": true},
      {"lineID": 41, "text": "c", "onlyPlaySpeechOnce": true},
      {"lineID": 42, "text": "d", "textType": "Hotspot", "onlyPlaySpeechOnce": true}])";

// Tests that call this Start hide the fixture's own and get the four-language table. The mask -3
// has every bit set except the one worth 2, which is the bit of text type 1, so Hotspot lines
// count as untranslatable throughout.
class Languages : public SpeechFixture {
protected:
    // The extra text is pasted straight after kLanguages inside the same JSON object, so it must
    // be empty or begin with a comma.
    void Start(const std::string& extra = "", const std::string& settings = "") {
        SpeechFixture::Start(kLanguages + extra, settings);
        languages = KickStarter::runtimeLanguages();
        ASSERT_NE(languages, nullptr);
    }
    RuntimeLanguages* languages = nullptr;
};

// One call and its outcome. An empty message is a claim too: the call must leave the log with no
// entries at all. asHotspot picks the overload that is told the text type.
struct Lookup {
    const char* text;
    int lineID;
    int language;
    const char* expected;
    const char* message = "";  // a log line it gives, or ""
    bool asHotspot = false;
};

// Language 0 hands back the text it was given, even for line ID 99, which has no line. Door shows
// what the text type changes: told that it is a Hotspot, the lookup returns the original quietly;
// not told, it returns the same text but logs that a translation is missing.
TEST_F(Languages, LookupFallsBackOneLevelAndKeepsUntranslatedTypes) {
    Start();
    const Lookup table[] = {
        {"Hello", 1, 0, "Hello"},
        {"Hello", 99, 0, "Hello"},
        {"Cat", 4, 1, "Chat"},
        {"Cat", 4, 2, "Katze"},
        {"Hello", 1, 1, "Hallo"},  // French is empty: German stands in
        {"Bye", 3, 1, ""},         // German has no entry at all: empty, one level only
        {"Cat", 4, 3, "", "A translation is being requested that does not exist!"},
        {"Door", 2, 1, "Door", "", true},
        {"Door", 2, 1, "Door", "Cannot find translation for 'Door' (line ID = 2)"},
        {"Odd", 50, 1, "Odd",
         "Cannot find translation for 'Odd' because it's Line ID (50) was not found in the Speech "
         "Manager."},
        {"Loose", -1, 1, "Loose",
         "Cannot find translation for 'Loose' because the text has not been added to the Speech "
         "Manager."},
        {"", 1, 1, ""},
    };
    for (const Lookup& row : table) {
        SCOPED_TRACE(std::string(row.text) + " in language " + std::to_string(row.language));
        // Without this, the messages of earlier rows would break the check for an empty log and
        // could satisfy a later row's expected message.
        game.log().Clear();
        const std::string result =
            row.asHotspot ? languages->GetTranslation(row.text, row.lineID, row.language,
                                                      QV_TextType::Hotspot)
                          : languages->GetTranslation(row.text, row.lineID, row.language);
        EXPECT_EQ(result, row.expected);
        if (*row.message) {
            EXPECT_TRUE(game.log().Contains(row.message));
        } else {
            EXPECT_EQ(game.log().entries().size(), 0u);
        }
    }
    // Given only an ID, the lookup has no text of its own to hand back, so an unknown line gives
    // an empty string and a log entry instead of the original.
    EXPECT_EQ(languages->GetTranslation(4), "Cat");
    EXPECT_EQ(languages->GetTranslation(77), "");
    EXPECT_TRUE(game.log().Contains("No translation for line ID 77 could be found"));
}

TEST_F(Languages, RunTimeTranslationsPadTheListAndSurviveAVoiceChange) {
    Start();
    // Translations are stored from language 1 upwards, at index language - 1. Language 0 is the
    // original text and has no slot, so the call is refused.
    languages->UpdateRuntimeTranslation(4, 0, "x");
    EXPECT_TRUE(game.log().Contains("The language index must be greater than zero."));
    languages->UpdateRuntimeTranslation(3, 2, "Tschüss");
    EXPECT_EQ(languages->GetTranslations(3), (std::vector<std::string>{"", "Tschüss"}));
    EXPECT_EQ(languages->GetTranslation("Bye", 3, 1), "Tschüss");

    // Set before the two language changes below and read back after them, to show that switching
    // voices does not reload the texts and lose the change.
    languages->UpdateRuntimeTranslation(4, 1, "Minou");
    EXPECT_EQ(languages->GetSpeechAudioClip(5, bob)->name, "Tick");
    // The custom clips follow the same numbering as the texts: language 1 takes the first one, and
    // language 2 meets the null entry and gets no clip, not the original's Tick.
    Options::SetLanguage(1);
    EXPECT_EQ(languages->GetSpeechAudioClip(5, bob), voice);
    Options::SetLanguage(2);
    EXPECT_EQ(languages->GetSpeechAudioClip(5, bob), nullptr);
    EXPECT_EQ(languages->GetTranslation("Cat", 4, 1), "Minou");
}

TEST_F(Languages, EnabledLanguagesStandInForDisabledOnes) {
    Start();
    EXPECT_EQ(languages->GetNumEnabledLanguages(), 3);
    // Klingon (3) is disabled and gives way to its fallback French (1); indices outside the table,
    // such as 7 and -1, give the original.
    const int trueToEnabled[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {7, 0}, {-1, 0}};
    for (const auto& [trueIndex, enabled] : trueToEnabled) {
        EXPECT_EQ(languages->GetEnabledLanguageIndex(trueIndex), enabled) << trueIndex;
    }
    EXPECT_EQ(languages->TrueLanguageIndexToEnabledIndex(2), 2);
    EXPECT_EQ(languages->TrueLanguageIndexToEnabledIndex(-1), -1);
    // An enabled index is a position among the enabled languages only. Three are enabled, so
    // positions 0 to 2 convert, and 3 logs an error and gives the original.
    EXPECT_EQ(languages->EnabledLanguageToTrueIndex(2), 2);
    EXPECT_EQ(languages->EnabledLanguageToTrueIndex(3), 0);
    EXPECT_TRUE(game.log().Contains("Could not convert enabled language index 3 to true index"));
    EXPECT_EQ(languages->LanguageNameToIndex("German"), 2);
    EXPECT_EQ(languages->LanguageNameToIndex(""), -1);
    Options::SetLanguage(3);
    EXPECT_EQ(Options::GetLanguage(), 1);
    EXPECT_EQ(Options::GetLanguageName(), "French");
}

TEST_F(Languages, PlayOnceLinesTravelInTheSaveText) {
    Start();
    for (int id : {12, 40, 41, 42, 1, -1}) EXPECT_TRUE(languages->MarkLineAsSpoken(id)) << id;
    EXPECT_FALSE(languages->MarkLineAsSpoken(12));
    EXPECT_FALSE(languages->MarkLineAsSpoken(42));  // a text type that is not translated
    EXPECT_TRUE(languages->MarkLineAsSpoken(1));
    EXPECT_TRUE(languages->MarkLineAsSpoken(-1));
    MainData saved;
    languages->SaveMainData(saved);
    // Only the play-once lines are recorded, in the order they were marked and joined by colons; 1
    // and -1 leave no trace.
    EXPECT_EQ(saved.spokenLinesData, "12:40:41:42");

    MainData loaded;
    // Of the five parts, the empty one, the one that is no number and the negative one are
    // dropped. 7 and 9 are kept although no line has those IDs.
    loaded.spokenLinesData = "7::x:9:-3";
    languages->LoadMainData(loaded);
    EXPECT_EQ(languages->spokenOnceSpeechLineIDs, (std::vector<int>{7, 9}));
    EXPECT_TRUE(languages->MarkLineAsSpoken(12));
    languages->LoadMainData(MainData());
    EXPECT_TRUE(languages->spokenOnceSpeechLineIDs.empty());
    MainData cleared;
    languages->SaveMainData(cleared);
    EXPECT_EQ(cleared.spokenLinesData, "");
}

TEST_F(Languages, WithoutAnEnabledLanguageTheOriginalIsEnabled) {
    // Calls the fixture's Start directly to avoid the four-language table. The languages member
    // stays null here, which is why the check below goes through KickStarter.
    SpeechFixture::Start(R"(, "Languages": [{"name": "Original", "isDisabled": true}])");
    EXPECT_TRUE(
        game.log().Contains("At least one language must be enabled - enabling the original"));
    EXPECT_FALSE(KickStarter::runtimeLanguages()->languages[0].isDisabled);
}

// bySpeaker chooses between passing bob and passing no speaker, and an empty language means no
// language folder in the path.
struct PathCase {
    const char* name;
    int lineID;
    bool bySpeaker;
    const char* language;
    const char* expected;
};

TEST_F(Languages, GeneratedVoicePaths) {
    Start(R"(, "referenceSpeechFiles": "ByNamingConvention")");
    SpeechManager* speech = KickStarter::speechManager();
    SpeechLine player;
    player.lineID = 60;
    player.owner = "Player";
    player.isPlayer = true;
    player.customFilename = "custom";
    SpeechLine named;
    named.lineID = 61;
    // The dot, both quotes and the exclamation mark each become an underscore while the space
    // stays, which gives "Mr_ _Smith__" and, with the line ID, "Mr_ _Smith__61".
    named.owner = "Mr. \"Smith\"!";
    // The manager gets copies, so the later change to the custom file name has to be made on the
    // stored line, second from the end, and not on the local one.
    speech->lines.push_back(player);
    speech->lines.push_back(named);

    const PathCase plain[] = {
        {"Narration", 1, false, "", "Speech/Narrator1"},
        {"InALanguageFolder", 1, false, "French", "Speech/French/Narrator1"},
        {"UnknownLine", 99, false, "", ""},
        {"CustomFileName", 60, true, "", "Speech/custom"},
        {"BadCharacters", 61, false, "", "Speech/Mr_ _Smith__61"},
    };
    for (const PathCase& c : plain) {
        EXPECT_EQ(
            speech->GetAutoAssetPathAndName(c.lineID, c.bySpeaker ? bob : nullptr, c.language),
            c.expected)
            << c.name;
    }
    // The speaker's cleaned name now also becomes a folder, and the last argument swaps the Speech
    // root for Lipsync.
    speech->placeAudioInSubfolders = true;
    EXPECT_EQ(speech->GetAutoAssetPathAndName(61, nullptr, "", true),
              "Lipsync/Mr_ _Smith__/Mr_ _Smith__61");

    // A shared player line is kept apart per player only when players can switch.
    speech->lines[speech->lines.size() - 2].customFilename.clear();
    speech->placeAudioInSubfolders = false;
    speech->usePlayerRealName = true;
    speech->separateSharedPlayerAudio = true;
    EXPECT_EQ(speech->GetAutoAssetPathAndName(60, bob, ""), "Speech/Player60");
    // With both audio options already on, this setting alone turns Player60 into Bob60. Switching
    // the real name off again brings Player60 back, so all three are needed.
    KickStarter::settingsManager()->playerSwitching = PlayerSwitching::Allow;
    EXPECT_EQ(speech->GetAutoAssetPathAndName(60, bob, ""), "Speech/Bob60");
    speech->usePlayerRealName = false;
    EXPECT_EQ(speech->GetAutoAssetPathAndName(60, bob, ""), "Speech/Player60");
}

TEST_F(Languages, VoicesComeFromTheLanguagesBundleOnALaterFrame) {
    // The folder matches the audioAssetBundle of French, and the file name is the speaker followed
    // by the line ID. It has to exist before the language is chosen, since that starts the load.
    game.Write("Bundles/FrenchVoices/Bob20.wav", qvtest::SilentWav(0.5f));
    Start(R"(, "referenceSpeechFiles": "ByAssetBundle")");
    SpeechLine line;
    line.lineID = 20;
    line.owner = "Bob";
    KickStarter::speechManager()->lines.push_back(line);
    std::vector<int> loaded;
    // Declared after the vector it writes to, so it is destroyed first and the subscription ends
    // before the vector is gone.
    engine::ScopedConnection c = EventManager::OnLoadSpeechAssetBundle.Subscribe(
        [&loaded](int language) { loaded.push_back(language); });

    EXPECT_EQ(languages->GetSpeechAudioClip(20, bob), nullptr);
    EXPECT_TRUE(
        game.log().Contains("Cannot load audio file 'Bob20' from asset bundle as no asset bundle "
                            "is currently loaded."));
    // Choosing the language only begins the load. Until a frame has run, a clip request gives null
    // with its own message, different from the one for no bundle at all.
    Options::SetLanguage(1);
    EXPECT_TRUE(languages->IsLoadingBundle());
    EXPECT_EQ(languages->GetSpeechAudioClip(20, bob), nullptr);
    EXPECT_TRUE(game.log().Contains(
        "Cannot load audio file from asset bundle as the asset bundle is still being loaded."));
    Frames(1);
    EXPECT_FALSE(languages->IsLoadingBundle());
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_EQ(languages->currentAudioAssetBundleName, "FrenchVoices");
    ASSERT_NE(languages->GetSpeechAudioClip(20, bob), nullptr);

    // No clip is passed in: the speech finds its voice in the bundle through line ID 20. ID 21 has
    // no file there and gives null.
    Speech* spoken = dialog->StartDialog(bob, "Bonjour", false, 20);
    EXPECT_TRUE(spoken->IsPlayingAudio());
    EXPECT_EQ(languages->GetSpeechAudioClip(21, bob), nullptr);

    // A failed load must not leave the French bundle in place, or German lines would be looked up
    // among French voices.
    languages->languages[2].audioAssetBundle = "Nope";
    Options::SetLanguage(2);
    Frames(1);
    EXPECT_TRUE(game.log().Contains("Failed to load asset bundle 'Nope'"));
    EXPECT_EQ(languages->CurrentAudioAssetBundle(), nullptr);
}

TEST_F(Languages, VoicesByNameFallBackToTheOriginal) {
    // The original's voices lie directly under Speech, while French ones are looked for in
    // Speech/French. Only the first exists, so in French the clip can come only through the
    // fallback.
    game.Write("Resources/Speech/Bob5.wav", qvtest::SilentWav(0.5f));
    Start(R"(, "referenceSpeechFiles": "ByNamingConvention", "fallbackAudio": true)");
    EXPECT_NE(languages->GetSpeechAudioClip(5, bob), nullptr);
    Options::SetLanguage(1);
    EXPECT_NE(languages->GetSpeechAudioClip(5, bob), nullptr);
    KickStarter::speechManager()->fallbackAudio = false;
    EXPECT_EQ(languages->GetSpeechAudioClip(5, bob), nullptr);
    EXPECT_TRUE(
        game.log().Contains("Audio file 'Speech/French/Bob5' not found in the resource store."));
}

}  // namespace
}  // namespace QV::speechtest
