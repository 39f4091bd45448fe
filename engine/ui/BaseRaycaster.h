#pragma once
// Finds what lies under a pointer for the event system. Enabled raycasters register
// themselves; the event system asks each.

#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

class BaseRaycaster : public UIBehaviour {
public:
    // Appends the hits under the pointer.
    virtual void Raycast(const PointerEventData& eventData,
                         std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const { return nullptr; }
    // Orders raycasters: higher is in front.
    virtual int sortOrderPriority() const { return 0; }

    static const std::vector<BaseRaycaster*>& All();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
    }
};

}  // namespace engine
