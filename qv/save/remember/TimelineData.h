#pragma once
// The saved state of a timeline director's asset, bindings, time and playback.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class TimelineData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.TimelineData";

    bool isPlaying = false;
    double currentTime = 0.0;
    std::string trackObjectData;
    std::string timelineAssetID;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isPlaying);
        QV_FIELD(currentTime);
        QV_FIELD(trackObjectData);
        QV_FIELD(timelineAssetID);
    }
};

}  // namespace QV
