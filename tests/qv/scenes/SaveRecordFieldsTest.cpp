#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv/save/MainData.h"
#include "qv/save/PlayerData.h"

namespace QV {
namespace {

// Collects field names in the order a record lists them, which is the serialised order.
struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
    template <class B>
    void Base(B&) {}
};

template <class R>
std::vector<std::string> NamesOf() {
    R record;
    FieldNames visitor;
    record.Reflect(visitor);
    return visitor.names;
}

// The scene, variable, inventory, music and timer fields sit where the full records place them,
// among the fields other owners already write.
TEST(SaveRecordFields, MainDataKeepsTheRecordOrder) {
    EXPECT_EQ(NamesOf<MainData>(),
              (std::vector<std::string>{"previousSceneIndex", "previousSceneName",
                                        "runtimeVariablesData", "customTokenData",
                                        "selectedInventoryID", "isGivingItem", "cursorIsOff",
                                        "inputIsOff", "interactionIsOff", "menuIsOff",
                                        "movementIsOff", "cameraIsOff", "triggerIsOff",
                                        "playerIsOff", "musicQueueData", "lastMusicQueueData",
                                        "musicTimeSamples", "lastMusicTimeSamples",
                                        "oldMusicTimeSamples", "ambienceQueueData",
                                        "lastAmbienceQueueData", "ambienceTimeSamples",
                                        "lastAmbienceTimeSamples", "oldAmbienceTimeSamples",
                                        "timersData", "spokenLinesData", "globalObjectivesData"}));
}

TEST(SaveRecordFields, PlayerDataKeepsTheRecordOrderAndStartsWithNoPreviousScene) {
    EXPECT_EQ(NamesOf<PlayerData>(),
              (std::vector<std::string>{"playerID", "previousScene", "previousSceneName",
                                        "inventoryData", "activeDocumentID",
                                        "collectedDocumentData", "lastOpenDocumentPagesData",
                                        "playerObjectivesData"}));
    const PlayerData fresh;
    EXPECT_EQ(fresh.previousScene, -1);
    EXPECT_EQ(fresh.previousSceneName, "");
    EXPECT_EQ(fresh.activeDocumentID, -1);
}

}  // namespace
}  // namespace QV
