#pragma once
// The points of the frame at which the host lets waiting routines run.

namespace engine {

enum class RoutineSlot {
    FixedUpdate,  // after each physics step
    Update,       // after Update: next frame, seconds and predicate waits
    EndOfFrame,   // after the GUI pass
};

}  // namespace engine
