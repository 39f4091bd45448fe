#pragma once
// Remembers the object's name, so a renamed object keeps its new name.

#include "qv/save/remember/Remember.h"

namespace QV {

class RememberName : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
    }
};

}  // namespace QV
