/*
 * Declares a hook with a direction and an optional reference to one draggable. The enum sits
 * inside the class, and the table after the class gives its values their names.
 */
#pragma once
// Runs when a draggable is grabbed or dropped, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class DragBase;

class EventMoveableGrab : public EventBase {
public:
    // The order matches EditorNames, where the grab entry comes before the drop entry.
    enum class GrabDrop { Grabbed = 0, Dropped = 1 };

    GrabDrop grabDrop = GrabDrop::Grabbed;
    engine::Ref<DragBase> draggable;

    EventMoveableGrab();
    EventMoveableGrab(int _id, std::string _label, ActionListAsset* _actionListAsset,
                      std::vector<int> _parameterIDs, GrabDrop _grabDrop, DragBase* _draggable);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(grabDrop);
        QV_FIELD(draggable);
    }

private:
    void OnGrabDrop(DragBase* dragBase, GrabDrop mode);
};
// These names are more than labels for a value: ConditionHelp puts them into its sentence in lower
// case, so they must read well after "is".
QV_ENUM_TABLE(EventMoveableGrab::GrabDrop, {EventMoveableGrab::GrabDrop::Grabbed, "Grabbed"},
              {EventMoveableGrab::GrabDrop::Dropped, "Dropped"})

}  // namespace QV
