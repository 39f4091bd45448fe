#include "qv/speech/Sound.h"

#include "engine/audio/AudioSource.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void Sound::_Update() {}

void Sound::SetMaxVolume() {}

engine::AudioSource* Sound::audioSource() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    return _audioSource.get();
}

void Sound::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Sound::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

void Sound::Stop() {
    if (engine::AudioSource* source = audioSource()) source->Stop();
}

}  // namespace QV
