#pragma once
// Turns touches, mouse, keys and axes into the scene's click, drag and movement states.
// Inert until input reading lands: nothing is ever clicked.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "engine/routines/Routine.h"
#include "qv/save/MainData.h"

namespace QV {

class Container;
class Conversation;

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
    // The conversation whose options show, and the one whose chosen option waits for the
    // conversation delay.
    engine::Ref<Conversation> activeConversation;
    engine::Ref<Conversation> pendingOptionConversation;
    // The framework's pointer position in pixels, origin bottom left.
    engine::Vector2 mousePosition{0.0f, 0.0f};
    DragState dragState = DragState::None;
    // Keys or a controller may drive menus during gameplay.
    bool canKeyboardControlMenusDuringGameplay = false;
    bool cursorIsLocked = false;
    // The open container, whose menu shows its contents; none when none is open.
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
    // Ends the active conversation: it is cleared, then its end event is raised.
    void EndConversation();
    // Marks the conversation pending, waits Dialog.conversationDelay of frame time (counted
    // at frame ends), runs the callback, and clears the mark if it still names it.
    void DelayConversation(Conversation* conversation, std::function<void()> callback);
    Conversation* PendingOptionConversation() const;
    void PendingOptionConversation(Conversation* conversation);
    // A selected inventory item may be dragged from where the pointer is now.
    void EnforcePreInventoryDragState();

    // The toggled cursor is on.
    bool toggleCursorOn = false;
    // The input fields of the main save record.
    MainData SaveMainData(MainData mainData);
    void LoadMainData(const MainData& mainData);
    // After any load.
    void OnLoad() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(timeScale);
    }

private:
    bool readClick_ = false;
    // The host's pointer at the last read: the pointer follows the host only when it moves.
    engine::Vector2 hostPointer_{0.0f, 0.0f};
    engine::Routine DelayConversationCo(engine::Ref<Conversation> conversation,
                                        std::function<void()> callback);
    // The first option shown: the dialogue list's scroll when it lists options in order.
    int ConversationOptionOffset() const;
};

}  // namespace QV
