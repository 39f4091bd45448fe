// The sample's storeroom, played from its own input script: the chest opens as a container and
// two taps take its apples and salt; taps put them into the pot, whose output shows soup and
// is tapped to cook it; the clerk's timed question fills its bar; the note it leads to shows
// its page in the journal.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

class DemoStoreroom : public testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new qvtest::TempFolder;
        log_ = new engine::LogCapture;
        engine::Log::SetStderr(false);
        code_ = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--scene", "Storeroom",
                             "--frames", "700", "--data", data_->path().string(), "--shots",
                             (data_->path() / "shots").string(), "--shot-every", "150"});
        engine::Log::SetStderr(true);
    }
    static void TearDownTestSuite() {
        delete log_;
        delete data_;
    }

    // Where a message first shows in the log, or -1.
    static int Position(const std::string& text) {
        const auto& entries = log_->entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }

    // Frame N's image, read from the top left as the frame is seen.
    struct Shot {
        std::unique_ptr<engine::Texture2D> image = std::make_unique<engine::Texture2D>(1, 1);
        bool loaded = false;
        engine::Color At(int x, int yFromTop) const {
            return image->GetPixel(x, image->height() - 1 - yFromTop);
        }
    };
    static Shot Frame(int n) {
        Shot shot;
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06d.png", n);
        const auto bytes = engine::Storage::ReadFile((data_->path() / "shots" / name).string());
        if (bytes) {
            shot.loaded = shot.image->LoadImage(
                {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
        }
        return shot;
    }
    static bool Orange(const engine::Color& c) { return c.r > 0.8f && c.g > 0.45f && c.b < 0.3f; }

    static inline qvtest::TempFolder* data_ = nullptr;
    static inline engine::LogCapture* log_ = nullptr;
    static inline int code_ = -1;
};

TEST_F(DemoStoreroom, EachStepShowsInTheLogInOrderWithoutWarnings) {
    ASSERT_EQ(code_, 0);
    int previous = -1;
    for (const char* line : {
             "[Store] the Chest opens: Apple x2, Salt x1",
             "[Store] taken from the Chest: Apple x2",
             "[Store] carried: Apple x2",
             "[Store] taken from the Chest: Salt x1",
             "[Store] carried: Salt x1",
             "[Store] put down: Apple x2",
             "[Store] put down: Salt x1",
             "[Store] the pot would make Soup x1",
             "[Store] carried: Soup x1",
             "[Store] a timed question: 2.5 s to answer",
             "[Store] the timer bar is 0% full",
             "[Store] the timer bar is 50% full",
             "[Store] the timer bar is 100% full",
             "[Say] Time is up: the clerk hands over a note",
             "[Store] the Journal shows: Soup for the clerk: two apples and salt.",
             "[Say] The storeroom is done",
         }) {
        const int at = Position(line);
        EXPECT_GT(at, previous) << line;
        if (at >= 0) previous = at;
    }
    EXPECT_EQ(log_->Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log_->Count(engine::LogType::Error), 0);
}

TEST_F(DemoStoreroom, TheBarFillsPartWayAndTheJournalShowsItsPage) {
    ASSERT_EQ(code_, 0);
    const Shot asking = Frame(450);
    const Shot reading = Frame(600);
    ASSERT_TRUE(asking.loaded && reading.loaded);
    // The bar under the choices: filled from the left, not yet to its end.
    EXPECT_TRUE(Orange(asking.At(440, 585)));
    EXPECT_FALSE(Orange(asking.At(800, 585)));
    // The journal's dark page over the room's backdrop, with its light text.
    const engine::Color backdrop = reading.At(640, 100);
    const engine::Color page = reading.At(430, 290);
    EXPECT_LT(page.r + page.g + page.b, (backdrop.r + backdrop.g + backdrop.b) * 0.8f);
    EXPECT_NEAR(asking.At(430, 290).r, backdrop.r, 0.02f);
    bool text = false;
    for (int x = 440; x < 840 && !text; ++x) text = reading.At(x, 324).r > 0.8f;
    EXPECT_TRUE(text);
}

}  // namespace
}  // namespace qvplay
