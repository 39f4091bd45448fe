#pragma once
// The saved state of a character's walk and run footstep clips.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class FootstepSoundData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.FootstepSoundData";

    std::string walkSounds;
    std::string runSounds;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(walkSounds);
        QV_FIELD(runSounds);
    }
};

}  // namespace QV
