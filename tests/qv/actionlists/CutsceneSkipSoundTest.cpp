// Skipping a cutscene silences the effects it started, but not the music or a loop.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/speech/Sound.h"
#include "tests/qv/actionlists/ActionListFixture.h"

namespace QV::testing_actionlists {
namespace {

// Plays three sounds, starts a cutscene, ends it early and checks which sounds survive. MakeSound
// gives the audio source its clip before it adds and plays the Sound on the same object.
class CutsceneSkipSounds : public ActionListTest {
protected:
    Sound* MakeSound(SoundType type, bool loop) {
        engine::GameObject* object = game.host().CreateGameObject("Sound");
        auto* source = object->AddComponent<engine::AudioSource>();
        source->clip = clip.get();
        auto* sound = object->AddComponent<Sound>();
        sound->soundType = type;
        sound->Play(loop);
        return sound;
    }
    // 441000 samples at 44100 a second last ten seconds, so a sound that is silent after two steps
    // was stopped and did not run out.
    std::unique_ptr<engine::AudioClip> clip =
        engine::AudioClip::Create("Bang", 44100 * 10, 1, 44100);
};

TEST_F(CutsceneSkipSounds, StopsEffectsThatDoNotLoop) {
    Sound* bang = MakeSound(SoundType::SFX, false);
    // Rain differs from bang only in looping and theme only in type, so each survivor shows one
    // condition that spares a sound.
    Sound* rain = MakeSound(SoundType::SFX, true);
    Sound* theme = MakeSound(SoundType::Music, false);
    Cutscene* cutscene = MakeList("Intro");
    Add(cutscene, {-1, -1, -1, 0});
    cutscene->Interact();
    Step();
    KickStarter::actionListManager()->EndCutscene();
    Step();
    EXPECT_FALSE(bang->IsPlaying());
    EXPECT_TRUE(rain->IsPlaying());
    EXPECT_TRUE(theme->IsPlaying());
}

}  // namespace
}  // namespace QV::testing_actionlists
