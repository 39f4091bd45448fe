/*
 * Settings for placing a draggable at a point on a track. Which of them apply depends on newTrack:
 * when it resolves, only positionAlong is used with it; otherwise the move follows the current
 * track and the remaining settings shape it. Run may be called repeatedly while a move is waited
 * for, whereas Skip finishes in a single call.
 */
#pragma once
// Moves a draggable along its track, at once or at a speed, or onto a new track.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class DragTrack;
class Moveable_Drag;

class ActionTrackSet : public Action {
public:
    engine::Ref<Moveable_Drag> dragObject;
    int dragConstantID = 0;
    int dragParameterID = -1;
    engine::Ref<DragTrack> newTrack;
    int newTrackConstantID = 0;
    float positionAlong = 0.0f;
    int positionParameterID = -1;
    // Used only without isInstant and without a new track. At 0 or below the action does not wait,
    // even when told to.
    float speed = 200.0f;
    bool isInstant = false;
    bool removePlayerControl = false;
    bool stopOnCollide = false;
    // Passed on only for a timed move with stopOnCollide set.
    int layerMask = 1;

    // Both are filled by AssignValues and not reflected. A null draggable makes Run and Skip do
    // nothing, and a null track means staying on the current one.
    engine::Ref<Moveable_Drag> runtimeDragObject;
    engine::Ref<DragTrack> runtimeNewTrack;

    ActionCategory Category() const override { return ActionCategory::Moveable; }
    std::string Title() const override { return "Set track position"; }
    std::string Description() const override {
        return "Moves a Draggable object along its track automatically to a specific point. The "
               "effect will be disabled once the object reaches the intended point, or the "
               "Action is run again with the speed value set as a negative number.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(dragObject);
        QV_FIELD(dragConstantID);
        QV_FIELD(dragParameterID);
        QV_FIELD(newTrack);
        QV_FIELD(newTrackConstantID);
        QV_FIELD(positionAlong);
        QV_FIELD(positionParameterID);
        QV_FIELD(speed);
        QV_FIELD(isInstant);
        QV_FIELD(removePlayerControl);
        QV_FIELD(stopOnCollide);
        QV_FIELD(layerMask);
    }
};

}  // namespace QV
