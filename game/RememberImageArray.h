#pragma once
// Saves only the common fields of a picture carousel; which picture shows is not kept.

#include <string>

#include "qv/save/remember/Remember.h"

namespace Game {

class RememberImageArray : public QV::Remember {
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Remember);
    }
};

}  // namespace Game
