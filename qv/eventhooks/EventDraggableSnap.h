#pragma once
// Runs when a draggable snaps to a region of a drag track, optionally only for one draggable and
// one track.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class DragBase;
class DragTrack;
class TrackSnapData;

class EventDraggableSnap : public EventBase {
public:
    engine::Ref<DragBase> draggable;
    engine::Ref<DragTrack> dragTrack;

    EventDraggableSnap();
    EventDraggableSnap(int _id, std::string _label, ActionListAsset* _actionListAsset,
                       std::vector<int> _parameterIDs, DragBase* _draggable, DragTrack* _dragTrack);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(draggable);
        QV_FIELD(dragTrack);
    }

private:
    void OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData);
};

}  // namespace QV
