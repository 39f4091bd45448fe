#pragma once
// A blank starting point for new multiple-output checks: leaves through a random output.

#include "qv/actionlists/ActionCheckMultiple.h"

namespace QV {

class ActionCheckMultipleTemplate : public ActionCheckMultiple {
public:
    ActionCheckMultipleTemplate();
    int GetNextOutputIndex() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheckMultiple);
    }
};

}  // namespace QV
