#pragma once
// A way from a snap point on to another track.

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace QV {

class DragTrack;
class Moveable_Drag;
enum class DragMovementCalculation;

class TrackSnapConnection {
public:
    engine::Ref<DragTrack> connectedTrack;

    // The connected track exists, supports connections and has a snap point.
    bool IsValid() const;
    // CursorPosition: the screen distance to the connected track (lower wins); DragVector:
    // how well the drag force points along it (higher magnitude wins).
    float EvaluateInputScore(DragMovementCalculation calculation, Moveable_Drag* draggable,
                             const engine::Vector3& dragForce) const;
    // Snaps the draggable to the connected track at its enabled point nearest the object.
    void MakeConnection(Moveable_Drag* draggable) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(connectedTrack);
    }
};

}  // namespace QV
