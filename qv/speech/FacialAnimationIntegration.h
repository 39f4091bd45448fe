#pragma once
// The hand-over to an outside facial-animation kit. The kit is not part of this build: every
// call warns that the kit's build define is missing and does nothing.

#include <string>

namespace engine {
class AudioClip;
}

namespace QV {

class Char;

class FacialAnimationIntegration {
public:
    static bool IsDefinePresent() { return false; }
    static void Play(Char* speaker, const std::string& eventName, engine::AudioClip* audioClip);
    static void Stop(Char* speaker);
};

}  // namespace QV
