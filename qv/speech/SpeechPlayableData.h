#pragma once
// The line a timeline speech clip holds, and how a speech track ends its lines.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

enum class SpeechTrackPlaybackMode { Natural = 0, ClipDuration = 1 };
QV_ENUM_TABLE(SpeechTrackPlaybackMode, {SpeechTrackPlaybackMode::Natural, "Natural"},
              {SpeechTrackPlaybackMode::ClipDuration, "ClipDuration"})

class SpeechPlayableData {
public:
    int lineID = -1;
    std::string messageText;
    bool isBackground = false;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(lineID);
        QV_FIELD(messageText);
        QV_FIELD(isBackground);
    }
};

}  // namespace QV
