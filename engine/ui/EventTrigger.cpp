/*
 * Turns each handler call into a lookup by event type: the On... methods pass their type and data
 * to Execute, which raises the callbacks of the matching entries. Entries are owned by the
 * triggers list, which AddEntry fills and which callers may also edit directly.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

// The returned reference survives later additions: when the vector grows it moves the owning
// pointers, not the entries.
EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    auto entry = std::make_unique<Entry>();
    entry->eventID = type;
    triggers.push_back(std::move(entry));
    return *triggers.back();
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& data) {
    // Entries added by a callback wait for the next event.
    const size_t count = triggers.size();
    // Indexed rather than iterated, because a callback that adds an entry may reallocate the
    // vector and invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        // The list is public and may hold null pointers, which are skipped.
        if (triggers[i] && triggers[i]->eventID == type) triggers[i]->callback.Raise(data);
    }
}

// The data arrives at the callbacks as BaseEventData, so one that needs pointer fields has to cast
// it back.
void EventTrigger::OnPointerEnter(PointerEventData& d) {
    Execute(EventTriggerType::PointerEnter, d);
}
void EventTrigger::OnPointerExit(PointerEventData& d) {
    Execute(EventTriggerType::PointerExit, d);
}
void EventTrigger::OnPointerDown(PointerEventData& d) {
    Execute(EventTriggerType::PointerDown, d);
}
void EventTrigger::OnPointerUp(PointerEventData& d) {
    Execute(EventTriggerType::PointerUp, d);
}
void EventTrigger::OnPointerClick(PointerEventData& d) {
    Execute(EventTriggerType::PointerClick, d);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
    Execute(EventTriggerType::InitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) {
    Execute(EventTriggerType::BeginDrag, d);
}
void EventTrigger::OnDrag(PointerEventData& d) {
    Execute(EventTriggerType::Drag, d);
}
void EventTrigger::OnEndDrag(PointerEventData& d) {
    Execute(EventTriggerType::EndDrag, d);
}
void EventTrigger::OnDrop(PointerEventData& d) {
    Execute(EventTriggerType::Drop, d);
}
void EventTrigger::OnScroll(PointerEventData& d) {
    Execute(EventTriggerType::Scroll, d);
}
void EventTrigger::OnUpdateSelected(BaseEventData& d) {
    Execute(EventTriggerType::UpdateSelected, d);
}
void EventTrigger::OnSelect(BaseEventData& d) {
    Execute(EventTriggerType::Select, d);
}
void EventTrigger::OnDeselect(BaseEventData& d) {
    Execute(EventTriggerType::Deselect, d);
}
// As with pointer events, callbacks see the axis data through its base type.
void EventTrigger::OnMove(AxisEventData& d) {
    Execute(EventTriggerType::Move, d);
}
void EventTrigger::OnSubmit(BaseEventData& d) {
    Execute(EventTriggerType::Submit, d);
}
void EventTrigger::OnCancel(BaseEventData& d) {
    Execute(EventTriggerType::Cancel, d);
}

}  // namespace engine
