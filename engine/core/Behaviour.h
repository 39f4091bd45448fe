#pragma once
// A component with an enabled switch and the engine's lifecycle callbacks.

#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"

namespace engine {

class Collider2D;
class Collision2D;
class Collider;
class Collision;
class Routine;

// The per-frame passes of the host. A behaviour is called only in the passes whose callback
// its class overrides, so the many behaviours without per-frame work cost nothing a frame.
enum FramePass : unsigned char {
    kUpdatePass = 1,
    kLateUpdatePass = 2,
    kFixedUpdatePass = 4,
    kGUIPass = 8,
    kAllPasses = 15,
};

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled, on an object active in its hierarchy, and awake.
    bool isActiveAndEnabled() const { return enabledState_; }

    // Lifecycle callbacks, called by the host.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(Collision2D*) {}
    virtual void OnCollisionStay2D(Collision2D*) {}
    virtual void OnCollisionExit2D(Collision2D*) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(Collision*) {}
    virtual void OnCollisionStay(Collision*) {}
    virtual void OnCollisionExit(Collision*) {}

    // The handlers this class answers to by name (SendMessage).
    virtual MessageTable GetMessageTable() const { return {}; }

    // Routines run on the host's scheduler and stop with this component or when its object
    // is deactivated. Returns 0 when the routine finished at once or could not start.
    int StartRoutine(Routine routine);
    void StopRoutine(int routineId);
    void StopAllRoutines();

    // The passes the host calls this behaviour in (every pass unless its creator knew its
    // class: see FramePassesOf). Set before the behaviour wakes.
    unsigned char framePasses() const { return framePasses_; }
    void framePasses(unsigned char passes) { framePasses_ = passes; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Component);
        v("enabled", enabled_);
    }

private:
    friend class GameObject;
    friend class Host;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable was called and OnDisable not since
    int hostSlot_ = -1;          // index in the host's list, for O(1) removal
    unsigned char framePasses_ = kAllPasses;
    int passSlots_[4] = {-1, -1, -1, -1};  // index in each pass list the host keeps
    const std::type_info* hostType_ = nullptr;  // the class the host lists it under
    int typeSlot_ = -1;                          // index in that class's list
};

// The passes whose callbacks T (or a class between it and Behaviour) overrides: the member
// that name lookup finds is then not Behaviour's own. A callback that cannot be named from
// here (hidden, or overloaded) counts as overridden.
#define QV_FRAME_PASS_OF(T, callback, pass)                                             \
    if constexpr (!requires { &T::callback; }) {                                        \
        passes |= pass;                                                                 \
    } else if constexpr (!std::is_same_v<decltype(&T::callback), void (Behaviour::*)()>) { \
        passes |= pass;                                                                 \
    }

template <class T>
constexpr unsigned char FramePassesOf() {
    unsigned char passes = 0;
    QV_FRAME_PASS_OF(T, Update, kUpdatePass)
    QV_FRAME_PASS_OF(T, LateUpdate, kLateUpdatePass)
    QV_FRAME_PASS_OF(T, FixedUpdate, kFixedUpdatePass)
    QV_FRAME_PASS_OF(T, OnGUI, kGUIPass)
    return passes;
}

#undef QV_FRAME_PASS_OF

// A component with a value its data could not give (see CanBeKeptFromRunning) starts disabled.
inline void KeepFromRunning(Behaviour& behaviour) {
    behaviour.enabled(false);
}

}  // namespace engine
