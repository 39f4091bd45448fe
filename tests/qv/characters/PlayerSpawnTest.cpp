/*
 * Checks which player a game ends up with once a scene is open, by writing settings, player
 * templates and scenes as JSON, loading them as a build and stepping the game so that its start-up
 * work can run. The first table looks at the active player and at the ID the save system holds for
 * it. The second starts with two listed players, edits the saved record of the inactive one and
 * asks the spawner to bring the scene into line with it. The last two tests need no running game
 * and pin the arithmetic behind the IDs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

// A game of four scenes; scene 3 holds the case's players. The settings' template player is
// "Template".
struct PrepareCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores.
    const char* name;
    const char* settings;
    const char* players;  // objects of scene 3
    const char* active;   // the active player's object name, "" for none
    int activeID;
    const char* warning;  // "" for none
    // GoogleTest finds this by argument-dependent lookup and prints the name in failures; without
    // it the struct would be shown as raw bytes.
    friend void PrintTo(const PrepareCase& c, std::ostream* os) { *os << c.name; }
};

class PreparingPlayers : public qvtest::FrameworkFixture,
                         public testing::WithParamInterface<PrepareCase> {
protected:
    void Open(const PrepareCase& c) {
        WriteManagers(c.settings);
        game.Write(
            "Resources/Players/Template.json",
            R"({"type": "GameObject", "name": "Template", "components": [{"type": "Player"}]})");
        for (const char* scene : {"S0", "S1", "S2"}) {
            game.Write(std::string("Scenes/") + scene + ".json", SceneFile());
        }
        game.Write("Scenes/S3.json", SceneFile(c.players));
        // The position in this list is the build index, so S3 gets 3 and its local ID is -3 - 2 =
        // -5.
        ASSERT_TRUE(game.Load({"S0", "S1", "S2", "S3"}));
        ASSERT_TRUE(game.Open("S3"));
        game.Step(3);
    }
    int Warnings(const std::string& text) {
        int count = 0;
        for (const engine::LogEntry& e : game.log().entries()) {
            if (e.type == engine::LogType::Warning && e.message.find(text) != std::string::npos)
                ++count;
        }
        return count;
    }
};

// Both fragments start with a comma because WriteManagers puts them behind settings of its own.
constexpr const char* kSingle = R"(, "playerPrefab": {"playerOb": {"asset": "Players/Template"}})";
constexpr const char* kSwitching =
    R"(, "playerSwitching": "Allow", "players": [{"playerOb": {"asset": "Players/Template"}, "ID": 0, "isDefault": true}])";

TEST_P(PreparingPlayers, EachSceneStartsWithOneActivePlayer) {
    const PrepareCase& c = GetParam();
    Open(c);
    const Player* active = KickStarter::player();
    if (*c.active) {
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->gameObject()->name, c.active);
        EXPECT_EQ(active->ID(), c.activeID);
        EXPECT_EQ(KickStarter::saveSystem()->CurrentPlayerID(), c.activeID);
    } else {
        EXPECT_EQ(active, nullptr);
    }
    if (*c.warning) {
        EXPECT_EQ(Warnings(c.warning), 1) << c.warning;
    }
    // Checked for the cases with no warning of their own too: one such message when nothing could
    // be spawned, none when a player is active.
    EXPECT_EQ(Warnings("No Player found"), *c.active ? 0 : 1);
}

// Read together, the cases give the order of choice: a player already holding the local ID, then
// an unassigned one, then one with some other ID, and the template if the scene has none. In
// KnownByItsLocalID, Fresh stands first in the scene, so a search that stopped at the first
// unassigned player would be caught. With switching on, Hand is passed over and the list's default
// is spawned with ID 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreparingPlayers,
    testing::Values(
        // The hand-placed player takes the scene's local ID, -(build index) - 2.
        PrepareCase{"UnassignedTakesTheLocalID", kSingle,
                    R"({"name": "Hand", "components": [{"type": "Player"}]})", "Hand", -5, ""},
        // On a later visit it is known by that ID, before any unassigned one.
        PrepareCase{"KnownByItsLocalID", kSingle,
                    R"({"name": "Fresh", "components": [{"type": "Player"}]},
                       {"name": "Known", "components": [{"type": "Player", "id": -5}]})",
                    "Known", -5, ""},
        PrepareCase{"NeitherUnassignedNorLocal", kSingle,
                    R"({"name": "First", "components": [{"type": "Player", "id": 4}]},
                       {"name": "Second", "components": [{"type": "Player", "id": 6}]})",
                    "First", 4, ""},
        PrepareCase{"NoneSpawnsTheDefault", kSingle, "", "Template", 0, ""},
        // Scenes named in saves by name: the key is a stable hash of the name.
        PrepareCase{
            "ByNameTheKeyIsAHash",
            R"(, "referenceScenesInSave": "Name", "playerPrefab": {"playerOb": {"asset": "Players/Template"}})",
            R"({"name": "Hand", "components": [{"type": "Player"}]})", "Hand", -100795333, ""},
        PrepareCase{"SwitchingSpawnsFromTheList", kSwitching,
                    R"({"name": "Hand", "components": [{"type": "Player"}]})", "Template", 0,
                    "Local Player Hand found in scene S3. This is not allowed when Player "
                    "Switching is enabled - in this mode, Players can only be spawned in."},
        PrepareCase{"NoTemplateNoPlayer", "", "", "", 0, ""}),
    [](const testing::TestParamInfo<PrepareCase>& info) { return std::string(info.param.name); });

// Two listed players in a switching game; player 1's record names a scene while the game is
// in Main with Cave open beside it (or not).
struct PresenceCase {
    const char* name;
    bool byName;  // scenes named in saves by name
    bool caveOpen;
    const char* where;  // the scene player 1 ends up in, "" when it is removed
    friend void PrintTo(const PresenceCase& c, std::ostream* os) { *os << c.name; }
};

class InactivePlayerPresence : public qvtest::FrameworkFixture,
                               public testing::WithParamInterface<PresenceCase> {};

TEST_P(InactivePlayerPresence, ARecordInAnOpenSubSceneBringsThePlayerIntoIt) {
    const PresenceCase& c = GetParam();
    WriteManagers(std::string(R"(, "playerSwitching": "Allow", "players": [
        {"playerOb": {"asset": "Players/Ann"}, "ID": 0, "isDefault": true},
        {"playerOb": {"asset": "Players/Bo"}, "ID": 1}])") +
                  (c.byName ? R"(, "referenceScenesInSave": "Name")" : ""));
    for (const char* player : {"Ann", "Bo"}) {
        game.Write(std::string("Resources/Players/") + player + ".json",
                   std::string(R"({"type": "GameObject", "name": ")") + player +
                       R"(", "components": [{"type": "Player"}]})");
    }
    for (const char* scene : {"Main", "Cave", "Tower"})
        game.Write(std::string("Scenes/") + scene + ".json", SceneFile());
    // Build indices follow this order: Main 0, Cave 1, Tower 2.
    ASSERT_TRUE(game.Load({"Main", "Cave", "Tower"}));
    ASSERT_TRUE(game.Open("Main"));
    game.Step(3);
    if (c.caveOpen) {
        ASSERT_TRUE(KickStarter::sceneChanger()->AddSubScene(1));
        game.Step(3);
    }
    PlayerData* record = KickStarter::saveSystem()->GetPlayerData(1);
    ASSERT_NE(record, nullptr);
    // The index and the name disagree on purpose, so that only the form saves use can match.
    record->currentScene = c.byName ? 2 : 1;
    // By index, 1 is Cave while the name says Tower; by name, Cave is right while index 2 is
    // Tower. Reading the wrong half leads to Tower, which is not open, so Bo would be removed.
    record->currentSceneName = c.byName ? "Cave" : "Tower";
    int removals = 0;
    // Subscribed after the set-up, so just the removals from here on are counted. The connection
    // is declared after the counter and is therefore destroyed before it.
    engine::ScopedConnection removed =
        EventManager::OnPlayerRemove.Subscribe([&](Player*) { ++removals; });
    KickStarter::playerSpawner()->UpdatePlayerPresenceInScene(record, nullptr);
    game.Step(3);

    const Player* bo = KickStarter::settingsManager()->GetPlayerPrefab(1)->GetSceneInstance();
    EXPECT_EQ(removals, *c.where ? 0 : 1);
    if (*c.where) {
        ASSERT_NE(bo, nullptr);
        EXPECT_EQ(bo->gameObject()->scene()->name, c.where);
        EXPECT_NE(KickStarter::player(), bo) << "brought in, not made active";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InactivePlayerPresence,
                         testing::Values(PresenceCase{"OpenByIndex", false, true, "Cave"},
                                         PresenceCase{"OpenByName", true, true, "Cave"},
                                         PresenceCase{"NotOpenIsRemoved", false, false, ""}),
                         [](const testing::TestParamInfo<PresenceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PlayerIDs, LocalIDsComeFromTheBuildIndexOrAStableHashOfTheName) {
    EXPECT_EQ(PlayerSpawner::SceneKey("S3", 3, false), 3);
    // Left at -1, the index would give the local ID -(-1) - 2 = -1; with 0 it is -2.
    EXPECT_EQ(PlayerSpawner::SceneKey("S3", -1, false), 0) << "never the unassigned ID";
    // This is the key behind ByNameTheKeyIsAHash: -100795331 - 2 = -100795333.
    EXPECT_EQ(PlayerSpawner::SceneKey("S3", 3, true), 100795331);
    EXPECT_EQ(PlayerSpawner::SceneKey("", 3, true), 2166136261u & 0x3FFFFFFF);
    for (const char* name : {"Cellar", "A very long scene name with spaces and ünïcödé", "x"}) {
        const int key = PlayerSpawner::SceneKey(name, 0, true);
        // A key of 0 or more keeps -key - 2 at -2 or below, clear of listed IDs such as 0 and 1,
        // and a key under 2^30 cannot overflow an int when negated.
        EXPECT_GE(key, 0);
        EXPECT_LT(key, 1 << 30);
    }
}

TEST(PlayerIDs, ANewEntryTakesTheLowestFreeID) {
    struct Case {
        std::vector<int> ids;
        int expected;
        bool isDefault;
    };
    // In {2, 0} the gap at 1 is taken before 3; an empty list gives 0 and makes the entry the
    // default.
    const Case cases[] = {
        {{}, 0, true},
        {{0, 1, 2}, 3, false},
        // The one-pass rule of the settings' other lists would give 1 here, an ID in use.
        {{1, 0}, 2, false},
        {{2, 0}, 1, false},
    };
    for (const Case& c : cases) {
        const PlayerPrefab entry(std::span<const int>(c.ids));
        EXPECT_EQ(entry.ID, c.expected);
        EXPECT_EQ(entry.isDefault, c.isDefault);
    }
}

}  // namespace
}  // namespace QV
