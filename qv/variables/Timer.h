#pragma once
// A timer of the VariablesManager: counts from its start value to its end value in fixed
// steps at a fixed interval, optionally looping and mirrored into a global variable, running
// one list asset on each step and another on completion. The frame driver updates it.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace QV {

class ActionListAsset;
class GVar;

class Timer {
public:
    int id = 0;
    std::string label;
    bool linkToVariable = false;
    int variableID = 0;
    float updateIncreaseAmount = 1.0f;
    float updateFrequency = 1.0f;
    float minValue = 0.0f;
    float maxValue = 10.0f;
    bool loops = false;
    engine::Ref<ActionListAsset> actionListAssetOnUpdate;
    engine::Ref<ActionListAsset> actionListAssetOnComplete;
    bool onlyRunDuringGameplay = false;

    // Run state, not authored.
    float ticker = 0.0f;
    float unlinkedValue = 0.0f;
    bool isOn = false;

    Timer() = default;
    // A new timer with the lowest ID not in use.
    explicit Timer(std::span<const int> idArray);

    int ID() const { return id; }
    // "(Untitled)" stands in for an empty label, and is kept.
    const std::string& Label();
    void Label(const std::string& value) { label = value; }
    bool IsRunning() const { return isOn; }
    GVar* Variable();
    float Value();
    void Value(float value);
    float Progress();
    float StartValue() const { return updateIncreaseAmount > 0.0f ? minValue : maxValue; }
    float EndValue() const { return updateIncreaseAmount > 0.0f ? maxValue : minValue; }

    // One frame of counting.
    void Update();
    // Back to the start value, off, as at the start of a game.
    void SetDefaultState();
    void Start();
    void Resume(bool resetTicker = false);
    void Stop();

    // "id:on:value:ticker" per timer, joined with "|".
    static std::string CreateSaveData(std::vector<Timer>& timers);
    // A running timer carries on from its saved value and ticker.
    static void LoadSaveData(const std::string& dataString);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(id);
        QV_FIELD(label);
        QV_FIELD(linkToVariable);
        QV_FIELD(variableID);
        QV_FIELD(updateIncreaseAmount);
        QV_FIELD(updateFrequency);
        QV_FIELD(minValue);
        QV_FIELD(maxValue);
        QV_FIELD(loops);
        QV_FIELD(actionListAssetOnUpdate);
        QV_FIELD(actionListAssetOnComplete);
        QV_FIELD(onlyRunDuringGameplay);
    }

private:
    void RunUpdateStep();
    void RunAsset(ActionListAsset* asset);
    bool ShortOfEnd(float value) const {
        return updateIncreaseAmount > 0.0f ? value < maxValue : value > minValue;
    }

    // The linked global, looked up once: a pointer into the run-time list, which does not
    // change size while the game runs.
    GVar* variable_ = nullptr;
    bool variableLookedUp_ = false;
    bool warnedMinMax_ = false;
};

}  // namespace QV
