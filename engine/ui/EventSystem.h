#pragma once
// Routes UI input: holds the selected object, asks the raycasters what lies under a pointer
// (front-most first) and runs one input module a frame. The host runs the current event
// system once per frame, right after input is sampled and before any update, so scripts that
// ask whether the pointer is over the UI see this frame's answer and a click the UI takes
// never reaches the scene.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class BaseInputModule;

class EventSystem : public UIBehaviour {
public:
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;

    // The first enabled event system, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (select and deselect events); ignored
    // while a selection is already being made.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return selecting_; }
    BaseInputModule* currentInputModule() const { return currentModule_.get(); }

    // Every hit of every enabled raycaster, front-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether a pointer (-1: the mouse) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    void UpdateModules();

    // The host's step: the current event system processes its module; the injected input's
    // per-frame flags then end.
    static void ProcessFrame();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
        QV_FIELD(firstSelectedGameObject);
        QV_FIELD(sendNavigationEvents);
        QV_FIELD(pixelDragThreshold);
    }

private:
    void Tick();

    Ref<GameObject> selected_;
    bool selecting_ = false;
    Ref<BaseInputModule> currentModule_;
    std::vector<Ref<BaseInputModule>> modules_;
};

}  // namespace engine
