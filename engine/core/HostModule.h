#pragma once
// A piece of the host that takes part in the frame (input devices, physics worlds, the
// renderer). Modules run in the order they were added.

namespace engine {

class HostModule {
public:
    virtual ~HostModule() = default;
    virtual void SampleInput() {}
    // One physics step of the given length, contacts and trigger callbacks included.
    virtual void PhysicsStep(float) {}
    // After the per-frame pass and its routines, before the late pass (timeline directors).
    virtual void AfterUpdate() {}
    virtual void Render() {}
    // The immediate-mode GUI pass: key events first, then exactly one draw event.
    virtual void BeginGUI() {}
    virtual void EndGUI() {}
    virtual void Present() {}
};

}  // namespace engine
