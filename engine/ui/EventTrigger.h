/*
 * Implements every handler interface at once and maps each to an EventTriggerType, so callbacks
 * can be attached to an object without writing a component class. An entry pairs one type with one
 * callback event; several entries may share a type. A new kind of event needs an enumerator, an
 * interface in the base list and a forwarding method.
 */
#pragma once
// Runs callbacks for chosen UI events of its object: each entry names an event and holds the
// handlers to call with its data.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The numbers are written out, so reordering the lines leaves each event's value unchanged. They
// do not follow the order of the base list: Drag is 5, while BeginDrag is 13.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16
};

// Because it implements all the handlers, an enabled trigger makes its object able to take any of
// these events, even with no entry for them. An event sent through ExecuteHierarchy therefore
// stops here and does not reach a parent.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        // Only a default for entries built by hand; AddEntry overwrites it.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<void(BaseEventData&)> callback;
    };

    // Held by pointer so that an entry keeps its address while the list grows.
    std::vector<std::unique_ptr<Entry>> triggers;

    Entry& AddEntry(EventTriggerType type);
    // Calls every entry of the type, in the order they were added.
    void Execute(EventTriggerType type, BaseEventData& data);

    void OnPointerEnter(PointerEventData& d) override;
    void OnPointerExit(PointerEventData& d) override;
    void OnPointerDown(PointerEventData& d) override;
    void OnPointerUp(PointerEventData& d) override;
    void OnPointerClick(PointerEventData& d) override;
    void OnInitializePotentialDrag(PointerEventData& d) override;
    void OnBeginDrag(PointerEventData& d) override;
    void OnDrag(PointerEventData& d) override;
    void OnEndDrag(PointerEventData& d) override;
    void OnDrop(PointerEventData& d) override;
    void OnScroll(PointerEventData& d) override;
    void OnUpdateSelected(BaseEventData& d) override;
    void OnSelect(BaseEventData& d) override;
    void OnDeselect(BaseEventData& d) override;
    void OnMove(AxisEventData& d) override;
    void OnSubmit(BaseEventData& d) override;
    void OnCancel(BaseEventData& d) override;

    template <class V>
    void Reflect(V& v) {
        // Visits the base's fields only; the entries in triggers are not reflected.
        QV_BASE(UIBehaviour);
    }
};

}  // namespace engine
