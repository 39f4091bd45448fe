/*
 * Three independent action steps for sound: one starts or crossfades music, one plays a clip, one
 * lowers the music volume. Each does its work in a single Run, logs the outcome and returns 0. The
 * first two do nothing if the object or clip they need is absent.
 */
#include "samples/demo/src/DemoSoundActions.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/Music.h"
#include "qv/speech/MusicStorage.h"
#include "qv/speech/Sound.h"

namespace qvplay {

float DemoMusic::Run() {
    QV::StateHandler* handler = QV::KickStarter::stateHandler();
    QV::Music* music = handler ? handler->GetMusicEngine() : nullptr;
    if (!music) return 0.0f;
    // The duration that comes back is only logged; Run returns 0 whatever its length.
    const float takes = crossfade ? music->Crossfade(trackID, loop, false, fadeTime)
                                  : music->Play(trackID, loop, false, fadeTime);
    // Needed just for the label, with "?" logged when the track is not found.
    const QV::MusicStorage* track = music->GetSoundtrack(trackID);
    engine::Log::Info(fmt::format("[Music] {} track {} '{}': done in {:.3g} s (t={:.2f})",
                                  crossfade ? "crossfade to" : "play", trackID,
                                  track ? track->Label() : "?", takes, engine::Time::time()));
    return 0.0f;
}

float DemoPlayOneShot::Run() {
    QV::SceneSettings* scene = QV::KickStarter::sceneSettings();
    if (!scene || !clip) return 0.0f;
    scene->PlayDefaultSound(clip.get(), false);
    const QV::Sound* sound = scene->defaultSound.get();
    engine::Log::Info(fmt::format("[Sound] one-shot '{}' over the default sound '{}' (t={:.2f})",
                                  clip->name, sound ? sound->gameObject()->name : "none",
                                  engine::Time::time()));
    return 0.0f;
}

float DemoStepMusicVolume::Run() {
    const float before = QV::Options::GetMusicVolume();
    float after = before - step;
    // The small tolerance lets the lowest level be reached despite float rounding. With the
    // defaults, 0.3 goes down to about 0.2 and stays there; the next step would give 0.1, so it
    // becomes 1.
    if (after < lowest - 0.001f) after = 1.0f;
    QV::Options::SetMusicVolume(after);
    // The volume is read back from the options, so the line shows what they now hold rather than
    // what was asked for.
    engine::Log::Info(fmt::format("[Options] music volume {:.2f} -> {:.2f}, kept for the next run",
                                  before, QV::Options::GetMusicVolume()));
    return 0.0f;
}

QV_REGISTER_TYPE(DemoMusic);
QV_REGISTER_TYPE(DemoPlayOneShot);
QV_REGISTER_TYPE(DemoStepMusicVolume);

}  // namespace qvplay
