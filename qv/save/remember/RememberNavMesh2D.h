#pragma once
// Remembers the holes cut into the object's 2D navigation mesh.

#include "qv/save/remember/Remember.h"

namespace QV {

class RememberNavMesh2D : public Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
    }
};

}  // namespace QV
