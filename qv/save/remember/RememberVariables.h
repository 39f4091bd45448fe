#pragma once
// Remembers the component variables of an object.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class Variables;

class RememberVariables : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<Variables> variablesToSave;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(variablesToSave);
    }

private:
    Variables* Target();
};

}  // namespace QV
