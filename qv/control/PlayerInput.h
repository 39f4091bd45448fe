#pragma once
// Turns touches, mouse, keys and axes into the scene's per-frame input state: the pointer, the
// click state, what a held press drags, free aim, the cursor lock and the time scale. Every
// other subsystem asks its queries instead of the devices; each query has an override hook,
// and simulated inputs answer first for one frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"
#include "engine/routines/Routine.h"
#include "qv/control/SimulateInputType.h"
#include "qv/core/SettingsTypes.h"
#include "qv/core/Vector2Lerp.h"
#include "qv/save/records/MainData.h"
#include "qv/sceneobjects/HeldObjectData.h"

namespace engine {
class AnimationCurve;
class InputName;
}  // namespace engine

namespace QV {

class ArrowPrompt;
class Container;
class Conversation;
class DragBase;
class Menu;
class MenuDrag;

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

// A script's hold on the gameplay cursor lock.
enum class ForceGameplayCursor { None = 0, KeepLocked = 1, KeepUnlocked = 2 };
QV_ENUM_TABLE(ForceGameplayCursor, {ForceGameplayCursor::None, "None"},
              {ForceGameplayCursor::KeepLocked, "KeepLocked"},
              {ForceGameplayCursor::KeepUnlocked, "KeepUnlocked"})

// One input a script presses for a frame.
struct SimulatedInput {
    std::string Name;
    float Value = 0.0f;
    SimulateInputType InputType = SimulateInputType::Button;
};

// The override hooks: each answers instead of the device when set.
using InputButtonDelegate = std::function<bool(const std::string& buttonName)>;
using InputAxisDelegate = std::function<float(const std::string& axisName)>;
using InputMouseButtonDelegate = std::function<bool(int button)>;
using InputMouseDelegate = std::function<engine::Vector2(bool cursorIsLocked)>;
using InputTouchDelegate = std::function<engine::Vector2(int index)>;
using InputTouchPhaseDelegate = std::function<engine::TouchPhase(int index)>;
using _InputTouchCountDelegate = std::function<int()>;
using _InputGetDragStateDelegate = std::function<DragState(DragState current)>;

class PlayerInput : public engine::Behaviour {
public:
    PlayerInput();
    ~PlayerInput() override;

    MouseState mouseState = MouseState::Normal;
    DragState dragState = DragState::None;
    // The framework's pointer position in pixels, origin bottom left; before it is limited to
    // the playable area; and last frame's unlimited pointer.
    engine::Vector2 mousePosition{0.0f, 0.0f};
    engine::Vector2 unconstrainedMousePosition{0.0f, 0.0f};
    engine::Vector2 lastMousePosition{0.0f, 0.0f};
    bool resetMouseDelta = false;
    // The simulated cursor of keyboard or controller input.
    engine::Vector2 xboxCursor{0.0f, 0.0f};
    bool mouseIsOnScreen = true;

    // The click windows' starting values; both count down at 4 x the unscaled frame time.
    float clickDelay = 0.3f;
    float doubleClickDelay = 1.0f;
    float clickTime = 0.0f;
    float doubleClickTime = 0.0f;
    bool hasUnclickedSinceClick = false;
    bool lastClickWasDouble = false;
    float lastclickTime = 0.0f;
    // Set on the frame a short press is released.
    bool resetMouseClickThisFrame = false;

    // GUI coordinates: y measured from the top.
    engine::Vector2 dragStartPosition{0.0f, 0.0f};
    engine::Vector2 dragEndPosition{0.0f, 0.0f};
    engine::Vector2 dragVector{0.0f, 0.0f};
    float dragSpeed = 0.0f;
    // Pointer movement per second while dragging.
    engine::Vector2 deltaDragMouse{0.0f, 0.0f};
    float touchTime = 0.0f;
    float touchThreshold = 0.2f;
    // A button that replaces the primary one for holding and dragging.
    std::string dragOverrideInput;

    engine::Vector2 freeAim{0.0f, 0.0f};
    Vector2Lerp freeAimLerp;

    // The player's cursor-lock choice, and the lock in force this frame.
    bool toggleCursorOn = false;
    bool cursorIsLocked = false;
    ForceGameplayCursor forceGameplayCursor = ForceGameplayCursor::None;
    engine::Vector2 lockedCursorPositionOverride{0.0f, 0.0f};
    bool overrideLockedCursorPosition = false;

    // The framework's game time scale, restored when the game leaves Paused.
    float timeScale = 1.0f;
    float defaultFixedDeltaTime = 0.02f;
    bool timeCurveAffectsFixedDeltaTime = false;
    float changeTimeStart = 0.0f;

    // While not empty, this button skips a full-screen movie.
    std::string skipMovieKey;

    bool canKeyboardControlMenusDuringGameplay = false;
    float directMenuThreshold = 0.05f;
    bool scrollingLocked = false;
    bool canCycleInteractionInput = true;
    // The drag bar being dragged; its menu may be rebuilt meanwhile.
    engine::Ref<MenuDrag> activeDragElement;

    // The conversation whose options show, and the one whose chosen option waits for the
    // conversation delay.
    engine::Ref<Conversation> activeConversation;
    engine::Ref<Conversation> pendingOptionConversation;
    engine::Ref<ArrowPrompt> activeArrows;
    // The open container, whose menu shows its contents; none when none is open.
    engine::Ref<Container> activeContainer;

    // Direct control, filled by the direct-control keys.
    engine::Vector2 moveKeys{0.0f, 0.0f};
    bool playerIsControlledRunning = false;
    float directMovementResponsiveness = 50.0f;
    Vector2Lerp directMoveLerp{true};
    // Holds the movement vector steady across a camera cut.
    bool cameraLockSnap = false;

    // Held draggables, one record each, in the order they were grabbed.
    std::vector<HeldObjectData> heldObjectDatas;
    bool pickUpIsHeld = false;
    bool draggableIsHeld = false;
    // Set again on every frame the mouse state is Normal: one press grabs at most once.
    bool canDragMoveable = true;
    engine::Vector3 lastCameraPosition{0.0f};

    // Consumed by the button queries, which are otherwise read-only.
    mutable std::vector<SimulatedInput> simulatedInputs;

    InputButtonDelegate InputGetButtonDownDelegate;
    InputButtonDelegate InputGetButtonUpDelegate;
    InputButtonDelegate InputGetButtonDelegate;
    InputAxisDelegate InputGetAxisDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDelegate;
    InputMouseButtonDelegate InputGetMouseButtonDownDelegate;
    InputMouseDelegate InputMousePositionDelegate;
    InputTouchDelegate InputTouchPositionDelegate;
    InputTouchDelegate InputTouchDeltaPositionDelegate;
    InputTouchPhaseDelegate InputGetTouchPhaseDelegate;
    InputMouseDelegate InputGetFreeAimDelegate;
    _InputTouchCountDelegate InputTouchCountDelegate;
    _InputGetDragStateDelegate InputGetDragStateDelegate;

    void OnEnable() override;
    void OnDisable() override;

    void OnInitGameEngine();
    // The per-frame reading.
    void UpdateInput();
    void DetectConversationInputs();
    void UpdateDirectInput(bool isInGameplay);
    void DetectConversationNumerics();
    void DrawDragLine();
    // Each physics step: the held objects follow the pointer and the camera.
    void _FixedUpdate();
    // Tells every held draggable to let go; their records go as they raise the drop event.
    void LetGo();

    // ---- Input queries ----
    bool InputGetButtonDown(const std::string& buttonName, bool showError = false) const;
    bool InputGetButton(const std::string& buttonName) const;
    bool InputGetButtonUp(const std::string& buttonName) const;
    float InputGetAxis(const std::string& axisName) const;
    // The same through a handle kept by the caller, so that the device lookup is cached.
    bool InputGetButtonDown(const engine::InputName& button, bool showError = false) const;
    bool InputGetButton(const engine::InputName& button) const;
    bool InputGetButtonUp(const engine::InputName& button) const;
    float InputGetAxis(const engine::InputName& axis) const;
    float InputGetAxisRaw(const std::string& axisName) const;
    bool InputAnyKeyDown() const;
    bool InputGetMouseButton(int button) const;
    bool InputGetMouseButtonDown(int button) const;
    engine::Vector2 InputMousePosition(bool _cursorIsLocked) const;
    int InputTouchCount() const;
    engine::Vector2 InputTouchPosition(int index) const;
    engine::Vector2 InputTouchDeltaPosition(int index) const;
    engine::TouchPhase InputTouchPhase(int index) const;
    engine::Vector2 InputGetFreeAim(bool _cursorIsLocked, float scaleFactor = 1.0f) const;
    void SimulateInput(SimulateInputType simulateInputType, const std::string& name, float value);
    void SimulateInputButton(const std::string& name);
    void SimulateInputAxis(const std::string& name, float value);

    // ---- State queries and setters ----
    // With touch-up interaction a tap acts on its release.
    MouseState GetMouseState(bool _doTouchUpInteraction = true) const;
    // Consumes this frame's click.
    void ResetMouseClick() { mouseState = MouseState::Normal; }
    void ResetClick() { clickTime = clickDelay; }
    void ResetDoubleClick() { doubleClickTime = doubleClickDelay; }
    bool CanClick() const { return clickTime <= 0.0f; }
    bool CanDoubleClick() const { return doubleClickTime > 0.0f && clickTime <= 0.0f; }
    bool ClickedRecently(bool checkForDouble = false) const;
    bool LastClickWasDouble() const { return lastClickWasDouble; }
    DragState GetDragState() const { return dragState; }
    engine::Vector2 GetDragVector() const;
    void ResetDragMovement() { dragSpeed = 0.0f; }
    engine::Vector2 GetMousePosition() const { return mousePosition; }
    engine::Vector2 GetInvertedMouse() const;
    bool IsMouseOnScreen() const { return mouseIsOnScreen; }
    bool IsCursorLocked() const { return cursorIsLocked; }
    engine::Vector2 GetFreeAim() const;
    // Drops the free aim gathered so far, so that a scripted turn is not undone by it.
    void ClearFreeAimInput() {
        freeAim = engine::Vector2(0.0f, 0.0f);
        freeAimLerp = Vector2Lerp();
    }
    bool GetInGameCursorState() const { return toggleCursorOn; }
    void SetInGameCursorState(bool lockState);
    void SetSimulatedCursorPosition(const engine::Vector2& position);
    void OverrideLockedCursorPosition(const engine::Vector2& position);
    void ReleaseLockedCursorPositionOverride();
    virtual engine::Vector2 LockedCursorPosition() const;
    bool IsCursorReadable() const;
    float GetDeltaTime() const;
    void SetActiveDragElement(MenuDrag* menuDrag);
    // Is the drag fast enough to walk the player.
    bool IsDragMoveSpeedOverWalkThreshold() const;

    // ---- Direct control ----
    // The movement vector after the direction limits, the camera-lock snap and smoothing.
    engine::Vector2 CreateMoveKeys(float h, float v);
    engine::Vector2 GetMoveKeys() const { return moveKeys; }
    bool IsPlayerControlledRunning() const { return playerIsControlledRunning; }
    bool IsCameraLockSnapped() const { return cameraLockSnap; }
    // Game cameras call this when they cut, so that the player keeps walking the same way.
    void BeginCameraLockSnap();
    bool CanDirectControlPlayer() const;

    // ---- Arrow prompts ----
    void RemoveActiveArrows();
    // The arrow prompt that is on hides hotspots while it shows.
    bool ActiveArrowsDisablingHotspots() const;

    // ---- Menu keys ----
    bool CanKeyboardControlMenusDuringGameplay() const {
        return canKeyboardControlMenusDuringGameplay;
    }
    // Never on a touch screen; switching it off deselects the first menu that was selected.
    void CanKeyboardControlMenusDuringGameplay(bool value);

    // ---- Held draggables ----
    bool IsDragObjectHeld() const { return !heldObjectDatas.empty(); }
    bool IsDragObjectHeld(const DragBase* dragBase) const;
    HeldObjectData* GetHeldObjectData(const DragBase* dragBase);
    const std::vector<HeldObjectData>& GetHeldObjectData() const { return heldObjectDatas; }
    // Zero when the object is not held.
    engine::Vector3 GetDragForce(const DragBase* dragBase) const;
    // 1 less the first held object's reduction factor; 1 when nothing is held.
    float GetDragMovementSlowDown() const;

    // ---- Time ----
    void SetTimeScale(float _timeScale, bool alsoAdjustFixedDeltaTime);
    void SetTimeCurve(const engine::AnimationCurve* _timeCurve, bool affectFixedDeltaTime);
    bool HasTimeCurve() const { return timeCurve_ != nullptr; }

    // ---- Cursor ----
    void ToggleCursor();
    void InitialiseCursorLock(MovementMethod movementMethod);

    // ---- Virtual operations ----
    virtual void FlashHotspots();
    virtual engine::Vector2 GetSmoothFreeAim(const engine::Vector2& targetFreeAim);
    // Keys and axes move the selection of one framework-drawn menu.
    virtual void InputControlMenu(Menu* menu);

    // ---- Conversations ----
    // True while a conversation is active or, with alsoPendingOption, one is pending.
    bool IsInConversation(bool alsoPendingOption = false) const;
    // Ends the active conversation: it is cleared, then its end event is raised.
    void EndConversation();
    // Marks the conversation pending, waits Dialog.conversationDelay of frame time (counted
    // at frame ends), runs the callback, and clears the mark if it still names it.
    void DelayConversation(Conversation* conversation, std::function<void()> callback);
    Conversation* PendingOptionConversation() const;
    void PendingOptionConversation(Conversation* conversation);
    // A selected inventory item may be dragged from where the pointer is now.
    void EnforcePreInventoryDragState();

    // ---- Saving ----
    void SaveMainData(MainData& mainData);
    void LoadMainData(const MainData& mainData);
    // After any load.
    void OnLoad();

    void DrawStatus();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(clickDelay);
        QV_FIELD(doubleClickDelay);
        QV_FIELD(touchThreshold);
        QV_FIELD(dragOverrideInput);
        QV_FIELD(directMenuThreshold);
        QV_FIELD(skipMovieKey);
        QV_FIELD(timeScale);
    }

private:
    engine::Routine DelayConversationCo(engine::Ref<Conversation> conversation,
                                        std::function<void()> callback);
    engine::Routine SimulateInputCo(SimulatedInput input);
    // The first option shown: the dialogue list's scroll when it lists options in order.
    int ConversationOptionOffset() const;

    // The three readings, by input method.
    void UpdateMouseInput(bool isInGameplay);
    void UpdateTouchInput(bool isInGameplay, bool cutscene);
    void UpdateControllerInput(bool isInGameplay);
    void ClickBegin();
    void Release();
    void SetDoubleClickState();
    void SetDragState(bool twoFingerTouch = false);
    void SetDragStateTouchScreen();
    bool FreeAimDisabledByHeldObject() const;
    void UpdateTimeCurve();
    void UpdateDragLine();
    // Held draggables: grab under a held press, else ask each held one whether to let go.
    void UpdateDrag(bool isInGameplay);
    void AttemptGrab();
    void OnGrabMoveable(DragBase* dragBase);
    void OnDropMoveable(DragBase* dragBase);
    // Direct control: the arrow prompt's keys and clicks, the raw movement pair, the run flag.
    void ControlArrows(ArrowPrompt& arrows);
    engine::Vector2 RawMoveInput() const;
    bool ReadRunning();
    void DetectCursorInputs();
    bool DefaultInteractionKey();
    void CycleInteractions();
    // The queries, with the device asked by name or by handle.
    template <class Device>
    bool ReadButtonDown(const std::string& name, const Device& device, bool showError) const;
    template <class Device>
    bool ReadButton(const std::string& name, const Device& device) const;
    template <class Device>
    bool ReadButtonUp(const std::string& name, const Device& device) const;
    // The raw reading skips the axis's smoothing.
    template <class Device>
    float ReadAxis(const std::string& name, const Device& device, bool raw) const;
    // A simulated button of that name, when one is queued: it is used up.
    bool TakeSimulatedButton(const std::string& name, bool& pressed) const;
    bool CanReceive(const std::string& name) const;
    static bool PointerOverMenu();

    std::unique_ptr<engine::AnimationCurve> timeCurve_;
    engine::ScopedConnection grabConnection_;
    engine::ScopedConnection dropConnection_;
    bool warnedZeroDragThresholds_ = false;
};

}  // namespace QV
