#pragma once
// Turns input into UI events for its event system; the event system runs one module a frame.
// The shared pieces live here: the first hit of a ray cast and the enter and exit events as
// the pointer moves between objects (sent up to, not including, the common ancestor).

#include <memory>
#include <vector>

#include "engine/ui/BaseInput.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem;

class BaseInputModule : public UIBehaviour {
public:
    // The input read: the override when set; else the injected input once something was
    // injected, or the host's devices when there is a host.
    BaseInput* input() const;
    void inputOverride(BaseInput* source) { inputOverride_ = source; }

    virtual void Process() = 0;
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual bool IsPointerOverGameObject(int) const { return false; }

    EventSystem* eventSystem() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
    }

protected:
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget);
    BaseEventData& GetBaseEventData();
    AxisEventData& GetAxisEventData(float x, float y, float deadZone);

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    BaseInput* inputOverride_ = nullptr;
    std::unique_ptr<BaseEventData> baseEventData_;
    std::unique_ptr<AxisEventData> axisEventData_;
};

}  // namespace engine
