#pragma once
// A scene object that stands for an inventory item. Picking it up comes with the inventory
// proper; for now it only carries its stack.

#include <memory>

#include "engine/core/Behaviour.h"

namespace QV {

class InvInstance;

class SceneItem : public engine::Behaviour {
public:
    SceneItem();
    ~SceneItem() override;

    // The stack it stands for; may be empty or invalid.
    std::shared_ptr<InvInstance> linkedInvInstance;

    // Stores the records of the object's other remembered components in the linked stack.
    void SaveRememberDataToLinkedInstance() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
