#pragma once
// The hand-over to an outside lip-sync kit. The kit is not part of this build: playing a line
// reports that the kit's build define is missing and gives no audio source.

#include <string>

namespace engine {
class AudioSource;
}

namespace QV {

class Char;

class LipSyncKitIntegration {
public:
    static bool IsDefinePresent() { return false; }
    // None; an error for a speaker (none without one).
    static engine::AudioSource* Play(Char* speaker, int lineID, const std::string& language);
    static void Stop(Char* /*speaker*/) {}
};

}  // namespace QV
