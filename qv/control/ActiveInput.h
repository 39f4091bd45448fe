#pragma once
// A named input button or axis bound to an action-list asset: when the input fires in one of
// the allowed game states, the asset runs. The settings keep the list; each can be switched
// on and off in play, and its state is saved.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/input/InputName.h"
#include "qv/control/SimulateInputType.h"
#include "qv/core/GameState.h"

namespace QV {

class ActionListAsset;

enum class ActiveInputButtonType { OnButtonDown = 0, OnButtonUp = 1 };
QV_ENUM_TABLE(ActiveInputButtonType, {ActiveInputButtonType::OnButtonDown, "OnButtonDown"},
              {ActiveInputButtonType::OnButtonUp, "OnButtonUp"})

class ActiveInput {
public:
    std::string label;
    int ID = 0;
    std::string inputName;
    bool enabledOnStart = true;
    FlagsGameState gameStateFlags = FlagsGameState::Normal;
    // The single state of older data, turned into gameStateFlags by Upgrade.
    GameState gameState = GameState::Normal;
    engine::Ref<ActionListAsset> actionListAsset;
    SimulateInputType inputType = SimulateInputType::Button;
    float axisThreshold = 0.2f;
    ActiveInputButtonType buttonType = ActiveInputButtonType::OnButtonDown;
    bool isEnabled = false;  // run-time only
    bool hasUpgraded = false;

    ActiveInput() = default;
    // The first ID from 1 that none of the existing ones takes.
    explicit ActiveInput(const std::vector<int>& idArray);
    explicit ActiveInput(int id) : ID(id) {}

    // The label, first filled from the input name (or "(Untitled)") when empty.
    const std::string& Label();
    bool IsEnabled() const { return isEnabled; }
    // Switching on needs an input name; switching off always works.
    void IsEnabled(bool value);
    void SetDefaultState() { isEnabled = enabledOnStart; }
    bool IsGameStateValid(GameState state) const;

    // Whether the input fired this frame in an allowed state (its asset then runs).
    bool TestForInput();
    bool TriggerIfStateMatches();

    // Older data: numbers the inputs when none has an ID yet, and turns the single state
    // into flags.
    static void Upgrade();
    // Tests the settings' inputs in order; the first that fires ends the pass.
    static void UpdateActiveInputs();

    // "ID:1" or "ID:0" for each input, joined by "|".
    static std::string CreateSaveData(const std::vector<ActiveInput>& activeInputs);
    // Every input of the settings with a listed ID takes its state (1 on, anything else off).
    static void LoadSaveData(const std::string& text);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(ID);
        QV_FIELD(inputName);
        QV_FIELD(enabledOnStart);
        QV_FIELD(gameStateFlags);
        QV_FIELD(gameState);
        QV_FIELD(actionListAsset);
        QV_FIELD(inputType);
        QV_FIELD(axisThreshold);
        QV_FIELD(buttonType);
        QV_FIELD(hasUpgraded);
    }

private:
    // The input looked up once, again whenever inputName changes.
    const engine::InputName& Handle();
    engine::InputName handle_;
};

}  // namespace QV
