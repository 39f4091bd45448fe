#pragma once
// Turns touches, mouse, keys and axes into the scene's click, drag and movement states.
// Inert until input reading lands: nothing is ever clicked.

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "qv/save/MainData.h"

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

class PlayerInput : public engine::Behaviour {
public:
    // The framework's game time scale, restored when the game leaves Paused.
    float timeScale = 1.0f;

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
};

}  // namespace QV
