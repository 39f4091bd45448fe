#pragma once
// A scene object that holds items.

#include <memory>

#include "engine/core/Behaviour.h"

namespace QV {

class InvCollection;

class Container : public engine::Behaviour {
public:
    Container();
    ~Container() override;

    // The items it holds; never null.
    std::shared_ptr<InvCollection> invCollection;

    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
