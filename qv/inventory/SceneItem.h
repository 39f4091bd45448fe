#pragma once
// A scene object that stands for an inventory stack: dropped from an item or waiting to be
// picked up. It keeps a link to its stack, and carries the saved state of the object's other
// remembered components inside that stack, so that dropping the item again later brings the
// object back as it was.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace QV {

class InvInstance;
class InvItem;
class Remember;

class SceneItem : public engine::Behaviour {
public:
    SceneItem();
    ~SceneItem() override;

    // The stack it stands for; may be empty or invalid.
    std::shared_ptr<InvInstance> linkedInvInstance;

    const std::shared_ptr<InvInstance>& LinkedInvInstance() const { return linkedInvInstance; }
    // The stack's definition while the stack is valid.
    InvItem* LinkedInvItem() const;

    // Called when the object has just been made from an item: a copy of a template whose
    // identities are not kept gets one no other object uses.
    void OnSpawn();
    // Links a valid stack, then calls back; an invalid stack is not linked. With
    // applyRememberData the stack's saved state is first loaded into the object's components,
    // which may take frames.
    void AssignLinkedInvInstance(const std::shared_ptr<InvInstance>& invInstance,
                                 bool applyRememberData, const std::function<void()>& callback);
    // Writes the object's remembered state into the linked stack.
    void SaveRememberDataToLinkedInstance();
    // The object's remembered components, in the order they are found, without the scene
    // item's own record.
    std::vector<Remember*> GetRemembersToRecord() const;

    // Leaving play (picked up, destroyed) keeps the object's state in its stack.
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Routine AssignLinkedInvInstanceCo(std::shared_ptr<InvInstance> invInstance,
                                              bool applyRememberData,
                                              std::function<void()> callback);
};

}  // namespace QV
