#pragma once
// Remembers the active key, and its value, of each shape group of the object's shapeable.

#include "qv/save/remember/Remember.h"

namespace QV {

class RememberShapeable : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
    }
};

}  // namespace QV
