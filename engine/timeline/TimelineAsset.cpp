#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace engine {

double TimelineAsset::duration() const {
    if (fixedDuration > 0.0) return fixedDuration;
    double end = 0.0;
    for (const auto& track : tracks) {
        if (track) end = std::max(end, track->Duration());
    }
    return end;
}

}  // namespace engine
