#pragma once
// Plays an input script into the current input system, frame by frame (by Time.frameCount),
// for headless runs and tests. Events whose frame has passed when the device first samples
// are skipped. Steady-state sampling allocates nothing.

#include <cstddef>
#include <vector>

#include "engine/core/HostModule.h"
#include "engine/input/InputScript.h"

namespace engine {

class InputSystem;

class ScriptedInputDevice : public HostModule {
public:
    explicit ScriptedInputDevice(InputScript script);

    void SampleInput() override;
    // True once every event has started and ended.
    bool finished() const { return next_ >= script_.events.size() && active_.empty(); }

private:
    void Start(InputSystem& input, const InputScriptEvent& e);
    void DropAxis(const InputScriptEvent& e);
    // Releases on the event's last frame, or moves a drag; true when the event is over.
    bool Continue(InputSystem& input, const InputScriptEvent& e, int frame);

    InputScript script_;
    size_t next_ = 0;
    std::vector<size_t> active_;  // events under way, in the order they started
};

}  // namespace engine
