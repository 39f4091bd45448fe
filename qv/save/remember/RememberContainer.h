#pragma once
// Remembers what a container holds.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class Container;

class RememberContainer : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<Container> containerToSave;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(containerToSave);
    }

private:
    Container* Target();
};

}  // namespace QV
