/*
 * Sends records through the binary, JSON and XML handlers and back, and checks the rules of the
 * text around them: the method name in front, the choice of reader by content, and the divider
 * between the two halves of a save. Sample builds the record and Digest turns a record into one
 * string, so results can be compared whatever the format. Later tests cover script data, constant
 * IDs, path texts and options kept per profile. Tests that need scene objects or the log create a
 * TestGame; the others run on the serializer alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/formats/NrbfText.h"
#include "qv/characters/Paths.h"
#include "qv/save/FileFormatHandler_Binary.h"
#include "qv/save/FileFormatHandler_Json.h"
#include "qv/save/FileFormatHandler_Xml.h"
#include "qv/save/OptionsFileHandler_Preferences.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "tests/qv/save/TestRemember.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

SaveData Sample() {
    SaveData data;
    data.mainData.currentPlayerID = 2;
    data.mainData.timeScale = 0.5f;
    // The pipe is also a separator in save texts, so it shows that a format keeps such characters.
    data.mainData.previousSceneName = "Ca|ve";
    data.mainData.persistentScriptData = std::vector<ScriptData>{ScriptData(5, "abc")};
    PlayerData player;
    player.playerID = 2;
    player.currentSceneName = "Cellar";
    player.tempTeleportPlayerStartMethod = TeleportPlayerStartMethod::EnteredHere;
    player.playerScriptData.emplace_back(6, "def");
    data.playerData.push_back(player);
    return data;
}

// The fields a round trip must keep, written the same way whatever the format.
std::string Digest(const SaveData& d) {
    // A missing text is written as "<null>" and a missing list as 99, so a value that comes back
    // empty instead of absent changes the digest. Sample's starts "2 0.500000 Ca|ve".
    std::string s =
        std::to_string(d.mainData.currentPlayerID) + " " + std::to_string(d.mainData.timeScale) +
        " " + d.mainData.previousSceneName.value_or("<null>") + " " +
        d.mainData.menuLockData.value_or("<null>") + " " +
        std::to_string(d.mainData.persistentScriptData ? d.mainData.persistentScriptData->size()
                                                       : 99);
    for (const PlayerData& p : d.playerData) {
        s += " | " + std::to_string(p.playerID) + " " + p.currentSceneName + " " +
             std::to_string(static_cast<int>(p.tempTeleportPlayerStartMethod)) + " " +
             p.playerScriptData.at(0).data.value_or("") + " " +
             (p.leftHandIKState ? "ik" : "no-ik");
    }
    return s;
}

struct FormatCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it may capture nothing. Each test makes
    // its own handler through it.
    std::shared_ptr<iFileFormatHandler> (*make)();
    const char* method;
    const char* extension;
};

class SaveFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(SaveFormats, RecordsComeBackAsTheyWent) {
    auto handler = GetParam().make();
    EXPECT_EQ(handler->GetSaveMethod(), GetParam().method);
    EXPECT_EQ(handler->GetSaveExtension(), GetParam().extension);
    const SaveData data = Sample();
    // The flag asks for the method name in front of the text, and the next check looks for it
    // there.
    const std::string text = Serializer::SerializeObject(data, true, handler.get());
    ASSERT_EQ(text.rfind(GetParam().method, 0), 0u);
    auto back = Serializer::DeserializeObject<SaveData>(text, handler.get());
    ASSERT_TRUE(back) << back.error();
    // The digests are compared, since the texts differ from one format to the next.
    EXPECT_EQ(Digest(*back), Digest(data));

    // Room data has its own pair of handler methods. The two levels fill different fields, so
    // mixed-up or merged elements would show.
    std::vector<SingleLevelData> levels(2);
    levels[0].sceneName = "Title";
    levels[1].sceneNumber = 3;
    levels[1].allTransformData.resize(1);
    levels[1].allTransformData[0].heldHand = Hand::Right;
    std::vector<SingleLevelData> read;
    std::string error;
    ASSERT_TRUE(handler->DeserializeAllRoomData(handler->SerializeAllRoomData(levels), read, error))
        << error;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].sceneName, std::optional<std::string>("Title"));
    EXPECT_EQ(read[1].sceneNumber, 3);
    EXPECT_EQ(read[1].allTransformData.at(0).heldHand, Hand::Right);
    // A list that was never set must come back as absent, not as an empty list.
    EXPECT_FALSE(read[0].allSceneItemSpawnData.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFormats,
    testing::Values(FormatCase{"Binary",
                               [] {
                                   // Returning the derived pointer would give the lambda another
                                   // return type, and it would no longer convert to the function
                                   // pointer in FormatCase.
                                   return std::shared_ptr<iFileFormatHandler>(
                                       std::make_shared<FileFormatHandler_Binary>());
                               },
                               "Binary", ".save"},
                    FormatCase{"Json",
                               [] {
                                   return std::shared_ptr<iFileFormatHandler>(
                                       std::make_shared<FileFormatHandler_Json>());
                               },
                               "Json", ".savj"},
                    FormatCase{"Xml",
                               [] {
                                   return std::shared_ptr<iFileFormatHandler>(
                                       std::make_shared<FileFormatHandler_Xml>());
                               },
                               "XML", ".savx"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(Serializer, TheMethodNameIsOptionalOnReading) {
    const std::string bare = engine::NrbfText::Write(Sample());
    auto named = Serializer::DeserializeObject<SaveData>("Binary" + bare);
    auto plain = Serializer::DeserializeObject<SaveData>(bare);
    ASSERT_TRUE(named && plain);
    EXPECT_EQ(Digest(*named), Digest(*plain));
    // Empty text is an error and does not give a default record.
    EXPECT_FALSE(Serializer::DeserializeObject<SaveData>(""));
}

TEST(Serializer, TextThatLooksLikeXmlGoesToTheXmlReader) {
    FileFormatHandler_Xml xml;
    // Written without the method name, so the content alone can lead to the right reader below.
    const std::string text = Serializer::SerializeObject(Sample(), false, &xml);
    ASSERT_NE(text.find("xml version"), std::string::npos);
    auto read = Serializer::DeserializeObject<SaveData>(text);  // with the binary default
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->mainData.currentPlayerID, 2);
    // Binary text with "xml version" in it is handed to the XML reader too, which refuses it.
    EXPECT_FALSE(Serializer::DeserializeObject<SaveData>(
        "Binary" + engine::NrbfText::Write(Sample()) + "xml version"));
}

TEST(Serializer, XmlWithADocumentTypeIsNotRead) {
    qvtest::TestGame game;
    const std::string text =
        R"(<?xml version="1.0"?><!DOCTYPE SaveData [<!ENTITY big "x">]><SaveData>&big;</SaveData>)";
    auto read = Serializer::DeserializeObject<SaveData>(text);
    ASSERT_FALSE(read);
    // The message must name the document type, which shows that the text was refused for that and
    // not for some other parse error.
    EXPECT_NE(read.error().find("document type"), std::string::npos) << read.error();
}

TEST(Serializer, ReadingTakesOnlyTheRecordClassAsked) {
    qvtest::NoteData note;
    note.objectID = 3;
    note.note = "hello";
    const std::string text = Serializer::SaveScriptData(note);
    // Script data is written without the method name: rfind from position 0 gives npos when the
    // text does not begin with it.
    EXPECT_EQ(text.rfind("Binary", 0), std::string::npos);
    auto back = Serializer::LoadScriptData<qvtest::NoteData>(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->note, "hello");
    // objectID belongs to the base class, so this shows that base fields travel too.
    EXPECT_EQ(back->objectID, 3);
    // NoteData derives from RememberData, but a record is not read as its base class either.
    EXPECT_FALSE(Serializer::LoadScriptData<RememberData>(text));
}

TEST(Serializer, ConstantIDsOfObjectsWarnOnlyWhenAsked) {
    qvtest::TestGame game;
    ASSERT_TRUE(game.Load({}));
    engine::GameObject* bare = game.host().CreateGameObject("Bare");
    // Counting the entries shows that the first call logs nothing at all, not just that one
    // message is missing.
    const auto before = game.log().entries().size();
    EXPECT_EQ(Serializer::GetConstantID(bare, false), 0);
    EXPECT_EQ(game.log().entries().size(), before);
    EXPECT_EQ(Serializer::GetConstantID(bare, true), 0);
    EXPECT_TRUE(game.log().Contains(
        "GameObject Bare was not saved because it does not have a 'Constant ID' script"));
    engine::GameObject* unset = game.host().CreateGameObject("Unset");
    // A ConstantID without a number also gives 0, but with a warning of its own, so the log tells
    // the two cases apart.
    unset->AddComponent<ConstantID>();
    EXPECT_EQ(Serializer::GetConstantID(unset, true), 0);
    EXPECT_TRUE(game.log().Contains(
        "GameObject Unset was not saved because it does not have a Constant ID number."));
    unset->GetComponent<ConstantID>()->SetManualID(8);
    EXPECT_EQ(Serializer::GetConstantID(unset, true), 8);
}

TEST(Serializer, EmptyResultsGetNoMethodName) {
    // Stands in for a handler that produces nothing. The result must stay empty, because a lone
    // "Binary" would look like text with content.
    class Silent : public FileFormatHandler_Binary {
    public:
        std::string SerializeObject(const RecordCodec&, const void*) override { return {}; }
    } silent;
    EXPECT_EQ(Serializer::SerializeObject(Sample(), true, &silent), "");
}

TEST(SaveOperation, MergeEscapesDividersInsideEitherPart) {
    // Each part has its own "||" escaped before the two are joined, so the first plain "||" in the
    // result is the real divider.
    EXPECT_EQ(SaveOperation::MergeData("a||b", "c||"), "a*DOUBLEPIPE*b||c*DOUBLEPIPE*");
    auto main = SaveSystem::ExtractMainData("Binary*DOUBLEPIPE*||");
    EXPECT_FALSE(main);  // "Binary||" is not a record, but the divider was found
}

TEST(Serializer, PathsTravelAsNodeTexts) {
    qvtest::TestGame game;
    ASSERT_TRUE(game.Load({}));
    Paths* path = game.host().CreateGameObject("Path")->AddComponent<Paths>();
    // Nodes a new path may start with are removed, so the empty case really is empty.
    path->nodes.clear();
    EXPECT_EQ(Serializer::CreatePathData(path), "");
    path->nodes = {engine::Vector3(1, 2.5f, 0), engine::Vector3(-0.1f, 3, 1e-5f)};
    const std::string text = Serializer::CreatePathData(path);
    // Coordinates are joined by ":" and nodes by "|", each number in its shortest form.
    EXPECT_EQ(text, "1:2.5:0|-0.1:3:1e-05");
    path->nodes.clear();
    // These two values differ from what a restore sets, so the checks below can see them being
    // reset.
    path->pathType = QV_PathType::Loop;
    path->nodePause = 2.0f;
    // The added node has an unreadable y and no z. Both become 0, which gives (4, 0, 0), and the
    // node is kept.
    Serializer::RestorePathData(path, text + "|4:x");
    ASSERT_EQ(path->nodes.size(), 3u);
    EXPECT_EQ(path->nodes[1], engine::Vector3(-0.1f, 3, 1e-5f));
    EXPECT_EQ(path->nodes[2], engine::Vector3(4, 0, 0));
    EXPECT_EQ(path->pathType, QV_PathType::ForwardOnly);
    EXPECT_TRUE(path->affectY);
    EXPECT_EQ(path->nodePause, 0.0f);
    // Empty text returns null and leaves the path's nodes as they were.
    EXPECT_EQ(Serializer::RestorePathData(path, ""), nullptr);
    EXPECT_EQ(path->nodes.size(), 3u);
}

TEST(OptionsStore, ProfilesLiveUnderTheirKeys) {
    qvtest::TestGame game;
    ASSERT_TRUE(game.Load({}));
    OptionsFileHandler_Preferences store;
    EXPECT_EQ(OptionsFileHandler_Preferences::GetPrefKeyName(2), "QV_Profile_2");
    EXPECT_FALSE(store.DoesProfileExist(2));
    // The last argument asks for the log line that is checked below.
    store.SaveOptions(2, "Binary...", true);
    EXPECT_TRUE(store.DoesProfileExist(2));
    EXPECT_EQ(store.LoadOptions(2, false), "Binary...");
    EXPECT_TRUE(game.log().Contains("Preferences Key 'QV_Profile_2' saved"));
    store.SetActiveProfile(2);
    EXPECT_EQ(store.GetActiveProfile(), 2);
    store.DeleteOptions(2);
    EXPECT_FALSE(store.DoesProfileExist(2));
}

}  // namespace
}  // namespace QV
