#pragma once
// Remembers the walk and run clip lists of a character's footstep sounds.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class FootstepSounds;

class RememberFootstepSounds : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<FootstepSounds> footstepSounds;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(footstepSounds);
    }

private:
    FootstepSounds* Target();
};

}  // namespace QV
