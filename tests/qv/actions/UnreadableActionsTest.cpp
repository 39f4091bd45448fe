// Actions whose authored data cannot be read as written: an unknown kind, or an enumeration
// value the kind does not know. Each is reported where it stands in the file, is never run,
// and the list runs on past it with the later actions keeping their numbers.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/ResourceStore.h"
#include "engine/formats/JsonReader.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actions/actionlist/ActionComment.h"
#include "qv/actions/character/ActionCharFace.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Checks how loading deals with actions it cannot read, in scenes and in list assets. The tests
// write JSON with faulty actions between good ones, load it, and look for messages that end with a
// place in the file. They then check that the faulty actions are still held in the list but
// disabled, and run the list to see that only the good ones speak. The compile-time checks fix
// which types can be kept from running at all.
static_assert(engine::CanBeKeptFromRunning<ActionCharFace>);
// The trait has to tell types apart: one that held for every type would pass the line above and
// still be useless.
static_assert(engine::CanBeKeptFromRunning<ActionListAsset> == false);

class UnreadableActions : public ActionKinds {
protected:
    // Whether a message of this type holds the text and ends with a place in the file.
    bool ReportedWithPlace(engine::LogType type, const std::string& text, const std::string& file) {
        // The message must end with the file, two numbers and a closing bracket, such as
        // "Main.json:12:5)". The leading ".*" is needed because regex_match has to cover the whole
        // message.
        const std::regex place(".*" + file + R"(:\d+:\d+\)$)");
        for (const engine::LogEntry& e : game.log().entries()) {
            // Type, text and place must all belong to one entry. Matches spread over several
            // messages do not count.
            if (e.type == type && e.message.find(text) != std::string::npos &&
                std::regex_match(e.message, place)) {
                return true;
            }
        }
        return false;
    }
    std::string AllMessages() {
        std::string all;
        for (const engine::LogEntry& e : game.log().entries()) all += e.message + "\n";
        return all;
    }
};

// Only faceType is unreadable here. The other values are good, which shows that one refused value
// is enough to keep the action from running.
const char* const kFace = R"(, "faceType": -1, "isPlayer": true, "stopLooking": true)";

TEST_F(UnreadableActions, AreReportedSkippedAndPassedOver) {
    WriteManagers();
    // Eight actions, numbered 0 to 7: "one", "two" and "three" stand at 1, 3 and 7, with unknown
    // kinds at 0 and 2 and refused values at 4, 5 and 6.
    const std::string actions = Kind("ActionNoSuchKind") + ", " + Say("one") + ", " +
                                Kind("ActionComent", R"(, "commentText": "> typo")") + ", " +
                                Say("two") + ", " + Say("bad number", R"(, "qvLogType": 7)") +
                                ", " + Kind("ActionCharFace", kFace) + ", " +
                                Say("bad name", R"(, "qvLogType": "AsWarnin")") + ", " +
                                Say("three");
    game.Write("Scenes/Main.json", SceneFile(List("Main", 5, actions)));
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));

    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Error, "unknown type 'ActionNoSuchKind'",
                                  "Main.json"))
        << AllMessages();
    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Error,
                                  "unknown type 'ActionComent'; did you mean 'ActionComment'?",
                                  "Main.json"))
        << AllMessages();
    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Warning, "7 is not a QVLogType value",
                                  "Main.json"));
    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Warning, "-1 is not a CharFaceType value",
                                  "Main.json"))
        << AllMessages();
    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Warning,
                                  "unknown QVLogType 'AsWarnin'; did you mean 'AsWarning'?",
                                  "Main.json"));
    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Error,
                                  "ActionCharFace is not run: a value of it was refused",
                                  "Main.json"));

    ActionList* list = Named("Main");
    ASSERT_NE(list, nullptr);
    const auto& held = list->GetActions();
    // All eight must be there. Dropping an unreadable action would shift the later ones and change
    // their numbers.
    ASSERT_EQ(held.size(), 8u);
    const bool enabled[] = {false, true, false, true, false, false, false, true};
    for (size_t i = 0; i < held.size(); ++i) {
        ASSERT_NE(held[i], nullptr) << i;
        EXPECT_EQ(held[i]->isEnabled, enabled[i]) << i;
    }

    // Drops the messages from loading, so that the log holds only what comes from the run.
    game.log().Clear();
    Run("Main", 3);
    EXPECT_EQ(Said(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(Running("Main"));
}

// Action-list assets are read the same way; a key written twice is named too.
TEST_F(UnreadableActions, InAssetsAsInScenes) {
    const std::string asset =
        Asset(Kind("ActionNoSuchKind") + ", " + Say("after", R"(, "commentText": "> after")"));
    Start("", "", {{"ActionLists/Odd", asset}});
    auto* list = game.host().resources().Load<ActionListAsset>("ActionLists/Odd");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions.size(), 2u);
    ASSERT_NE(list->actions[0], nullptr);
    // An unknown kind leaves a disabled action in its place, not a null entry, so the second
    // action keeps number 1.
    EXPECT_FALSE(list->actions[0]->isEnabled);
    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Error, "unknown type 'ActionNoSuchKind'",
                                  "Odd.json"))
        << AllMessages();
    EXPECT_TRUE(ReportedWithPlace(engine::LogType::Warning,
                                  "Duplicate key 'commentText' in one object", "Odd.json"))
        << AllMessages();
    list->Interact();
    game.Step(3);
    EXPECT_EQ(Said(), (std::vector<std::string>{"after"}));
}

}  // namespace
}  // namespace QV::actiontest
