/*
 * Checks what becomes of a message given to QVDebug: whether showDebugLogs lets it through, which
 * text is logged, and which object is attached as context. A message first goes to the OnDebugLog
 * handler, which may replace the text and also hears messages that will be hidden. The action
 * suffix and the logger suffix are added after that. A LogCapture in the fixture collects what is
 * finally logged, and the tests read its entries back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionTemplate.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/settings/SettingsManager.h"

namespace QV {
namespace {

// Ends the text of each displayed message, after any action suffix.
constexpr const char* kSuffix = "\n\n -> QV debug logger";

struct Debug : testing::Test {
    engine::LogCapture log;
    // Stays null until Show is called, so a test that never calls it runs without any settings
    // manager.
    std::unique_ptr<SettingsManager> settings;

    void SetUp() override { engine::Log::SetStderr(false); }
    void TearDown() override {
        KickStarter::settingsManager(nullptr);
        // The stderr switch is static and outlives the fixture, so it is turned back on for the
        // tests that follow.
        engine::Log::SetStderr(true);
    }

    // Creates the settings on the first call and changes the same object afterwards, so one test
    // can step through several levels.
    void Show(ShowDebugLogs value) {
        if (!settings) settings = std::make_unique<SettingsManager>();
        settings->showDebugLogs = value;
        KickStarter::settingsManager(settings.get());
    }
};

TEST_F(Debug, WithoutSettingsEveryLevelIsShownWithTheSuffixAndContext) {
    engine::GameObject hotspot("Door");
    QVDebug::Log("info", &hotspot);
    QVDebug::LogWarning("warning");
    QVDebug::LogError("error");
    const auto& entries = log.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, engine::LogType::Info);
    EXPECT_EQ(entries[0].message, std::string("info") + kSuffix);
    EXPECT_EQ(entries[0].context.get(), &hotspot);
    EXPECT_EQ(entries[1].type, engine::LogType::Warning);
    EXPECT_EQ(entries[1].message, std::string("warning") + kSuffix);
    EXPECT_EQ(entries[2].type, engine::LogType::Error);
    EXPECT_EQ(entries[2].message, std::string("error") + kSuffix);
}

// Which levels each setting lets through.
TEST_F(Debug, CanDisplayFollowsShowDebugLogs) {
    struct Row {
        ShowDebugLogs setting;
        bool info, warning, error;
    };
    for (const Row& row : {Row{ShowDebugLogs::Always, true, true, true},
                           Row{ShowDebugLogs::OnlyWarningsOrErrors, false, true, true},
                           Row{ShowDebugLogs::Never, false, false, false}}) {
        Show(row.setting);
        // Adds the setting's number to any failure message, since the three rows share the same
        // checks.
        SCOPED_TRACE(static_cast<int>(row.setting));
        EXPECT_EQ(QVDebug::CanDisplay(DebugLogType::Info), row.info);
        EXPECT_EQ(QVDebug::CanDisplay(DebugLogType::Warning), row.warning);
        EXPECT_EQ(QVDebug::CanDisplay(DebugLogType::Error), row.error);
    }
}

TEST_F(Debug, FilterHearsEveryMessageAndItsReplacementGetsTheSuffixes) {
    std::vector<std::string> heard;
    // The event is static, while the handler refers to the local list. The scoped connection
    // removes the handler when the test ends, before that list could be used after its
    // destruction.
    engine::ScopedConnection filter = EventManager::OnDebugLog.Subscribe(
        [&heard](const std::string& message, DebugLogType type, const engine::Object*,
                 bool isDisplayed) {
            // Records what the handler was told, such as "look 1 shown" for a displayed warning.
            // The middle number is the DebugLogType: 0 for info, 1 for warning, 2 for error.
            heard.push_back(message + " " + std::to_string(static_cast<int>(type)) + " " +
                            (isDisplayed ? "shown" : "hidden"));
            return "[" + message + "]";
        });

    // The handler hears the bare "look", and its replacement "[look]" is what receives the suffix.
    QVDebug::LogWarning("look");
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, std::string("[look]") + kSuffix);

    Show(ShowDebugLogs::OnlyWarningsOrErrors);
    QVDebug::Log("quiet");
    Show(ShowDebugLogs::Never);
    QVDebug::LogError("silent");
    EXPECT_EQ(log.entries().size(), 1u);  // neither reached the console
    EXPECT_EQ(heard, (std::vector<std::string>{"look 1 shown", "quiet 0 hidden", "silent 2 hidden"}));
}

// Only the forms without an action, or with an action that no list is known to hold, can be
// checked until the action-list engine describes its actions; the "#index in ActionList" form
// and the category and title text are its to test.
TEST_F(Debug, ActionSuffixNamesTheActionOnlyWhenOneIsGiven) {
    EXPECT_EQ(QVDebug::GetActionListSuffix(nullptr, nullptr), "");
    static ActionTemplate storage;
    const Action* action = &storage;
    // Calling rfind with position 0 can match only at the very start, so this tests for a prefix
    // without searching the rest of the text.
    EXPECT_EQ(QVDebug::GetActionListSuffix(nullptr, action).rfind("\n(From Action '", 0), 0u);
    EXPECT_EQ(QVDebug::GetActionListSuffix(nullptr, action).back(), ')');

    engine::GameObject owner("Owner");
    // With neither list nor action there is no action suffix, but the object passed last still
    // becomes the context.
    QVDebug::LogError("broken", nullptr, nullptr, &owner);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, std::string("broken") + kSuffix);
    EXPECT_EQ(log.entries()[0].context.get(), &owner);
}

// An action of a list is named by its index; one the list does not hold by its kind.
TEST_F(Debug, ActionSuffixNamesTheIndexInTheListOrTheKind) {
    // The suffix quotes the name of the game object that carries the list, here "Intro".
    engine::GameObject intro("Intro");
    auto* list = intro.AddComponent<ActionList>();
    for (int i = 0; i < 3; ++i) list->actions.push_back(std::make_unique<ActionTemplate>());
    // Indexes count from zero, so the third action is reported as "#2".
    const Action* third = list->actions[2].get();
    ActionTemplate stray;
    EXPECT_EQ(QVDebug::GetActionListSuffix(list, third), "\n(From Action #2 in ActionList 'Intro')");
    // The action is not in this list, so no index can be given. The result is the same as with no
    // list at all.
    EXPECT_EQ(QVDebug::GetActionListSuffix(list, &stray), "\n(From Action 'Custom: Template')");
    EXPECT_EQ(QVDebug::GetActionListSuffix(nullptr, &stray), "\n(From Action 'Custom: Template')");

    // No context object is passed, so the entry takes the list's own game object. The action
    // suffix comes directly after the message and before the logger suffix.
    QVDebug::LogWarning("stuck", list, third);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message,
              std::string("stuck\n(From Action #2 in ActionList 'Intro')") + kSuffix);
    EXPECT_EQ(log.entries()[0].context.get(), &intro);
}

}  // namespace
}  // namespace QV
