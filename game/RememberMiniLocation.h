#pragma once
// Saves which ways of the mini-location view beside it are open.

#include <string>

#include "qv/save/remember/Remember.h"

namespace Game {

class RememberMiniLocation : public QV::Remember {
public:
    std::string SaveData() override;
    // Applied through the view, so the arrows follow at once when it is the active one.
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Remember);
    }
};

}  // namespace Game
