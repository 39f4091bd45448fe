#pragma once
// A scene action list in the Cutscene role; it runs exactly as ActionList does.

#include "qv/actionlists/ActionList.h"

namespace QV {

class Cutscene : public ActionList {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionList);
    }
};

}  // namespace QV
