// Mixer parameters: exposed ones set by script, group attenuation along the send chain, and
// snapshot blends reached over time with weights.

#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace engine {
namespace {

// Checks how a mixer settles a parameter's value in decibels and how groups turn it into a linear
// gain. A value set by script comes first, then what snapshots have blended to, then the exposed
// default. The fixture ties two snapshots and two groups to one mixer and a third snapshot to
// another, to show that mixers stay apart. Blends with a duration move when the static
// AdvanceTransitions is called; those of zero length take effect at once.
TEST(AudioMixer, SetsOnlyExposedParameters) {
    AudioMixer mixer;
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

class MixerSnapshots : public testing::Test {
protected:
    void SetUp() override {
        mixer.exposedParameters = {{"musicVolume", 0.0f}};
        for (AudioMixerSnapshot* s : {&calm, &loud, &other}) s->audioMixer = &mixer;
        // Overrides the loop above, so this snapshot belongs to the second mixer.
        other.audioMixer = &otherMixer;
        // masterVolume is not exposed, yet a snapshot can still drive it.
        calm.values = {{"musicVolume", -20.0f}, {"masterVolume", -6.0f}};
        loud.values = {{"musicVolume", 0.0f}};
        other.values = {{"musicVolume", -80.0f}};
        music.audioMixer = &mixer;
        music.volumeParameter = "musicVolume";
        master.audioMixer = &mixer;
        master.volumeParameter = "masterVolume";
    }
    AudioMixer mixer;
    AudioMixer otherMixer;
    AudioMixerSnapshot calm, loud, other;
    AudioMixerGroup music, master;
};

TEST_F(MixerSnapshots, GroupsAttenuateByTheirParameterAndThoseTheySendTo) {
    EXPECT_FLOAT_EQ(music.gain(), 1.0f);
    mixer.SetFloat("musicVolume", -20.0f);
    // Gain is 10^(dB / 20), so -20 dB gives 0.1; along a chain the gains multiply.
    EXPECT_FLOAT_EQ(music.gain(), 0.1f);
    music.parent = &master;
    calm.TransitionTo(0.0f);  // master to -6 dB; music stays where the script put it
    EXPECT_NEAR(music.gain(), 0.1f * 0.501187f, 1e-5f);
    mixer.SetFloat("musicVolume", -80.0f);
    // -80 dB counts as silence: exactly 0, not the 0.0001 the formula would give.
    EXPECT_EQ(music.gain(), 0.0f);
    master.parent = &music;  // a loop of sends ends
    EXPECT_EQ(master.gain(), 0.0f);
}

TEST_F(MixerSnapshots, TransitionsMoveOverTimeToTheWeightedMean) {
    calm.TransitionTo(1.0f);
    EXPECT_TRUE(mixer.IsTransitioning());
    // The blend is linear in decibels: a quarter of the way from 0 to -20 is -5.
    AudioMixer::AdvanceTransitions(0.25f);
    EXPECT_FLOAT_EQ(mixer.Value("musicVolume"), -5.0f);
    // Running past the end, 1.25 s of 1 s, stops on the target.
    AudioMixer::AdvanceTransitions(1.0f);
    EXPECT_FLOAT_EQ(mixer.Value("musicVolume"), -20.0f);
    EXPECT_FALSE(mixer.IsTransitioning());

    // Three parts loud to one part calm; master is only in calm, so loud counts its default.
    AudioMixerSnapshot* both[] = {&calm, &loud};
    // Weights pair with snapshots by position and need not add up to 1: (1 * -20 + 3 * 0) / 4 is
    // -5.
    const float weights[] = {1.0f, 3.0f};
    mixer.TransitionToSnapshots(both, weights, 0.0f);
    EXPECT_FLOAT_EQ(mixer.Value("musicVolume"), -5.0f);
    // An unexposed parameter defaults to 0: (1 * -6 + 3 * 0) / 4.
    EXPECT_FLOAT_EQ(mixer.Value("masterVolume"), -1.5f);

    // A script's value wins until it is cleared.
    mixer.SetFloat("musicVolume", -40.0f);
    EXPECT_FLOAT_EQ(mixer.Value("musicVolume"), -40.0f);
    mixer.ClearFloat("musicVolume");
    // Clearing uncovers the snapshots' blend, not the exposed default of 0.
    EXPECT_FLOAT_EQ(mixer.Value("musicVolume"), -5.0f);
}

TEST_F(MixerSnapshots, TransitionsWithNothingToWeighChangeNothing) {
    AudioMixerSnapshot* one[] = {&calm};
    // Weights adding up to 0 give no mean, so the call is ignored.
    const float zero[] = {0.0f};
    // Two weights for one snapshot do not match, and that call is ignored too.
    const float two[] = {1.0f, 1.0f};
    mixer.TransitionToSnapshots(one, zero, 0.0f);
    mixer.TransitionToSnapshots(one, two, 0.0f);
    other.TransitionTo(0.0f);
    AudioMixerSnapshot* foreign[] = {&other};
    const float full[] = {1.0f};
    // A snapshot of another mixer is not taken into this one's blend.
    mixer.TransitionToSnapshots(foreign, full, 0.0f);
    EXPECT_FLOAT_EQ(mixer.Value("musicVolume"), 0.0f);
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_FLOAT_EQ(otherMixer.Value("musicVolume"), -80.0f);
}

}  // namespace
}  // namespace engine
