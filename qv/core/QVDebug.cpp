/*
 * Turns a log request into console output. The public overloads pick a level, say whether an
 * action is involved and hand everything to Write, which asks CanDisplay for a verdict, passes the
 * text through the debug-log event, and for a shown message adds the suffixes before sending it to
 * the engine log. Nothing is stored between calls beyond the constant closing text.
 */
#include "qv/core/QVDebug.h"

#include "engine/core/Log.h"
#include "qv/core/ActionDescription.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Info has no return of its own: it leaves the switch and shares the final return, so a value
// outside the enum is also logged as Info.
engine::LogType ToLogType(DebugLogType level) {
    switch (level) {
        case DebugLogType::Warning: return engine::LogType::Warning;
        case DebugLogType::Error: return engine::LogType::Error;
        case DebugLogType::Info: break;
    }
    return engine::LogType::Info;
}

}  // namespace

const std::string& QVDebug::suffix() {
    // Built on the first call and kept, so the returned reference stays valid and code that logs
    // during static initialisation finds it ready.
    static const std::string text = "\n\n -> QV debug logger";
    return text;
}

void QVDebug::Log(std::string_view message, const engine::Object* context) {
    Write(DebugLogType::Info, message, false, nullptr, nullptr, context);
}

void QVDebug::LogWarning(std::string_view message, const engine::Object* context) {
    Write(DebugLogType::Warning, message, false, nullptr, nullptr, context);
}

void QVDebug::LogError(std::string_view message, const engine::Object* context) {
    Write(DebugLogType::Error, message, false, nullptr, nullptr, context);
}

void QVDebug::Log(std::string_view message, const ActionList* actionList, const Action* action,
                  const engine::Object* context) {
    Write(DebugLogType::Info, message, true, actionList, action, context);
}

void QVDebug::LogWarning(std::string_view message, const ActionList* actionList,
                         const Action* action, const engine::Object* context) {
    Write(DebugLogType::Warning, message, true, actionList, action, context);
}

void QVDebug::LogError(std::string_view message, const ActionList* actionList,
                       const Action* action, const engine::Object* context) {
    Write(DebugLogType::Error, message, true, actionList, action, context);
}

bool QVDebug::CanDisplay(DebugLogType debugLogType) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return true;  // early start-up: show everything
    switch (settings->showDebugLogs) {
        case ShowDebugLogs::OnlyWarningsOrErrors: return debugLogType != DebugLogType::Info;
        case ShowDebugLogs::Never: return false;
        case ShowDebugLogs::Always: break;
    }
    return true;
}

std::string QVDebug::GetActionListSuffix(const ActionList* actionList, const Action* action) {
    if (actionList) {
        const int index = ActionIndexInList(actionList, action);
        // A negative index means the action is not in this list; control then falls through to the
        // category and title below.
        if (index >= 0) {
            return "\n(From Action #" + std::to_string(index) + " in ActionList '" +
                   ActionListName(actionList) + "')";
        }
    }
    if (action) return "\n(From Action '" + ActionCategoryAndTitle(action) + "')";
    return {};
}

void QVDebug::Write(DebugLogType level, std::string_view message, bool forAction,
                    const ActionList* actionList, const Action* action,
                    const engine::Object* context) {
    // The filter hears every message, shown or not, and is told which; the event is static,
    // so it works before any scene's EventManager exists.
    const bool isDisplayed = CanDisplay(level);
    std::string text =
        EventManager::Call_OnDebugLog(std::string(message), level, context, isDisplayed);
    // A hidden message stops only here, after the event has run, and whatever text the handlers
    // returned is dropped.
    if (!isDisplayed) return;

    const engine::Object* shownContext = context;
    if (forAction) {
        text += GetActionListSuffix(actionList, action);
        // A context given by the caller wins. The event above was told the caller's context, null
        // included, not this substitute.
        if (!shownContext) shownContext = ActionListObject(actionList);
    }
    text += suffix();
    engine::Log::Write(ToLogType(level), text, shownContext);
}

}  // namespace QV
