#pragma once
// Remembers the parameter values of the scene action list on the object.

#include "qv/save/remember/Remember.h"

namespace QV {

class RememberActionListParameters : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
    }
};

}  // namespace QV
