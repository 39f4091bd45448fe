/*
 * Steps a value between two limits at a fixed interval and runs action lists and events as it
 * goes. The value sits either in the timer or in a linked global variable, and the Value pair
 * hides which, so the other methods work the same for both. Start or Resume switches the timer on,
 * Update counts the ticker down and takes the steps, and the end either loops or completes. Save
 * data carries the on state, value and ticker, so a loaded timer continues in mid-interval.
 */
#include "qv/variables/Timer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/formats/FloatText.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/EventManager.h"
#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/variables/GVar.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

namespace {

float ParseOrZero(std::string_view text) {
    const auto parsed = engine::FloatText::ParseFloat(text);
    return parsed ? *parsed : 0.0f;
}

// Parses as a double and cuts off the fraction, so "2.9" gives 2. The range test comes before the
// cast because converting a value that does not fit in an int is undefined; "3000000000" gives 0.
// Writing the test in negated form also catches NaN.
int ParseIntOrZero(std::string_view text) {
    const auto parsed = engine::FloatText::ParseDouble(text);
    if (!parsed) return 0;
    const double value = *parsed;
    if (!(value >= -2147483648.0 && value <= 2147483647.0)) return 0;
    return static_cast<int>(value);
}

// Always gives at least one piece, so callers may read the first without a check; "a||b" gives
// "a", "" and "b". The pieces are views into the given text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t next = text.find(separator, start);
        pieces.push_back(text.substr(start, next == std::string_view::npos ? next : next - start));
        if (next == std::string_view::npos) break;
        start = next + 1;
    }
    return pieces;
}

}  // namespace

Timer::Timer(std::span<const int> idArray) : id(IDAllocation::LowestFreeID(idArray, 0)) {}

const std::string& Timer::Label() {
    if (label.empty()) label = "(Untitled)";
    return label;
}

GVar* Timer::Variable() {
    if (!linkToVariable) return nullptr;
    // The cached pointer is checked against the list each time: a restart refills it.
    RuntimeVariables* runtime =
        KickStarter::persistentEngine() ? KickStarter::runtimeVariables() : nullptr;
    if (!runtime) return nullptr;
    std::vector<GVar>& globals = runtime->globalVars;
    // The cached variable must still lie within the list and carry the wanted ID. The ID test also
    // catches a refill that reuses the same memory in another order.
    if (variable_ &&
        (globals.empty() || variable_ < globals.data() ||
         variable_ >= globals.data() + globals.size() || variable_->id != variableID)) {
        variable_ = nullptr;
        variableLookedUp_ = false;
    }
    if (!variableLookedUp_) {
        variable_ = nullptr;
        for (GVar& global : globals) {
            if (global.id == variableID) {
                variable_ = &global;
                break;
            }
        }
        // A failed search is not remembered, so a variable that appears later is still found.
        variableLookedUp_ = variable_ != nullptr;
    }
    return variable_;
}

float Timer::Value() {
    if (!linkToVariable) return unlinkedValue;
    GVar* linked = Variable();
    if (!linked) return 0.0f;
    return linked->type == VariableType::Float ? linked->floatVal : static_cast<float>(linked->val);
}

// Stores the value in the timer or in the linked variable, then uploads the latter so that its own
// link follows. An integer variable may not hold exactly what was passed in, so callers that need
// the stored value read it back.
void Timer::Value(float value) {
    if (!linkToVariable) {
        unlinkedValue = value;
        return;
    }
    GVar* linked = Variable();
    if (!linked) return;
    if (linked->type == VariableType::Float) {
        linked->FloatValue(value);
    } else {
        linked->IntegerValue(GVar::FloatToInt(value));
    }
    linked->Upload(VariableLocation::Global);
}

float Timer::Progress() {
    // Also avoids dividing by zero when the limits are equal. With limits 2 and 10, a value of 4
    // gives 0.25.
    if (maxValue <= minValue) return 0.0f;
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// Forgets the cached variable and resets the timer's own value; a linked variable's value is not
// touched.
void Timer::SetDefaultState() {
    isOn = false;
    variable_ = nullptr;
    variableLookedUp_ = false;
    warnedMinMax_ = false;
    unlinkedValue = StartValue();
}

void Timer::RunAsset(ActionListAsset* asset) {
    if (asset) asset->Interact();
}

void Timer::Start() {
    // std::clamp needs its upper limit to be no lower than its lower one, hence the std::max for a
    // reversed range.
    const float clamped = std::clamp(Value(), minValue, std::max(minValue, maxValue));
    Value(clamped);
    const bool atEnd = updateIncreaseAmount > 0.0f ? clamped >= maxValue : clamped <= minValue;
    if (atEnd && !loops) Value(StartValue());
    // A timer that is already running has only had its value brought into range, or sent back to
    // the start from a finished end. It raises no second start event.
    if (isOn) return;
    isOn = true;
    Value(StartValue());
    ticker = updateFrequency;
    RunAsset(actionListAssetOnUpdate.get());
    EventManager::Call_OnTimerStart(this);
}

// Carries on from the present value, unlike Start. Without resetTicker, the rest of the
// interrupted interval is still waited out.
void Timer::Resume(bool resetTicker) {
    if (isOn) return;
    isOn = true;
    Value(std::clamp(Value(), minValue, std::max(minValue, maxValue)));
    if (resetTicker) ticker = updateFrequency;
    EventManager::Call_OnTimerStart(this);
}

void Timer::Stop() {
    if (isOn) isOn = false;
}

void Timer::RunUpdateStep() {
    RunAsset(actionListAssetOnUpdate.get());
    EventManager::Call_OnTimerUpdate(this);
}

void Timer::Update() {
    if (!isOn || updateIncreaseAmount == 0.0f || updateFrequency <= 0.0f) return;
    if (KickStarter::persistentEngine()) {
        if (SceneChanger* changer = KickStarter::sceneChanger(); changer && changer->isLoading)
            return;
        if (onlyRunDuringGameplay) {
            StateHandler* handler = KickStarter::stateHandler();
            if (handler && !handler->IsInGameplay()) return;
        }
    }
    // Equal limits are refused too, since there would be nothing to step through.
    if (minValue >= maxValue) {
        // Reported once per misconfiguration rather than every frame.
        if (!warnedMinMax_) {
            QVDebug::LogWarning("Timer " + Label() +
                                " must have a 'Max value' greater than its 'Min value'");
            warnedMinMax_ = true;
        }
        return;
    }
    // Arms the warning again, in case the limits are broken later.
    warnedMinMax_ = false;

    // With a frequency of 0.5, a frame of 1.2 seconds gives one step and then a fresh wait of 0.5.
    ticker -= engine::Time::deltaTime();
    if (ticker > 0.0f) return;
    // At most one tick per frame: the overshoot is dropped.
    ticker = updateFrequency;

    // The ticker has already been reset, so this warning comes once per interval, not every frame.
    if (linkToVariable && !Variable()) {
        engine::Log::Warning("Cannot find Global variable with ID = " + std::to_string(variableID) +
                             " for Timer " + Label());
        return;
    }

    const float value = Value() + updateIncreaseAmount;
    Value(value);
    // Read back because the linked variable may have converted the value on the way in.
    const float reached = Value();
    if (ShortOfEnd(reached)) {
        RunUpdateStep();
        return;
    }
    if (loops) {
        // A value that lands exactly on the end is kept for this step; with an end of 3, reaching
        // 3 stays and reaching 4 goes back to the start value.
        if (reached != EndValue()) Value(StartValue());
        RunUpdateStep();
        return;
    }
    Value(EndValue());
    // Stopping comes before the action list and the event, so that either can call Start again. On
    // a timer still running Start would return early, and a later Stop would undo it.
    Stop();
    RunAsset(actionListAssetOnComplete.get());
    EventManager::Call_OnTimerComplete(this);
}

// Writes ID, on flag, value and ticker for each timer, in the form "3:1:2.5:0.5|4:0:0:1".
// LoadSaveData reads the fields by position, so their order must match.
std::string Timer::CreateSaveData(std::vector<Timer>& timers) {
    std::string text;
    for (Timer& timer : timers) {
        if (!text.empty()) text += '|';
        text += std::to_string(timer.id);
        text += timer.isOn ? ":1:" : ":0:";
        text += engine::FloatText::Format(timer.Value());
        text += ':';
        text += engine::FloatText::Format(timer.ticker);
    }
    return text;
}

// Restores the timers named in the text and leaves others as they are. Fields absent from the end
// of a record count as off or zero.
void Timer::LoadSaveData(const std::string& dataString) {
    VariablesManager* manager = KickStarter::variablesManager();
    if (dataString.empty() || !manager || manager->timers.empty()) return;
    for (std::string_view record : Split(dataString, '|')) {
        const std::vector<std::string_view> fields = Split(record, ':');
        const int id = ParseIntOrZero(fields[0]);
        Timer* timer = manager->GetTimer(id);
        if (!timer) {
            QVDebug::LogWarning("Cannot load the state of Timer ID " + std::to_string(id) +
                                " - no Timer with that ID exists.");
            continue;
        }
        const bool on = fields.size() > 1 && ParseIntOrZero(fields[1]) == 1;
        const float value = fields.size() > 2 ? ParseOrZero(fields[2]) : 0.0f;
        const float ticker = fields.size() > 3 ? ParseOrZero(fields[3]) : 0.0f;
        // The state is set directly, not through Start or Resume, so loading raises no start event
        // and keeps the saved ticker.
        timer->isOn = false;
        timer->ticker = ticker;
        timer->Value(value);
        engine::Log::Info("Load value:" + engine::FloatText::Format(value));
        if (on) {
            // Carries on where it was saved, rather than starting over.
            timer->isOn = true;
        } else {
            timer->Stop();
        }
    }
}

}  // namespace QV
