#include "qv/speech/Sound.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "engine/audio/AudioSource.h"

namespace QV {

void Sound::_Update() {}

void Sound::SetMaxVolume() {}

void Sound::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Sound::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

engine::AudioSource* Sound::audioSource() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    return _audioSource.get();
}

void Sound::Stop() {
    if (engine::AudioSource* source = audioSource()) source->Stop();
}

}  // namespace QV
