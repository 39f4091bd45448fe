// The sample game's sound: the title music plays, crossfades into the cellar's when the cellar
// starts, and a one-shot plays over the default sound. The run's sound is written out and
// measured: the title theme (220 and 330 Hz) crosses zero far more often than the cellar's
// (110 and 165 Hz), so the mix before and after the crossfade tells which one plays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixdown.h"
#include "engine/audio/WavLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// Sign changes per second of the left channel between two times.
double CrossingsPerSecond(const engine::AudioClip& mix, float from, float to) {
    const int first = static_cast<int>(from * static_cast<float>(mix.frequency));
    const int last = static_cast<int>(to * static_cast<float>(mix.frequency));
    int crossings = 0;
    for (int i = first + 1; i < last; ++i) {
        if ((mix.Sample(i - 1, 0) < 0.0f) != (mix.Sample(i, 0) < 0.0f)) ++crossings;
    }
    return crossings / static_cast<double>(to - from);
}

TEST(DemoSound, TheTitleMusicCrossfadesIntoTheCellarsAndAOneShotPlays) {
    qvtest::TempFolder data;
    const std::string wav = (data.path() / "run.wav").string();
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "600",
                                  "--data", data.path().string(), "--audio", wav});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    for (const char* line : {
             "[Music] play track 0 'Title': done in 0.5 s",
             "[Music] crossfade to track 1 'Cellar': done in 1.5 s",
             "[Options] music volume 0.60 -> 0.50, kept for the next run",
             "[Music] crossfading: 'TitleTheme' at volume 0.50",
             "[Music] crossfade over: 'CellarTheme' alone at volume 0.50",
             "[Sound] one-shot 'Drip' over the default sound 'Ambient'",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_FALSE(engine::AudioMixdown::active());

    const auto bytes = engine::Storage::ReadFile(wav);
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    auto mix = engine::ReadWavClip(
        {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
    ASSERT_NE(mix, nullptr) << error;
    EXPECT_NEAR(mix->length(), 10.0f, 0.05f);
    // The cellar theme is measured just after the crossfade ends, whenever the story gets there.
    float over = -1.0f;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        const std::size_t t = m.find("(t=");
        if (m.find("[Music] crossfade over") == 0 && t != std::string::npos) {
            over = std::stof(m.substr(t + 3));
        }
    }
    ASSERT_GT(over, 0.0f);
    ASSERT_LT(over + 0.9f, mix->length());
    const double title = CrossingsPerSecond(*mix, 1.55f, 1.85f);
    const double cellar = CrossingsPerSecond(*mix, over + 0.2f, over + 0.9f);
    EXPECT_GT(title, 380.0);
    EXPECT_LT(cellar, 300.0);
    EXPECT_GT(cellar, 150.0);
}

TEST(DemoSound, TheMusicVolumeIsKeptAcrossRunsInTheDataFolder) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    std::vector<std::string> steps;
    for (int run = 0; run < 3; ++run) {
        engine::LogCapture log;
        ASSERT_EQ(qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "5",
                               "--data", data.path().string()}),
                  0);
        for (const engine::LogEntry& entry : log.entries()) {
            if (entry.message.rfind("[Options] music volume", 0) == 0)
                steps.push_back(entry.message.substr(23, 12));
        }
    }
    engine::Log::SetStderr(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"0.60 -> 0.50", "0.50 -> 0.40", "0.40 -> 0.30"}));
}

}  // namespace
}  // namespace qvplay
