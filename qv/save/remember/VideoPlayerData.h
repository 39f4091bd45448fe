#pragma once
// The saved state of a video player's clip, time and playback.

#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class VideoPlayerData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.VideoPlayerData";

    bool isPlaying = false;
    int64_t currentFrame = 0;
    double currentTime = 0.0;
    std::string clipAssetID;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isPlaying);
        QV_FIELD(currentFrame);
        QV_FIELD(currentTime);
        QV_FIELD(clipAssetID);
    }
};

}  // namespace QV
