/*
 * Picks the input source, turns pointer movement into exit and enter events, and keeps the event
 * objects that modules hand to handlers. Enabling or disabling a module makes the EventSystem on
 * the same object refresh its modules. Hover state lives in the PointerEventData passed in, not in
 * the module: pointerEnter is the innermost target and hovered the objects that got an enter
 * event. The base and axis event objects are made on first use and reused, so their contents last
 * only until the next request.
 */
#include "engine/ui/BaseInputModule.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/HostUIInput.h"

namespace engine {

// The result is never null: with no override and no current InputSystem it falls back to the
// injected input, engaged or not.
BaseInput* BaseInputModule::input() const {
    if (inputOverride_) return inputOverride_;
    InjectedInput& injected = InjectedInput::Default();
    if (!injected.engaged() && InputSystem::Current()) return &HostUIInput::Default();
    return &injected;
}

EventSystem* BaseInputModule::eventSystem() const {
    return GetComponent<EventSystem>();
}

void BaseInputModule::OnEnable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

// Takes the first candidate that still has an object, so the caller's order decides which hit
// wins. With none, the result is a default one, whose gameObject callers should test.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates) {
        if (r.gameObject) return r;
    }
    return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // Nothing under the pointer, or it left the window: every hovered object is exited.
    if (!newEnter || !data.pointerEnter) {
        for (auto& hovered : data.hovered) {
            if (hovered)
                ExecuteEvents::Execute<IPointerExitHandler>(
                    hovered.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;

    // The nearest object that holds both the old and the new target stays entered.
    GameObject* common = nullptr;
    // With the old target at A/B/C and the new one at A/D, the search climbs C, B, A and stops at
    // A: C and B are exited, D is entered, and A gets no event. Without a shared ancestor common
    // stays null and both walks run to the root.
    for (GameObject* a = data.pointerEnter.get(); a && !common; a = a->parent()) {
        for (GameObject* b = newEnter; b; b = b->parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    if (data.pointerEnter) {
        for (GameObject* g = data.pointerEnter.get(); g && g != common; g = g->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            // Removes the exited object so a later full exit can't send it a second exit event;
            // references whose object is gone are dropped too.
            std::erase_if(data.hovered,
                          [g](const Ref<GameObject>& r) { return !r || r.get() == g; });
        }
    }
    data.pointerEnter = newEnter;
    for (GameObject* g = newEnter; g && g != common; g = g->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(g);
    }
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    if (!baseEventData_) baseEventData_ = std::make_unique<BaseEventData>(eventSystem());
    baseEventData_->Reset();
    return *baseEventData_;
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
    if (!axisEventData_) axisEventData_ = std::make_unique<AxisEventData>(eventSystem());
    AxisEventData& a = *axisEventData_;
    a.Reset();
    a.moveVector = {x, y};
    // Compares squares to avoid a root: (0.3, 0.4) with a dead zone of 0.6 gives 0.25 < 0.36, so
    // None. Past the dead zone the larger axis wins, and equal sizes count as vertical.
    if (x * x + y * y < deadZone * deadZone) {
        a.moveDir = MoveDirection::None;
    } else if (std::abs(x) > std::abs(y)) {
        a.moveDir = x > 0 ? MoveDirection::Right : MoveDirection::Left;
    } else {
        a.moveDir = y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    return a;
}

}  // namespace engine
