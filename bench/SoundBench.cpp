// The sound part of a frame: 50 sounds fading in and the music crossfading between two
// tracks, each moved on by its own update and then by the audio step, against a plain loop
// that ramps the same 51 sources' volumes and runs the same audio step. The framework's frame
// must stay under 10 µs and must not allocate; the "allocations" counters are per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/time/Clock.h"
#include "qv/core/KickStarter.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Music.h"
#include "qv/speech/MusicStorage.h"
#include "qv/speech/Sound.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSounds = 50;

struct SoundRig {
    engine::Host host;
    QV::SettingsManager settings;
    std::unique_ptr<engine::AudioClip> theme =
        engine::AudioClip::Create("Theme", 44100 * 60, 2, 44100);
    std::unique_ptr<engine::AudioClip> cellar =
        engine::AudioClip::Create("Cellar", 44100 * 60, 2, 44100);
    std::vector<QV::Sound*> sounds;
    std::vector<engine::AudioSource*> sources;
    QV::Music* music = nullptr;

    SoundRig() {
        QV::KickStarter::settingsManager(&settings);
        QV::Options::optionsData = QV::OptionsData(0);
        QV::MusicStorage first, second;
        first.ID = 3;
        first.audioClip = theme.get();
        second.ID = 5;
        second.audioClip = cellar.get();
        settings.musicStorages = {first, second};
        for (int i = 0; i < kSounds; ++i) {
            engine::GameObject* object = host.CreateGameObject("Sound");
            auto* source = object->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            source->clip = theme.get();
            sources.push_back(source);
            sounds.push_back(object->AddComponent<QV::Sound>());
        }
        engine::GameObject* player = host.CreateGameObject("_Music");
        sources.push_back(player->AddComponent<engine::AudioSource>());
        music = player->AddComponent<QV::Music>();
        host.clock().BeginFrame(kFrame);
    }
    ~SoundRig() {
        QV::KickStarter::settingsManager(nullptr);
        QV::Options::optionsData.reset();
    }
};

void BM_SoundFrame(benchmark::State& state) {
    SoundRig rig;
    // Fades and a crossfade long enough to last the whole run.
    for (QV::Sound* sound : rig.sounds) sound->FadeIn(1.0e6f, true);
    rig.music->Play(3, true, false, 0.0f);
    rig.music->Crossfade(5, true, false, 1.0e6f);
    qvbench::MeasureAllocations(state, [&] {
        for (QV::Sound* sound : rig.sounds) sound->_Update();
        rig.music->_Update();
        engine::AudioSource::AdvanceAll(kFrame);
    });
    if (!rig.music->IsCrossfading() || !rig.sounds.front()->IsFading())
        state.SkipWithError("the fades ended");
}
BENCHMARK(BM_SoundFrame);

// The least any fader does: each source's volume moved on one step, then the audio step.
void BM_PlainVolumeRamps(benchmark::State& state) {
    SoundRig rig;
    for (engine::AudioSource* source : rig.sources) source->Play();
    std::vector<float> left(rig.sources.size(), 1.0e6f);
    qvbench::MeasureAllocations(state, [&] {
        for (size_t i = 0; i < rig.sources.size(); ++i) {
            left[i] -= kFrame;
            rig.sources[i]->volume = 1.0f - left[i] / 1.0e6f;
        }
        engine::AudioSource::AdvanceAll(kFrame);
    });
}
BENCHMARK(BM_PlainVolumeRamps);

}  // namespace

BENCHMARK_MAIN();
