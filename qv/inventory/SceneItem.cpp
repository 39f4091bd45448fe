#include "qv/inventory/SceneItem.h"

#include "qv/inventory/InvInstance.h"

namespace QV {

SceneItem::SceneItem() = default;
SceneItem::~SceneItem() = default;

InvItem* SceneItem::LinkedInvItem() const {
    return InvInstance::IsValid(linkedInvInstance) ? linkedInvInstance->invItem : nullptr;
}

void SceneItem::OnSpawn() {}

// The stack's remember data is not applied yet: spawned objects start from their template.
void SceneItem::AssignLinkedInvInstance(const std::shared_ptr<InvInstance>& invInstance,
                                        bool /*applyRememberData*/,
                                        const std::function<void()>& callback) {
    if (!InvInstance::IsValid(invInstance)) return;
    linkedInvInstance = invInstance;
    if (callback) callback();
}

}  // namespace QV
