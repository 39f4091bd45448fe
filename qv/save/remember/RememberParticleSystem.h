#pragma once
// Remembers whether the object's particle system plays or is paused, and its time.

#include "qv/save/remember/Remember.h"

namespace QV {

class RememberParticleSystem : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
    }
};

}  // namespace QV
