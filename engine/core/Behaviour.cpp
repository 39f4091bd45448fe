/*
 * Passes a component's enabled switch and its routines on to the objects that act on them: the
 * game object and the current routine scheduler.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    // With no current host there is no list to leave.
    if (Host* host = Host::Current()) host->UnregisterBehaviour(this);
}

void Behaviour::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before the behaviour is attached to an object, only the flag changes.
    if (gameObject()) gameObject()->RefreshActiveState();
}

int Behaviour::StartRoutine(Routine routine) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    if (!scheduler) {
        Log::Error("No routine scheduler is running", this);
        return 0;
    }
    // Only the object must be active; a disabled behaviour on it passes this test.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" +
                       (gameObject() ? gameObject()->name : std::string()) + "' is inactive!",
                   this);
        return 0;
    }
    return scheduler->Start(std::move(routine), this);
}

void Behaviour::StopRoutine(int routineId) {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->Stop(routineId);
}

void Behaviour::StopAllRoutines() {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->StopAll(this);
}

}  // namespace engine
