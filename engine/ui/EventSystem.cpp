/*
 * Keeps the enabled event systems in a shared list, and each frame lets the first live one lay out
 * the canvases, pick an input module and run it. Modules call back into the system to cast rays
 * and to change the selection, which sends deselect and select events through ExecuteEvents. The
 * module list is rebuilt on enable or by UpdateModules, not by the frame step.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {
// Never freed: a host kept in a static (the fuzz targets') goes at exit after the statics
// made later, and what it destroys still unregisters here.
std::vector<Ref<EventSystem>>& Systems() {
    static auto* systems = new std::vector<Ref<EventSystem>>();
    return *systems;
}
}  // namespace

// Entries stand in the order they were enabled, so disabling the first hands the role to the next
// one.
EventSystem* EventSystem::current() {
    for (const auto& s : Systems()) {
        if (s) return s.get();
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    std::erase_if(Systems(), [](const Ref<EventSystem>& s) { return !s; });
    Systems().emplace_back(this);
    UpdateModules();
}

// Forgetting the module as well as deactivating it makes the next Tick after a re-enable see a
// change and activate it again.
void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
    if (BaseInputModule* m = currentModule_.get()) m->DeactivateModule();
    currentModule_ = nullptr;
}

void EventSystem::Start() {
    if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject.get());
}

// The order in which GetComponents returns the modules is their priority in Tick. Call this after
// adding a module to an enabled system, or Tick will not know it.
void EventSystem::UpdateModules() {
    modules_.clear();
    if (!gameObject()) return;
    std::vector<BaseInputModule*> found;
    gameObject()->GetComponents<BaseInputModule>(found);
    for (BaseInputModule* m : found) modules_.emplace_back(m);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    if (selecting_) return;
    if (selected == selected_.get()) return;
    // Set while the handlers run: a handler that selects something else is ignored instead of
    // recursing into a half-made change.
    selecting_ = true;
    BaseEventData own(this);
    BaseEventData& data = pointer ? *pointer : own;
    if (GameObject* old = selected_.get()) {
        ExecuteEvents::Execute<IDeselectHandler>(old,
                                                 [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // Changed between the two events, so deselect handlers still see the old object as current and
    // select handlers already see the new one.
    selected_ = selected;
    if (selected)
        ExecuteEvents::Execute<ISelectHandler>(selected,
                                               [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* r : BaseRaycaster::All()) {
        if (r && r->isActiveAndEnabled()) r->Raycast(eventData, results);
    }
    // Overlay canvases over camera ones; higher sorting orders, then later drawing, in front.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // Canvas-level keys apply only between different raycasters; hits of one
                         // raycaster go straight to the depth comparison at the end.
                         if (a.module.get() != b.module.get() && a.module && b.module) {
                             const Camera* ca = a.module.get()->eventCamera();
                             const Camera* cb = b.module.get()->eventCamera();
                             // A null camera marks an overlay, which wins over a raycaster that
                             // has a camera.
                             if ((ca == nullptr) != (cb == nullptr)) return ca == nullptr;
                             if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
                             if (a.sortingOrder != b.sortingOrder)
                                 return a.sortingOrder > b.sortingOrder;
                             if (a.distance != b.distance && ca && cb)
                                 return a.distance < b.distance;
                         }
                         return a.depth > b.depth;
                     });
    // Numbered after sorting, so index 0 is the front-most hit.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* m = currentModule_.get();
    return m && m->IsPointerOverGameObject(pointerId);
}

void EventSystem::Tick() {
    std::erase_if(modules_, [](const Ref<BaseInputModule>& m) { return !m; });
    // Every module is updated, the inactive ones too, before any is asked whether it wants to run.
    for (auto& m : modules_) m->UpdateModule();
    // The first module that wants to run; a change deactivates the old one.
    BaseInputModule* chosen = nullptr;
    for (auto& m : modules_) {
        if (m->IsModuleSupported() && m->ShouldActivateModule()) {
            chosen = m.get();
            break;
        }
    }
    // The old module is shut down before the new one starts, and the new one processes in this
    // same frame. With no willing module, the old one is deactivated and nothing is processed.
    if (chosen != currentModule_.get()) {
        if (BaseInputModule* old = currentModule_.get()) old->DeactivateModule();
        currentModule_ = chosen;
        if (chosen) chosen->ActivateModule();
    }
    if (chosen) chosen->Process();
}

void EventSystem::ProcessFrame() {
    // The host's input answers whether a pointer is over the UI through the current system.
    if (InputSystem* system = InputSystem::Current(); system && !system->pointerOverUI) {
        // Captures nothing and looks up the current system on each call, so it stays valid when
        // event systems come and go; installed only if the slot is empty.
        system->pointerOverUI = [](int pointerId) {
            const EventSystem* es = current();
            return es && es->isActiveAndEnabled() && es->IsPointerOverGameObject(pointerId);
        };
    }
    if (EventSystem* es = current(); es && es->isActiveAndEnabled()) {
        // Layout comes first so that rays are tested against this frame's rectangles.
        Canvas::ForceUpdateCanvases();
        es->Tick();
    }
    // Runs even without an event system, so injected flags do not last into the next frame.
    InjectedInput::Default().EndFrame();
}

}  // namespace engine
