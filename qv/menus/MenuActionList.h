#pragma once
// An action-list asset made for menus; it behaves as any action-list asset.

#include "qv/actionlists/ActionListAsset.h"

namespace QV {

class MenuActionList : public ActionListAsset {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionListAsset);
    }
};

}  // namespace QV
