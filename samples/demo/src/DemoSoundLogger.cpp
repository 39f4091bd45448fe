/*
 * Follows the music in two ways: play and stop are logged from events, while a crossfade is polled
 * in Update. The state kept from the previous poll shows when a crossfade begins and ends, and a
 * frame counter spaces the lines in between. The event handlers work from OnEnable to OnDisable
 * and share nothing with the polling.
 */
#include "samples/demo/src/DemoSoundLogger.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/speech/Music.h"
#include "qv/speech/MusicCrossfade.h"

namespace qvplay {

namespace {
// A missing source and a source without a clip both read as "nothing".
std::string ClipName(const engine::AudioSource* source) {
    return source && source->clip ? source->clip->name : "nothing";
}

// Times on the sound's clock: the mix runs on while a pause holds the game's time.
float Now() {
    return engine::Time::unscaledTime();
}
}  // namespace

void DemoSoundLogger::OnEnable() {
    play_ = QV::EventManager::OnPlayMusic.Subscribe(
        [](int trackID, bool loop, float fadeTime, int startingSample) {
            engine::Log::Info(fmt::format(
                "[Music] track {} starts{} at sample {}, fading in over {:.3g} s (t={:.2f})",
                trackID, loop ? " looping" : "", startingSample, fadeTime, Now()));
        });
    stop_ = QV::EventManager::OnStopMusic.Subscribe([](float fadeTime) {
        engine::Log::Info(
            fmt::format("[Music] stops over {:.3g} s (t={:.2f})", fadeTime, Now()));
    });
}

void DemoSoundLogger::OnDisable() {
    play_.Disconnect();
    stop_.Disconnect();
}

void DemoSoundLogger::Update() {
    QV::StateHandler* handler = QV::KickStarter::stateHandler();
    QV::Music* music = handler ? handler->music.get() : nullptr;
    // Leaving here keeps the stored state, so the next poll that finds music is compared with the
    // last one that did.
    if (!music) return;
    const bool crossfading = music->IsCrossfading();
    const engine::AudioSource* incoming = music->audioSource();
    // The first frame of a crossfade logs at once and skips the counter. With an interval of 30,
    // further lines follow on its 31st and 61st frames. An interval of zero or less leaves only
    // the first line, and the test before the modulo prevents a division by zero.
    if (crossfading && (!crossfading_ || (logEveryFrames > 0 && ++frames_ % logEveryFrames == 0))) {
        // Several copies can be fading, and each gets its own line beside the same incoming track.
        for (const auto& copy : music->crossfades) {
            if (!copy || !copy->IsAlive() || !copy->audioSource) continue;
            engine::Log::Info(fmt::format(
                "[Music] crossfading: '{}' at volume {:.2f}, '{}' at {:.2f} (t={:.2f})",
                ClipName(copy->audioSource.get()), copy->audioSource->volume, ClipName(incoming),
                incoming ? incoming->volume : 0.0f, Now()));
        }
    }
    if (!crossfading && crossfading_) {
        engine::Log::Info(fmt::format(
            "[Music] crossfade over: '{}' alone at volume {:.2f} (t={:.2f})", ClipName(incoming),
            incoming ? incoming->volume : 0.0f, Now()));
    }
    // Must run before the stored state is overwritten, or the change could no longer be seen and
    // the count would carry over into the next crossfade.
    if (crossfading != crossfading_) frames_ = 0;
    crossfading_ = crossfading;
}

QV_REGISTER_TYPE(DemoSoundLogger);

}  // namespace qvplay
