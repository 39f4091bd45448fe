#pragma once
// Remembers a sound's playback, clip and volumes.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class Sound;

class RememberSound : public Remember {
public:
    bool saveClip = true;
    // The one on the object when unset.
    engine::Ref<Sound> soundToSave;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(saveClip);
        QV_FIELD(soundToSave);
    }

private:
    Sound* Target();
};

}  // namespace QV
