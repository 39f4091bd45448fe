#pragma once
// The bridge to an outside visual-scripting state-machine package. This build holds no such
// package, so raising an event in one of its state machines does nothing.

#include <string>

namespace engine {
class GameObject;
}

namespace QV {

class VisualScriptIntegration {
public:
    static void CallEvent(engine::GameObject* /*linkedObject*/, const std::string& /*eventName*/,
                          const std::string& /*fsmName*/) {}
    static void CallEvent(engine::GameObject* /*linkedObject*/, const std::string& /*eventName*/) {}
};

}  // namespace QV
