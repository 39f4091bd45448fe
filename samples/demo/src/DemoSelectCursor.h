#pragma once
// The sample game's cursor step: makes an interaction icon (by its ID) the cursor's choice,
// which no action kind does.

#include "qv/actionlists/Action.h"

namespace qvplay {

class DemoSelectCursor : public QV::Action {
public:
    int iconID = 0;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(iconID);
    }
};

}  // namespace qvplay
