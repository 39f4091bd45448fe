#pragma once
// A scene object that stands for an inventory stack. For now it links its stack; picking up,
// fresh identities for spawned copies and the remember data it keeps in the stack come later.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"

namespace QV {

class InvInstance;
class InvItem;

class SceneItem : public engine::Behaviour {
public:
    SceneItem();
    ~SceneItem() override;

    // The stack it stands for; may be empty or invalid.
    std::shared_ptr<InvInstance> linkedInvInstance;

    const std::shared_ptr<InvInstance>& LinkedInvInstance() const { return linkedInvInstance; }
    // The stack's definition while the stack is valid.
    InvItem* LinkedInvItem() const;

    // Called when the object has just been made from an item.
    void OnSpawn();
    // Links a valid stack, then calls back; an invalid stack is not linked.
    void AssignLinkedInvInstance(const std::shared_ptr<InvInstance>& invInstance,
                                 bool applyRememberData, const std::function<void()>& callback);

    // Stores the records of the object's other remembered components in the linked stack.
    void SaveRememberDataToLinkedInstance() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
