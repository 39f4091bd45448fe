// The sample's story through the framework's own action kinds: the cellar's camera switches,
// crossfades, fades and shakes, the hero runs to a marker while the guide turns and takes a
// lantern, a timeline plays; the pockets fill with coins in stacks, the key is selected and
// used on the lamp, the settings' hook hears each stack; a hotspot brightens, pulses and is
// renamed, its sprite fades, a layer scrolls and the lamp hides from a camera it is not
// limited to; the vault reads back what the cellar kept, the title what the conversation
// kept across its load, and the room's trapdoor is forced by a quick-time event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// One run of the sample into the room, shared by the cases below.
class DemoStory : public testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new qvtest::TempFolder;
        log_ = new engine::LogCapture;
        engine::Log::SetStderr(false);
        code_ = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "1720",
                             "--data", data_->path().string()});
        engine::Log::SetStderr(true);
    }
    static void TearDownTestSuite() {
        delete log_;
        delete data_;
    }

    static void ExpectLines(const std::vector<const char*>& lines) {
        ASSERT_EQ(code_, 0);
        for (const char* line : lines) EXPECT_TRUE(log_->Contains(line)) << line;
    }

    static qvtest::TempFolder* data_;
    static engine::LogCapture* log_;
    static int code_;
};

qvtest::TempFolder* DemoStory::data_ = nullptr;
engine::LogCapture* DemoStory::log_ = nullptr;
int DemoStory::code_ = -1;

TEST_F(DemoStory, RunsWithoutWarnings) {
    ASSERT_EQ(code_, 0);
    EXPECT_EQ(log_->Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log_->Count(engine::LogType::Error), 0);
}

TEST_F(DemoStory, TheCellarCameraSwitchesCrossfadesFadesAndShakes) {
    ExpectLines({
        "[Camera] fades in over 1.00 s",
        "[Camera] switches from CellarCamera to CloseShot over 0.00 s",
        "[Camera] switches from CloseShot to CellarCamera over 0.00 s",
        "[Camera] crossfades to CellarCamera over 0.60 s",
        "Cellar shots: back on the cellar camera",
        "[Camera] shakes at 0.36 for 0.80 s",
    });
}

TEST_F(DemoStory, CharactersMoveToMarkersTakeALanternAndPlayATimeline) {
    ExpectLines({
        "[Path] Hero follows its own route: (5.50, 3.00)",
        "[Path] Porter follows its own route: (-1.00, 1.20) (1.00, 1.20) (5.00, 0.00)",
        "[Path] Guard follows GuardRoute",
        "[Timeline] Hero plays CellarTimeline on track",
        "[Hold] Guide takes the Lantern in the left hand",
        "[Path] Robot follows its own route: (-0.90, 0.05, -1.30) (0.90, 0.05, -1.30)",
    });
}

TEST_F(DemoStory, ThePocketsStackCoinsSelectTheKeyAndCombineItWithTheLamp) {
    ExpectLines({
        "[Inventory] carried: 1:1:0_3:#:#:|2:1:#:#:#:_MAXSLOTS_0",
        "[Inventory] carried: "
        "1:1:0_3:#:#:|2:1:#:#:#:|0:10:#:#:#:|0:10:#:#:#:|0:5:#:#:#:_MAXSLOTS_0",
        "Hook: item 0 added, amount 10",
        "Hook: item 0 added, amount 5",
        "[Inventory] the Key is selected",
        "[Inventory] the Key is used on the Lamp",
        "Pockets: the key opens the lamp's oil cap",
    });
    int hooks = 0;
    for (const engine::LogEntry& entry : log_->entries()) {
        if (entry.message.rfind("Hook: item 0 added", 0) == 0) ++hooks;
    }
    EXPECT_EQ(hooks, 3) << "one call per stack: 10, 10 and 5";
}

TEST_F(DemoStory, TheCellarIsDressedAndKeepsWhatChanged) {
    ExpectLines({
        "[Dressing] OilJar highlight rises from 0.00",
        "[Dressing] OilJar highlight falls",
        "[Dressing] hotspot 'Oil jar' is now 'Empty oil jar'",
        "[Dressing] OilJar fades out over",
        "[Dressing] OilJar fade ends at alpha 1.00",
        "[Dressing] Cobwebs scrolls by parallax",
        "[Dressing] Lamp is hidden from this camera",
        "[Remember] Cellar keeps hotspot 2611: named 'Empty oil jar', on",
        "[Remember] Cellar keeps draggable 2612: 1.00 along its track",
        "[Remember] StrangerTalk has chosen before: \"What is down there?\", \"Goodbye.\"",
    });
}

TEST_F(DemoStory, TheTrapdoorIsForcedByAQuickTimeEvent) {
    ExpectLines({
        "[QTE] starts on 'Mash' for 4.0 s",
        "[QTE] won after 3 presses",
        "Room trapdoor: forced open",
    });
}

}  // namespace
}  // namespace qvplay
