#pragma once
// The sample game's combining step: applies the selected item to the first stack the player
// carries of another item, as a click on that stack in an inventory box does, which no action
// kind does.

#include "qv/actionlists/Action.h"

namespace qvplay {

class DemoCombineSelected : public QV::Action {
public:
    int itemID = 0;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(itemID);
    }
};

}  // namespace qvplay
