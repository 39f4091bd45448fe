#pragma once
// The hand-over to an outside visual state-machine kit, which is not part of this build: events
// go nowhere, reads give neutral values and writes do nothing.

#include <string>

#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class VisualScriptIntegration {
public:
    static bool IsDefinePresent() { return false; }
    static void CallEvent(engine::GameObject* /*object*/, const std::string& /*eventName*/) {}
    static void CallEvent(engine::GameObject* /*object*/, const std::string& /*eventName*/,
                          const std::string& /*fsmName*/) {}
    static int GetGlobalInt(const std::string& /*name*/) { return 0; }
    static bool GetGlobalBool(const std::string& /*name*/) { return false; }
    static float GetGlobalFloat(const std::string& /*name*/) { return 0.0f; }
    static std::string GetGlobalString(const std::string& /*name*/) { return {}; }
    static engine::Vector3 GetGlobalVector3(const std::string& /*name*/) {
        return engine::Vector3(0.0f);
    }
    static engine::Object* GetGlobalObject(const std::string& /*name*/) { return nullptr; }
    static void SetGlobalInt(const std::string& /*name*/, int /*value*/) {}
    static void SetGlobalBool(const std::string& /*name*/, bool /*value*/) {}
    static void SetGlobalFloat(const std::string& /*name*/, float /*value*/) {}
    static void SetGlobalString(const std::string& /*name*/, const std::string& /*value*/) {}
    static void SetGlobalVector3(const std::string& /*name*/, const engine::Vector3& /*value*/) {}
};

}  // namespace QV
