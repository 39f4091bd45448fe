// Exposed mixer parameters.

#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(AudioMixer, SetsOnlyExposedParameters) {
    engine::AudioMixer mixer;
    mixer.exposedParameters = {{"musicVolume", -10.0f}};
    float value = 0;
    ASSERT_TRUE(mixer.GetFloat("musicVolume", value));
    EXPECT_EQ(value, -10.0f);
    EXPECT_TRUE(mixer.SetFloat("musicVolume", -3.0f));
    mixer.GetFloat("musicVolume", value);
    EXPECT_EQ(value, -3.0f);
    EXPECT_FALSE(mixer.SetFloat("musicVolume", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(mixer.SetFloat("sfxVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("sfxVolume", value));
    EXPECT_TRUE(mixer.ClearFloat("musicVolume"));
    mixer.GetFloat("musicVolume", value);
    EXPECT_EQ(value, -10.0f);
}

}  // namespace
