#pragma once
// The sample game's inventory report: writes the player's inventory, as the save file keeps
// it, to the log.

#include "qv/actionlists/Action.h"

namespace qvplay {

class DemoLogInventory : public QV::Action {
public:
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
    }
};

}  // namespace qvplay
