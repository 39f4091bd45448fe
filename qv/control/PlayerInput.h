#pragma once
// Turns touches, mouse, keys and axes into the scene's click, drag and movement states.
// Inert until input reading lands: nothing is ever clicked.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace QV {

// The pointer's state this frame.
enum class MouseState {
    Normal = 0,
    SingleClick = 1,
    RightClick = 2,
    DoubleClick = 3,
    HeldDown = 4,
    LetGo = 5,
};
QV_ENUM_TABLE(MouseState, {MouseState::Normal, "Normal"}, {MouseState::SingleClick, "SingleClick"},
              {MouseState::RightClick, "RightClick"}, {MouseState::DoubleClick, "DoubleClick"},
              {MouseState::HeldDown, "HeldDown"}, {MouseState::LetGo, "LetGo"})

// What the pointer is dragging this frame.
enum class DragState {
    None = 0,
    Player = 1,
    Inventory = 2,
    PreInventory = 3,
    Menu = 4,
    ScreenArrows = 5,
    Moveable = 6,
    _Camera = 7,
    PreMoveable = 8,
};
QV_ENUM_TABLE(DragState, {DragState::None, "None"}, {DragState::Player, "Player"},
              {DragState::Inventory, "Inventory"}, {DragState::PreInventory, "PreInventory"},
              {DragState::Menu, "Menu"}, {DragState::ScreenArrows, "ScreenArrows"},
              {DragState::Moveable, "Moveable"}, {DragState::_Camera, "_Camera"},
              {DragState::PreMoveable, "PreMoveable"})

// What a simulated input presses: a named button, or an axis held at a value.
enum class SimulateInputType { Button = 0, Axis = 1 };
QV_ENUM_TABLE(SimulateInputType, {SimulateInputType::Button, "Button"},
              {SimulateInputType::Axis, "Axis"})

class Container;

class PlayerInput : public engine::Behaviour {
public:
    // The framework's game time scale, restored when the game leaves Paused.
    float timeScale = 1.0f;
    // This frame's click state; reading the pointer into it comes with input.
    MouseState mouseState = MouseState::Normal;
    // The framework's pointer position in pixels, origin bottom left.
    engine::Vector2 mousePosition{0.0f, 0.0f};
    DragState dragState = DragState::None;
    // Keys or a controller may drive menus during gameplay.
    bool canKeyboardControlMenusDuringGameplay = false;
    bool cursorIsLocked = false;
    // The container whose menu is open.
    engine::Ref<Container> activeContainer;

    void OnInitGameEngine();
    void UpdateInput();
    void DetectConversationInputs();
    void UpdateDirectInput(bool isInGameplay);
    void DetectConversationNumerics();
    void DrawDragLine();
    void _FixedUpdate();
    // Releases a held draggable object.
    void LetGo();

    // True while a conversation is active or, with alsoPendingOption, one is pending.
    bool IsInConversation(bool alsoPendingOption = false) const;
    MouseState GetMouseState(bool forScene = true) const;
    // Consumes this frame's click.
    void ResetMouseClick() { mouseState = MouseState::Normal; }
    void ResetClick() { mouseState = MouseState::Normal; }
    // The pointer with y measured downwards (GUI pixels).
    engine::Vector2 GetInvertedMouse() const;
    // Whether a named button went down (up) this frame; an undefined name reads as false.
    bool InputGetButtonDown(const std::string& buttonName, bool showError = false) const;
    bool InputGetButtonUp(const std::string& buttonName) const;
    // Presses a button, or holds an axis, as if the player did (comes with input reading).
    void SimulateInput(SimulateInputType simulateInputType, const std::string& axisName,
                       float axisValue);
    // Ends the running conversation (none until conversations land).
    void EndConversation();
    // A selected inventory item may be dragged from where the pointer is now.
    void EnforcePreInventoryDragState();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(timeScale);
    }

private:
    bool readClick_ = false;
};

}  // namespace QV
