#pragma once
// The framework's logger: every subsystem reports problems and progress through here, with the
// object concerned, instead of throwing across subsystems. Each message first passes the
// debug-log filter event (EventManager::OnDebugLog), whose handlers may replace it, and is shown
// on the engine console only at the levels the settings allow.

#include <string>
#include <string_view>

#include "qv/core/DebugLogType.h"

namespace engine {
class Object;
}

namespace QV {

class Action;
class ActionList;

class QVDebug {
public:
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const engine::Object* context = nullptr);

    // Logged on behalf of an action: the text names the action and its list, and the console
    // links the message to the list when no context is given.
    static void Log(std::string_view message, const ActionList* actionList, const Action* action,
                    const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const ActionList* actionList,
                           const Action* action, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const ActionList* actionList,
                         const Action* action, const engine::Object* context = nullptr);

    // Whether the settings' showDebugLogs lets a message of this level through; everything is
    // shown before a settings manager exists.
    static bool CanDisplay(DebugLogType debugLogType);
    // "\n(From Action #2 in ActionList 'Intro')", or by category and title when the action is
    // not in the list, or empty without an action.
    static std::string GetActionListSuffix(const ActionList* actionList, const Action* action);

    // Ends every shown message: "\n\n -> QV debug logger".
    static const std::string& suffix();

private:
    static void Write(DebugLogType level, std::string_view message, bool forAction,
                      const ActionList* actionList, const Action* action,
                      const engine::Object* context);
};

}  // namespace QV
