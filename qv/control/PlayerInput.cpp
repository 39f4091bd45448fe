/*
 * Boils mouse, touch, controller and simulated input down to one shared state: a pointer position,
 * a click state, a drag state with its vector and speed, and a free-aim vector. UpdateInput runs
 * the timers, then the routine of the current input method, which sets the lock, pointer, click
 * and drag state, and after that works out the drag figures from the result. Named buttons and
 * axes pass through the Read templates, where simulated input and then a delegate may answer ahead
 * of the engine. Direct movement, arrow prompts, menus and conversations build on this state, and
 * the save methods store the part that outlives a scene.
 */
#include "qv/control/PlayerInput.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIEvent.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/control/ActiveInput.h"
#include "qv/control/ArrowPrompt.h"
#include "qv/control/DrawStraightLine.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "qv/menus/elements/MenuDrag.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/Moveable_PickUp.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Dialog.h"

namespace QV {

namespace {

// Callers dereference activeConversation right after this returns true, so the test for an active
// conversation must stay in it.
bool OptionKeysOn(const PlayerInput& input) {
    const SettingsManager* settings = KickStarter::settingsManager();
    return input.activeConversation && settings && settings->runConversationsWithKeys;
}

// The option a digit key 1 to 9 picks, from 1; 0 for other keys.
int OptionKeyNumber(engine::KeyCode key) {
    // Counts on the digit codes being consecutive: Alpha5 lies 4 above Alpha1 and gives option 5.
    // The keypad is tried in the same way afterwards.
    const int alpha = static_cast<int>(key) - static_cast<int>(engine::KeyCode::Alpha1);
    if (alpha >= 0 && alpha < 9) return alpha + 1;
    const int keypad = static_cast<int>(key) - static_cast<int>(engine::KeyCode::Keypad1);
    if (keypad >= 0 && keypad < 9) return keypad + 1;
    return 0;
}

float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}
float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}
// Drag lengths are divided by this, so dragThreshold is a share of the screen rather than a pixel
// count: on 1920 by 1080 a threshold of 0.1 is reached after 192 pixels.
float LongestScreenSide() {
    return std::max(ScreenWidth(), ScreenHeight());
}

// Without a state handler the answer is Normal, so callers need no null check of their own.
GameState CurrentState() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler ? handler->gameState() : GameState::Normal;
}

bool PointerOverHotspot() {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    return interaction && interaction->IsMouseOverHotspot();
}

bool ItemSelected() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory && InvInstance::IsValid(inventory->selectedInstance);
}

// Mouse and controller input both free the pointer while this holds, since GetFreeAim gives zero
// for such a player and a locked pointer would have nothing to steer.
bool FirstPersonFreeAimLocked() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const Player* player = KickStarter::player();
    return settings && settings->IsInFirstPerson() && player && player->freeAimLocked;
}

}  // namespace

bool PlayerInput::PointerOverMenu() {
    const PlayerMenus* menus = KickStarter::playerMenus();
    return menus && menus->isMouseOverMenu;
}

PlayerInput::PlayerInput() = default;
PlayerInput::~PlayerInput() = default;

void PlayerInput::OnEnable() {
    // The handlers capture this object, so the connections are kept as members for OnDisable to
    // cut; a connection left open could call into an object that is gone.
    grabConnection_ =
        EventManager::OnGrabMoveable.Subscribe([this](DragBase* d) { OnGrabMoveable(d); });
    dropConnection_ =
        EventManager::OnDropMoveable.Subscribe([this](DragBase* d) { OnDropMoveable(d); });
}

void PlayerInput::OnDisable() {
    grabConnection_.Disconnect();
    dropConnection_.Disconnect();
}

void PlayerInput::OnInitGameEngine() {
    // This is the base that SetTimeScale multiplies. It has to be read while the step is unscaled,
    // or the scaled figure would become the new base.
    defaultFixedDeltaTime = engine::Time::fixedDeltaTime();
    if (const SettingsManager* settings = KickStarter::settingsManager()) {
        InitialiseCursorLock(settings->movementMethod);
    }
    // Starts the click cooldown. ClickBegin refuses presses until it has run out, so a button
    // pressed during start-up doesn't count as a click.
    clickTime = clickDelay;
    xboxCursor = LockedCursorPosition();
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->CanDragCursor()) {
        // A dragged touch cursor moves only by the finger's deltas, so it needs a starting point;
        // it gets the locked position, which is the screen centre unless overridden.
        mousePosition = xboxCursor;
    }
}

// ---- The frame ----

void PlayerInput::UpdateInput() {
    // Runs ahead of the checks for handler and settings, so a time curve goes on even in frames
    // where no input can be read.
    UpdateTimeCurve();
    // Unscaled time keeps clicking at the same pace in slow motion or when time stands still. The
    // factor makes a delay of 1 last a quarter of a second.
    const float fade = 4.0f * engine::Time::unscaledDeltaTime();
    if (clickTime > 0.0f) clickTime = std::max(0.0f, clickTime - fade);
    if (doubleClickTime > 0.0f) doubleClickTime = std::max(0.0f, doubleClickTime - fade);

    // The same press may also be bound to EndCutscene. This flag keeps it from skipping the movie
    // and ending the cutscene in one frame.
    bool skippedMovie = false;
    if (!skipMovieKey.empty() && InputGetButtonDown(skipMovieKey) &&
        CurrentState() != GameState::Paused) {
        // An empty key means there is no movie to skip, so clearing it makes the skip work once.
        skipMovieKey.clear();
        skippedMovie = true;
    }

    StateHandler* handler = KickStarter::stateHandler();
    SettingsManager* settings = KickStarter::settingsManager();
    // Nothing is read from the devices here, but the drag line still gets its update, so its
    // listeners go on receiving their event.
    if (!handler || !settings) {
        UpdateDragLine();
        return;
    }
    // Must be stored before the pointer moves. It takes the position from before the aspect limit,
    // so movement beyond the playable area still counts in the difference between frames.
    lastMousePosition = unconstrainedMousePosition;

    const bool isInGameplay = handler->IsInGameplay();
    // Handled before the switch below, because the routines there read toggleCursorOn: the new
    // lock then applies in this frame.
    if (isInGameplay && InputGetButtonDown("ToggleCursor")) ToggleCursor();
    if (handler->IsInCutscene() && !skippedMovie && InputGetButtonDown("EndCutscene")) {
        if (ActionListManager* lists = KickStarter::actionListManager()) lists->EndCutscene();
    }

    // Toggling changes only toggleCursorOn; the lock in force is settled by the routine below.
    // Comparing before and after raises the event only on a real change, whatever caused it.
    const bool wasLocked = cursorIsLocked;
    switch (settings->inputMethod) {
        case InputMethod::MouseAndKeyboard:
            UpdateMouseInput(isInGameplay);
            break;
        case InputMethod::TouchScreen:
            UpdateTouchInput(isInGameplay, handler->IsInCutscene());
            break;
        case InputMethod::KeyboardOrController:
            UpdateControllerInput(isInGameplay);
            break;
    }

    if (wasLocked != cursorIsLocked) EventManager::Call_OnCursorLock(cursorIsLocked);
    // The view holds still while the player walks to a hotspot. This has to follow the switch,
    // which works out freeAim anew.
    if (const PlayerInteraction* interaction = KickStarter::playerInteraction();
        interaction && interaction->GetHotspotMovingTo()) {
        freeAim = engine::Vector2(0.0f);
    }
    if (isInGameplay) DetectCursorInputs();

    // A default interaction uses up the frame: cycling, the aspect limit and the drag steps below
    // are all left out.
    if (DefaultInteractionKey()) return;
    CycleInteractions();

    // Kept before the limit is applied, as the next frame takes its lastMousePosition from it.
    unconstrainedMousePosition = mousePosition;
    if (const MainCamera* camera = KickStarter::mainCamera()) {
        mousePosition = camera->LimitToAspect(mousePosition);
    }
    // SetDragState asks for this when a drag begins. With both positions equal, the first frame of
    // the drag has no movement, so pointer travel from before the press can't make the dragged
    // thing jump.
    if (resetMouseDelta) {
        resetMouseDelta = false;
        lastMousePosition = unconstrainedMousePosition;
    }

    // Only a frame with no press at all sets these again. Holding the button after a click
    // therefore doesn't count as having let go.
    if (mouseState == MouseState::Normal) {
        hasUnclickedSinceClick = true;
        canDragMoveable = true;
    }

    // Comes before the vector is worked out, so during this call dragVector and dragSpeed still
    // hold the last frame's figures.
    UpdateDrag(isInGameplay);
    if (dragState == DragState::None) {
        dragVector = engine::Vector2(0.0f);
        dragSpeed = 0.0f;
    } else {
        // dragStartPosition measures y from the top while mousePosition measures it from the
        // bottom, hence the flip. At height 1080 a pointer at y 300 becomes 780; with a start at
        // 700 the drag is 80 downwards, so positive y means down.
        dragVector = engine::Vector2(mousePosition.x - dragStartPosition.x,
                                     (ScreenHeight() - mousePosition.y) - dragStartPosition.y);
        dragSpeed = glm::length(dragVector);
    }

    ActiveInput::UpdateActiveInputs();

    // Uses the position after the aspect limit, and the borders count as on screen: at width 1920
    // an x of 1920 is still inside.
    mouseIsOnScreen = mousePosition.x >= 0.0f && mousePosition.y >= 0.0f &&
                      mousePosition.x <= ScreenWidth() && mousePosition.y <= ScreenHeight();
    UpdateDragLine();
}

void PlayerInput::UpdateTimeCurve() {
    // The empty case must leave here, as the code below reads the last key, which an empty curve
    // doesn't have.
    if (!timeCurve_ || timeCurve_->length() == 0) return;
    // Time is measured on the unscaled clock. The curve changes the scaled clock, so reading that
    // one would make the curve stretch or squeeze itself.
    const float t = engine::Time::unscaledTime() - changeTimeStart;
    const float lastTime = timeCurve_->keys.back().time;
    if (t <= lastTime) {
        // Where the curve touches zero or dips below, SetTimeScale ignores the value and the last
        // positive scale stays in force.
        SetTimeScale(timeCurve_->Evaluate(t), timeCurveAffectsFixedDeltaTime);
        return;
    }
    // Frames rarely hit the end exactly. For a two-second curve, a frame at 2.03 lands here and
    // sets the last key's value, so the scale ends on the exact figure before the curve is
    // dropped.
    SetTimeScale(timeCurve_->keys.back().value, timeCurveAffectsFixedDeltaTime);
    timeCurve_.reset();
}

// Draggables and pick-ups each have their own setting, and neither matters outside first person.
// While this is true the mouse and controller routines release the lock, which also stops the aim
// read from the axes.
bool PlayerInput::FreeAimDisabledByHeldObject() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->IsInFirstPerson()) return false;
    return (draggableIsHeld && settings->disableFreeAimWhenDragging) ||
           (pickUpIsHeld && settings->disableFreeAimWhenDraggingPickUp);
}

void PlayerInput::UpdateMouseInput(bool isInGameplay) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const GameState state = CurrentState();
    // The first matching rule wins. Pausing, and a dialogue that blocks gameplay, come first, so
    // the pointer is free for menus even when KeepLocked is set; the player's own toggle counts
    // only if no rule applies.
    bool lock = toggleCursorOn;
    if (state == GameState::Paused ||
        (state == GameState::DialogOptions && !settings->allowGameplayDuringConversations)) {
        lock = false;
    } else if (FreeAimDisabledByHeldObject()) {
        lock = false;
    } else if (forceGameplayCursor == ForceGameplayCursor::KeepLocked) {
        lock = true;
    } else if (forceGameplayCursor == ForceGameplayCursor::KeepUnlocked) {
        lock = false;
    } else if (FirstPersonFreeAimLocked()) {
        lock = false;
    }
    cursorIsLocked = lock;
    EngineVersionHandler::CursorLock(cursorIsLocked);

    mousePosition = InputMousePosition(cursorIsLocked);
    // Reads the lock just decided: unless a delegate answers, an unlocked pointer gives an aim
    // target of zero.
    freeAim = GetSmoothFreeAim(InputGetFreeAim(cursorIsLocked, 1.0f));
    // mouseState still holds the last frame's value here. A drag's state thus survives the frame
    // in which the button is released, with mouseState at Normal, and is cleared one frame later.
    if (mouseState == MouseState::Normal) dragState = DragState::None;
    // Marks one frame only. Release may set it again further down.
    resetMouseClickThisFrame = false;

    // With an override button set, the left button and InteractionA still click, but holding them
    // no longer gives HeldDown; only the override button does.
    const bool hasOverride = !dragOverrideInput.empty();
    if (InputGetMouseButtonDown(0) || InputGetButtonDown("InteractionA")) {
        ClickBegin();
    } else if (hasOverride && InputGetButtonDown(dragOverrideInput)) {
        // An override press isn't a click. It only notes where a drag would start, and does so
        // once both click timers have run out.
        if (isInGameplay && mouseState == MouseState::Normal && doubleClickTime <= 0.0f &&
            clickTime <= 0.0f) {
            dragStartPosition = GetInvertedMouse();
        }
    } else if (InputGetMouseButtonDown(1) || InputGetButtonDown("InteractionB")) {
        mouseState = MouseState::RightClick;
    } else if (hasOverride ? InputGetButton(dragOverrideInput)
                           : (InputGetMouseButton(0) || InputGetButton("InteractionA"))) {
        // The frame of the press took a branch above, so a hold is first reported one frame after
        // the click.
        mouseState = MouseState::HeldDown;
        SetDragState();
    } else {
        Release();
    }
    // Has to come after the branches, since it records the click state they settle on.
    SetDoubleClickState();
}

void PlayerInput::UpdateTouchInput(bool isInGameplay, bool cutscene) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const int n = InputTouchCount();
    if (forceGameplayCursor == ForceGameplayCursor::KeepLocked) {
        cursorIsLocked = true;
    } else if (forceGameplayCursor == ForceGameplayCursor::KeepUnlocked) {
        cursorIsLocked = false;
    } else {
        cursorIsLocked = toggleCursorOn;
    }
    // The finger doesn't move a locked pointer, so it is set back to the fixed position in each
    // such frame.
    if (cursorIsLocked) mousePosition = LockedCursorPosition();

    const bool dragCursor = settings->CanDragCursor();
    if (!cursorIsLocked && n > 0) {
        if (!dragCursor) {
            // Without a dragged cursor the pointer jumps to the finger. With one, it moves by the
            // finger's delta, and only after the touch has outlasted touchThreshold, so a quick
            // tap leaves it where it is.
            mousePosition = InputTouchPosition(0);
        } else if (touchTime > touchThreshold && n == 1 &&
                   InputTouchPhase(0) == engine::TouchPhase::Moved) {
            mousePosition += InputTouchDeltaPosition(0);
            mousePosition.x = std::clamp(mousePosition.x, 0.0f, ScreenWidth());
            mousePosition.y = std::clamp(mousePosition.y, 0.0f, ScreenHeight());
        }
    }

    if (mouseState == MouseState::Normal) dragState = DragState::None;
    // While the touch is still short enough to be a tap, the drag start follows the pointer. A
    // drag then begins from where the pointer was when the tap turned into a hold.
    if (touchTime > 0.0f && touchTime < touchThreshold) dragStartPosition = GetInvertedMouse();
    resetMouseClickThisFrame = false;

    // With no touch there is no index 0 to ask about; Canceled stands in because none of the
    // branches below matches it.
    const engine::TouchPhase phase0 = n > 0 ? InputTouchPhase(0) : engine::TouchPhase::Canceled;
    const bool held0 =
        phase0 == engine::TouchPhase::Moved || phase0 == engine::TouchPhase::Stationary;
    // In a cutscene a tap counts as soon as the finger lands, even with a dragged cursor, where it
    // would otherwise wait for the finger to lift.
    if (n == 1 && cutscene && phase0 == engine::TouchPhase::Began) {
        ClickBegin();
    } else if (n == 1 && !dragCursor && phase0 == engine::TouchPhase::Began) {
        // Without a dragged cursor, the first contact of a single finger is the click.
        ClickBegin();
    } else if (std::abs(touchTime + 1.0f) < 0.0001f) {
        // Recognises the mark of -1 that the end of this method leaves after a short tap, which
        // delays the click by one frame. With a threshold of 0.2, a touch of 0.1 seconds leaves
        // the mark on lifting, and the next frame calls ClickBegin here.
        ClickBegin();
    } else if (n == 2 && InputTouchPhase(1) == engine::TouchPhase::Began) {
        // A second finger landing stands for the right mouse button.
        mouseState = MouseState::RightClick;
        if (settings->IsFirstPersonDragComplex()) dragStartPosition = GetInvertedMouse();
    } else if (n == 1 && held0) {
        mouseState = MouseState::HeldDown;
        SetDragState();
    } else if (n == 2 && held0 && settings->IsFirstPersonDragComplex()) {
        // Two fingers held count as a drag only with the complex first-person setting. The flag
        // tells SetDragState that only a player drag may start.
        mouseState = MouseState::HeldDown;
        SetDragState(true);
    } else {
        Release();
    }

    SetDoubleClickState();
    if (dragCursor) {
        if (n >= 1) {
            // Updated after the branches above, so a tap mark set here is seen by the next frame
            // and not by this one.
            touchTime += engine::Time::unscaledDeltaTime();
        } else {
            // Only a touch that was running and stayed under the threshold leaves -1. A longer
            // one, or the mark itself one frame later, goes back to 0.
            touchTime = (touchTime > 0.0f && touchTime < touchThreshold) ? -1.0f : 0.0f;
        }
    }

    if (InputGetFreeAimDelegate) {
        freeAim = GetSmoothFreeAim(InputGetFreeAimDelegate(dragState == DragState::Player));
    } else if (dragState == DragState::Player) {
        const float speed = settings->freeAimTouchSpeed;
        // Uses dragVector from the frame before, as UpdateInput renews it later. Its y grows
        // downwards, so it is negated to aim up: at speed 0.01 a drag of (40, -20) aims (0.4,
        // 0.2). With drag movement the vertical part isn't used for aiming.
        const engine::Vector2 aim =
            settings->IsFirstPersonDragMovement()
                ? engine::Vector2(dragVector.x * speed, 0.0f)
                : engine::Vector2(dragVector.x * speed, -dragVector.y * speed);
        freeAim = GetSmoothFreeAim(aim);
    } else {
        // A target of zero goes through the smoothing, so the aim can fade out after the finger
        // lifts.
        freeAim = GetSmoothFreeAim(engine::Vector2(0.0f));
    }
    (void)isInGameplay;
}

void PlayerInput::UpdateControllerInput(bool isInGameplay) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Outside gameplay the pointer is free here even under KeepLocked, because that branch is
    // tried first.
    bool lock = toggleCursorOn;
    if (FreeAimDisabledByHeldObject() || !isInGameplay ||
        forceGameplayCursor == ForceGameplayCursor::KeepUnlocked) {
        lock = false;
    } else if (forceGameplayCursor == ForceGameplayCursor::KeepLocked) {
        lock = true;
    } else if (FirstPersonFreeAimLocked()) {
        lock = false;
    }
    cursorIsLocked = lock;

    if (cursorIsLocked) {
        mousePosition = LockedCursorPosition();
    } else {
        // Pixels per second for a speed setting of 1. When scaled with the screen it is half the
        // playable diagonal instead, about 1101 for 1920 by 1080, so crossing the screen takes
        // equally long at each size.
        float scale = 300.0f;
        if (const MainCamera* camera = KickStarter::mainCamera();
            camera && settings->scaleCursorSpeedWithScreen) {
            scale = camera->PlayableScreenDiagonalLength() * 0.5f;
        }
        const float speed =
            settings->simulatedCursorMoveSpeed * engine::Time::unscaledDeltaTime() * scale;
        // The simulated position is kept apart from mousePosition. When a lock ends, the pointer
        // goes on from where it was before and not from the locked position.
        xboxCursor.x += speed * InputGetAxis("CursorHorizontal");
        xboxCursor.y += speed * InputGetAxis("CursorVertical");
        xboxCursor.x = std::clamp(xboxCursor.x, 0.0f, ScreenWidth());
        xboxCursor.y = std::clamp(xboxCursor.y, 0.0f, ScreenHeight());
        mousePosition = xboxCursor;
        // The smoothing in the next step starts from freeAim, so clearing it leaves no old aim to
        // fade out.
        freeAim = engine::Vector2(0.0f);
    }

    // The controller's axes are multiplied by 50, where the mouse routine uses them as they are: a
    // stick at 0.5 gives a target of 25.
    freeAim = GetSmoothFreeAim(InputGetFreeAim(cursorIsLocked, 50.0f));
    if (mouseState == MouseState::Normal) dragState = DragState::None;

    const bool hasOverride = !dragOverrideInput.empty();
    if (InputGetButtonDown("InteractionA")) {
        ClickBegin();
    } else if (hasOverride && InputGetButtonDown(dragOverrideInput)) {
        if (mouseState == MouseState::Normal && doubleClickTime <= 0.0f && clickTime <= 0.0f) {
            dragStartPosition = GetInvertedMouse();
        }
    } else if (InputGetButtonDown("InteractionB")) {
        mouseState = MouseState::RightClick;
    } else if (hasOverride ? InputGetButton(dragOverrideInput) : InputGetButton("InteractionA")) {
        mouseState = MouseState::HeldDown;
        SetDragState();
    } else {
        // Goes straight to Normal without Release, so this routine doesn't report LetGo and
        // doesn't mark a quick tap.
        mouseState = MouseState::Normal;
    }
    SetDoubleClickState();
}

void PlayerInput::ClickBegin() {
    // A click can only start from Normal, so a button that is already held can't click again
    // before its release has been seen.
    if (mouseState != MouseState::Normal) return;
    // A second press is a double click once clickTime has run out but doubleClickTime hasn't. With
    // delays of 0.3 and 1, both falling by 4 per second, that is between 0.075 and 0.25 seconds
    // after the first click.
    if (doubleClickTime > 0.0f && clickTime <= 0.0f) {
        mouseState = MouseState::DoubleClick;
        hasUnclickedSinceClick = false;
        // Only the cooldown starts again. doubleClickTime and the drag start keep the values of
        // the first click.
        clickTime = clickDelay;
    } else if (clickTime <= 0.0f) {
        hasUnclickedSinceClick = false;
        mouseState = MouseState::SingleClick;
        // Stored in top-down coordinates, as the drag vector is measured from it in that form.
        dragStartPosition = GetInvertedMouse();
        clickTime = clickDelay;
        doubleClickTime = doubleClickDelay;
    }
}

void PlayerInput::Release() {
    // LetGo is reported for one frame, and only when a hold ends that never became a drag and has
    // outlived the click delay. The next call takes the other branch and returns to Normal.
    if (mouseState == MouseState::HeldDown && dragState == DragState::None && clickTime <= 0.0f) {
        mouseState = MouseState::LetGo;
    } else if (mouseState != MouseState::Normal) {
        // The button came up before the click delay was over, which marks a quick tap.
        // GetMouseState reports that as the click when interactions run on touch-up.
        if (clickTime > 0.0f) resetMouseClickThisFrame = true;
        mouseState = MouseState::Normal;
    }
}

void PlayerInput::SetDoubleClickState() {
    // Remembers the kind and age of the last click for ClickedRecently, which can then still
    // answer after mouseState has moved on.
    switch (mouseState) {
        case MouseState::SingleClick:
        case MouseState::RightClick:
            lastClickWasDouble = false;
            lastclickTime = clickDelay;
            return;
        case MouseState::DoubleClick:
            lastClickWasDouble = true;
            lastclickTime = clickDelay;
            return;
        case MouseState::LetGo:
            lastClickWasDouble = false;
            break;
        default:
            break;
    }
    // Falls by one per second of scaled time, unlike the two click timers, so slow motion
    // stretches it.
    if (lastclickTime > 0.0f) lastclickTime -= engine::Time::deltaTime();
}

MouseState PlayerInput::GetMouseState(bool _doTouchUpInteraction) const {
    if (!_doTouchUpInteraction) return mouseState;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Only an offset touch cursor with touch-up interactions, outside first-person movement,
    // shifts the click from the press to the release; in other set-ups the state is returned as it
    // is.
    if (!settings || settings->inputMethod != InputMethod::TouchScreen ||
        !settings->offsetTouchCursor || !settings->touchUpInteractScene ||
        settings->movementMethod == MovementMethod::FirstPerson) {
        return mouseState;
    }
    // Dragging an item starts with the press itself, so the press can't be held back while an item
    // is hovered or selected.
    if (settings->InventoryDragDrop()) {
        const RuntimeInventory* inventory = KickStarter::runtimeInventory();
        if (inventory && (InvInstance::IsValid(inventory->hoverInstance) ||
                          InvInstance::IsValid(inventory->selectedInstance))) {
            return mouseState;
        }
    }
    // The press is hidden and the quick release is passed off as the click. mouseState itself
    // doesn't change, so callers that pass false still see the press.
    if (mouseState == MouseState::SingleClick) return MouseState::Normal;
    if (resetMouseClickThisFrame) return MouseState::SingleClick;
    return mouseState;
}

void PlayerInput::SetDragState(bool twoFingerTouch) {
    // The delegate replaces the whole decision, including the request to reset the mouse delta at
    // the end.
    if (InputGetDragStateDelegate) {
        dragState = InputGetDragStateDelegate(dragState);
        return;
    }
    const DragState before = dragState;
    const SettingsManager* settings = KickStarter::settingsManager();
    const StateHandler* handler = KickStarter::stateHandler();
    const bool isInGameplay = handler && handler->IsInGameplay();
    const bool gameplayOrPaused = isInGameplay || (handler && handler->IsPaused());
    const bool dragDropItem = ItemSelected() && settings && settings->InventoryDragDrop();
    const bool touchArrows =
        activeArrows && settings && settings->inputMethod == InputMethod::TouchScreen;
    const MainCamera* mainCamera = KickStarter::mainCamera();
    const _Camera* attached = mainCamera ? mainCamera->attachedCamera() : nullptr;
    const bool cameraDrag =
        attached && attached->isDragControlled && handler && !handler->cameraIsOff;

    // The branches stand in order of priority, and the first that fits claims the drag: a selected
    // item, a menu element, arrow prompts, a held object, the camera, and last the player.
    if (!twoFingerTouch) {
        if (dragDropItem && gameplayOrPaused) {
            // Once the drag counts as Inventory it stays so, even if the pointer comes back near
            // its start. Before that, with a threshold of 0.1 on a 1920-pixel side, 100 pixels are
            // a share of 0.052 and give PreInventory.
            if (dragState != DragState::Inventory) {
                const float share = glm::length(dragVector) / LongestScreenSide();
                dragState = share >= settings->dragThreshold ? DragState::Inventory
                                                             : DragState::PreInventory;
            }
        } else if (activeDragElement && gameplayOrPaused) {
            dragState = DragState::Menu;
        } else if (touchArrows) {
            dragState = DragState::ScreenArrows;
        } else if (IsDragObjectHeld()) {
            // Measured from the pointer as it is now, not from dragVector, which is still the last
            // frame's.
            const float share =
                glm::length(dragStartPosition - GetInvertedMouse()) / LongestScreenSide();
            // A held object gets the same waiting stage before the threshold. A locked pointer
            // can't cover any distance, so there the drag counts as Moveable at once.
            if (dragState != DragState::Moveable && !cursorIsLocked && settings &&
                share < settings->dragThreshold) {
                dragState = DragState::PreMoveable;
            } else {
                dragState = DragState::Moveable;
            }
        } else if (cameraDrag) {
            // A press on a menu belongs to the menu, so it can't turn the camera.
            bool mayDrag = dragState != DragState::Moveable && !PointerOverMenu();
            if (mayDrag && isInGameplay && PointerOverHotspot() && !handler->interactionIsOff) {
                const PlayerInteraction* interaction = KickStarter::playerInteraction();
                const Hotspot* selected = interaction ? interaction->GetActiveHotspot() : nullptr;
                const QV_InteractionMethod method = settings->interactionMethod;
                // Over a hotspot the press could be meant for the hotspot. The camera may take it
                // only in context-sensitive mode, or when the hotspot has a single interaction,
                // and only if hotspots aren't set to prevent camera dragging.
                mayDrag = selected && !interaction->hotspotsPreventCameraDragging &&
                          (method == QV_InteractionMethod::ContextSensitive ||
                           (method == QV_InteractionMethod::ChooseHotspotThenInteraction &&
                            selected->IsSingleInteraction()));
            }
            if (mayDrag) {
                // Small, slow movement leaves the state at None, so a slightly shaky click isn't
                // taken for a drag. The added 0.001 keeps a pointer that hasn't moved within the
                // limit even at a threshold of zero: 0 is below 1.92 pixels on a 1920-pixel side.
                const bool stillClose =
                    dragState == DragState::None && !cursorIsLocked &&
                    glm::length(deltaDragMouse) * engine::Time::deltaTime() <= 1.0f &&
                    glm::length(GetInvertedMouse() - dragStartPosition) <
                        (settings->dragThreshold + 0.001f) * LongestScreenSide();
                if (!stillClose) dragState = DragState::_Camera;
            }
        } else if (SettingsManager::CanDragPlayer() && isInGameplay && handler &&
                   !handler->movementIsOff && !PointerOverMenu() && !PointerOverHotspot()) {
            // The player is dragged only if nothing above has claimed the press and the pointer is
            // off menus and hotspots.
            dragState = DragState::Player;
        }
    } else if (!dragDropItem && !activeDragElement && !touchArrows && !IsDragObjectHeld() &&
               !cameraDrag && settings) {
        const MovementMethod method = settings->movementMethod;
        // With two fingers, Drag and StraightToCursor movement may claim the drag. Other methods
        // may do so on a touch screen, apart from PointAndClick and None.
        const bool claims =
            method == MovementMethod::Drag || method == MovementMethod::StraightToCursor ||
            (method != MovementMethod::PointAndClick && method != MovementMethod::None &&
             settings->inputMethod == InputMethod::TouchScreen);
        const PlayerMenus* menus = KickStarter::playerMenus();
        if (claims && isInGameplay && !PointerOverMenu() &&
            !(menus && menus->interactionMenuIsOn) && !PointerOverHotspot()) {
            dragState = DragState::Player;
        }
    }

    // Only the step from no drag to some drag resets the delta. A change from PreInventory to
    // Inventory keeps it, as the movement is already under way.
    if (before == DragState::None && dragState != DragState::None) {
        resetMouseDelta = true;
        lastMousePosition = unconstrainedMousePosition;
    }
}

void PlayerInput::DetectCursorInputs() {
    const SettingsManager* settings = KickStarter::settingsManager();
    CursorManager* cursors = KickStarter::cursorManager();
    PlayerCursor* cursor = KickStarter::playerCursor();
    // Icon buttons make sense only where the player picks the interaction before the hotspot, so
    // other interaction methods leave here.
    if (!settings || !cursors || !cursor ||
        settings->interactionMethod != QV_InteractionMethod::ChooseInteractionThenHotspot ||
        !cursors->allowIconInput) {
        return;
    }
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (cursors->allowWalkCursor && InputGetButtonDown("Icon_Walk")) {
        // Drops the selected item first, as the walk cursor takes its place.
        if (inventory) inventory->SetNull();
        cursor->ResetSelectedCursor();
        return;
    }
    // The icon's position in the list becomes the selected cursor. If several icons share a
    // button, the first one in the list wins.
    for (size_t i = 0; i < cursors->cursorIcons.size(); ++i) {
        if (InputGetButtonDown(cursors->cursorIcons[i].GetButtonName())) {
            if (inventory) inventory->SetNull();
            cursor->SelectedCursor(static_cast<int>(i));
            return;
        }
    }
}

bool PlayerInput::DefaultInteractionKey() {
    const SettingsManager* settings = KickStarter::settingsManager();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    // The key acts on a hovered inventory item, so an active hotspot rules it out, as do settings
    // under which items don't offer several interactions.
    if (!settings || !inventory ||
        settings->interactionMethod != QV_InteractionMethod::ChooseInteractionThenHotspot ||
        !settings->allowDefaultInventoryInteractions ||
        settings->InventoryInteractions() != InventoryInteractions::Multiple ||
        !settings->CanSelectItems(false) || !InvInstance::IsValid(inventory->hoverInstance) ||
        (interaction && interaction->GetActiveHotspot())) {
        return false;
    }
    if (!InputGetButtonDown("DefaultInteraction")) return false;
    inventory->hoverInstance->RunDefaultInteraction();
    // Leaves the state as if a click had just been made. If the same button also clicks,
    // ClickBegin refuses it until the cooldown is over, so the press isn't used twice.
    mouseState = MouseState::Normal;
    hasUnclickedSinceClick = false;
    clickTime = clickDelay;
    return true;
}

void PlayerInput::CycleInteractions() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const PlayerMenus* menus = KickStarter::playerMenus();
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (!settings || !menus || !interaction ||
        settings->SelectInteractionMethod() != SelectInteractions::CyclingMenuAndClickingHotspot ||
        !menus->interactionMenuIsOn) {
        return;
    }
    if (InputGetButtonDown("CycleInteractionsRight")) {
        interaction->SetNextInteraction();
    } else if (InputGetButtonDown("CycleInteractionsLeft")) {
        interaction->SetPreviousInteraction();
    }
    // Makes the axis behave like a button, with one step for each push. A reading of 0.5 steps
    // once and disarms, 0.8 in the next frame does nothing, and only a return to within 0.1 of
    // rest arms it again.
    const float axis = InputGetAxis("CycleInteractions");
    if (axis > 0.1f) {
        if (canCycleInteractionInput) interaction->SetNextInteraction();
        canCycleInteractionInput = false;
    } else if (axis < -0.1f) {
        if (canCycleInteractionInput) interaction->SetPreviousInteraction();
        canCycleInteractionInput = false;
    } else {
        canCycleInteractionInput = true;
    }
}

// ---- Input queries ----

bool PlayerInput::CanReceive(const std::string& name) const {
    // An empty name means an input that isn't set up, which reads as not pressed. Without a state
    // handler, input is accepted.
    const StateHandler* handler = KickStarter::stateHandler();
    return !name.empty() && (!handler || handler->CanReceiveInput());
}

// Reading uses the entry up, so one simulated press answers a single query: a second query for the
// same name in that frame goes on to the delegate or the device. A value of zero or less counts as
// a release.
bool PlayerInput::TakeSimulatedButton(const std::string& name, bool& pressed) const {
    for (auto it = simulatedInputs.begin(); it != simulatedInputs.end(); ++it) {
        if (it->Name != name || it->InputType != SimulateInputType::Button) continue;
        pressed = it->Value > 0.0f;
        simulatedInputs.erase(it);
        return true;
    }
    return false;
}

// Asks in a fixed order: simulated input, then the delegate, then the engine. Device is whatever
// form the engine takes the input in, while the name is what simulated entries and delegates are
// matched by.
template <class Device>
bool PlayerInput::ReadButtonDown(const std::string& name, const Device& device,
                                 bool showError) const {
    if (!CanReceive(name)) return false;
    // A simulated release is used up and the device asked all the same.
    if (bool pressed = false; TakeSimulatedButton(name, pressed) && pressed) return true;
    if (InputGetButtonDownDelegate) return InputGetButtonDownDelegate(name);
    const engine::InputAnswer<bool> answer = engine::Input::GetButtonDown(device);
    // An undefined button reads as not pressed. The warning can be turned off per call or for the
    // whole game through assumeInputsDefined.
    if (!answer.defined) {
        const SettingsManager* settings = KickStarter::settingsManager();
        if (showError && !(settings && settings->assumeInputsDefined)) {
            QVDebug::LogWarning("Cannot find Input button '" + name +
                                "' - please define it in the engine's input settings.");
        }
        return false;
    }
    return answer.value;
}

// Same order as for a press, but an undefined button is passed over silently.
template <class Device>
bool PlayerInput::ReadButton(const std::string& name, const Device& device) const {
    if (!CanReceive(name)) return false;
    if (bool pressed = false; TakeSimulatedButton(name, pressed) && pressed) return true;
    if (InputGetButtonDelegate) return InputGetButtonDelegate(name);
    const engine::InputAnswer<bool> answer = engine::Input::GetButton(device);
    return answer.defined && answer.value;
}

// Simulated input isn't consulted here, so a simulated button doesn't produce an up event.
template <class Device>
bool PlayerInput::ReadButtonUp(const std::string& name, const Device& device) const {
    if (!CanReceive(name)) return false;
    if (InputGetButtonUpDelegate) return InputGetButtonUpDelegate(name);
    const engine::InputAnswer<bool> answer = engine::Input::GetButtonUp(device);
    return answer.defined && answer.value;
}

// Unlike a button, a simulated axis isn't used up by reading, so all queries of the frame see it
// until its routine removes it. A simulated value of zero doesn't hide the real axis.
template <class Device>
float PlayerInput::ReadAxis(const std::string& name, const Device& device, bool raw) const {
    if (!CanReceive(name)) return 0.0f;
    for (const SimulatedInput& input : simulatedInputs) {
        if (input.Name == name && input.InputType == SimulateInputType::Axis &&
            input.Value != 0.0f) {
            return input.Value;
        }
    }
    if (InputGetAxisDelegate) return InputGetAxisDelegate(name);
    const float value =
        (raw ? engine::Input::GetAxisRaw(device) : engine::Input::GetAxis(device)).value;
    // Turns a tiny remainder into exact zero, so callers can compare with 0.0f directly, as
    // ControlArrows does.
    return engine::Mathf::Approximately(value, 0.0f) ? 0.0f : value;
}

bool PlayerInput::InputGetButtonDown(const std::string& buttonName, bool showError) const {
    return ReadButtonDown(buttonName, std::string_view(buttonName), showError);
}

bool PlayerInput::InputGetButtonDown(const engine::InputName& button, bool showError) const {
    return ReadButtonDown(button.name(), button, showError);
}

bool PlayerInput::InputGetButton(const std::string& buttonName) const {
    return ReadButton(buttonName, std::string_view(buttonName));
}

bool PlayerInput::InputGetButton(const engine::InputName& button) const {
    return ReadButton(button.name(), button);
}

bool PlayerInput::InputGetButtonUp(const std::string& buttonName) const {
    return ReadButtonUp(buttonName, std::string_view(buttonName));
}

bool PlayerInput::InputGetButtonUp(const engine::InputName& button) const {
    return ReadButtonUp(button.name(), button);
}

float PlayerInput::InputGetAxis(const std::string& axisName) const {
    return ReadAxis(axisName, std::string_view(axisName), false);
}

float PlayerInput::InputGetAxis(const engine::InputName& axis) const {
    return ReadAxis(axis.name(), axis, false);
}

float PlayerInput::InputGetAxisRaw(const std::string& axisName) const {
    return ReadAxis(axisName, std::string_view(axisName), true);
}

bool PlayerInput::InputAnyKeyDown() const {
    // Any simulated entry counts as a key press here, an axis included.
    if (!simulatedInputs.empty()) return true;
    return engine::Input::anyKeyDown();
}

bool PlayerInput::InputGetMouseButton(int button) const {
    if (InputGetMouseButtonDelegate) return InputGetMouseButtonDelegate(button);
    const SettingsManager* settings = KickStarter::settingsManager();
    // With default clicks switched off, the mouse buttons themselves do nothing in mouse mode, and
    // clicks come from InteractionA and InteractionB. A delegate is asked before this rule
    // applies.
    if (settings && settings->inputMethod == InputMethod::MouseAndKeyboard &&
        !settings->defaultMouseClicks) {
        return false;
    }
    return engine::Input::GetMouseButton(button);
}

bool PlayerInput::InputGetMouseButtonDown(int button) const {
    if (InputGetMouseButtonDownDelegate) return InputGetMouseButtonDownDelegate(button);
    // The same rule as for a held button must apply here, or a press could begin without its hold
    // being seen.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->inputMethod == InputMethod::MouseAndKeyboard &&
        !settings->defaultMouseClicks) {
        return false;
    }
    return engine::Input::GetMouseButtonDown(button);
}

engine::Vector2 PlayerInput::InputMousePosition(bool _cursorIsLocked) const {
    if (InputMousePositionDelegate) return InputMousePositionDelegate(_cursorIsLocked);
    if (_cursorIsLocked) return LockedCursorPosition();
    return engine::Input::mousePosition();
}

int PlayerInput::InputTouchCount() const {
    if (InputTouchCountDelegate) return InputTouchCountDelegate();
    return engine::Input::touchCount();
}

engine::Vector2 PlayerInput::InputTouchPosition(int index) const {
    if (InputTouchPositionDelegate) return InputTouchPositionDelegate(index);
    // The touch count may come from a delegate and exceed what the engine knows, so the index is
    // checked against the engine's own count.
    if (index < 0 || index >= engine::Input::touchCount()) return engine::Vector2(0.0f);
    return engine::Input::GetTouch(index).position;
}

engine::Vector2 PlayerInput::InputTouchDeltaPosition(int index) const {
    if (InputTouchDeltaPositionDelegate) return InputTouchDeltaPositionDelegate(index);
    if (index < 0 || index >= engine::Input::touchCount()) return engine::Vector2(0.0f);
    const engine::Touch touch = engine::Input::GetTouch(index);
    // Game time may stand still during a pause, and multiplying by it would give no movement at
    // all, so a fixed factor is used instead.
    if (CurrentState() == GameState::Paused) return touch.deltaPosition * 1.7f;
    // A touch's first or unmoved frame has no delta time of its own: its raw delta stands.
    if (touch.deltaTime <= 0.0f) return touch.deltaPosition;
    // Scales the movement from the touch's own interval to that of the frame: 12 pixels over 0.02
    // seconds become 6 in a frame of 0.01.
    return touch.deltaPosition * engine::Time::deltaTime() / touch.deltaTime;
}

// The index isn't checked here, so callers must know from InputTouchCount that the touch exists,
// as UpdateTouchInput does.
engine::TouchPhase PlayerInput::InputTouchPhase(int index) const {
    if (InputGetTouchPhaseDelegate) return InputGetTouchPhaseDelegate(index);
    return engine::Input::GetTouch(index).phase;
}

engine::Vector2 PlayerInput::InputGetFreeAim(bool _cursorIsLocked, float scaleFactor) const {
    // The delegate is asked even when the pointer is free and gets the lock as its argument;
    // without a delegate, a free pointer gives no aim.
    if (InputGetFreeAimDelegate) return InputGetFreeAimDelegate(_cursorIsLocked);
    if (!_cursorIsLocked) return engine::Vector2(0.0f);
    return engine::Vector2(InputGetAxis("CursorHorizontal"), InputGetAxis("CursorVertical")) *
           scaleFactor;
}

void PlayerInput::SimulateInput(SimulateInputType simulateInputType, const std::string& name,
                                float value) {
    if (name.empty()) return;
    // The routine holds the entry in simulatedInputs for about a frame, so the input has to be
    // simulated anew for each frame it should last.
    StartRoutine(SimulateInputCo(SimulatedInput{name, value, simulateInputType}));
}

void PlayerInput::SimulateInputButton(const std::string& name) {
    SimulateInput(SimulateInputType::Button, name, 1.0f);
}

void PlayerInput::SimulateInputAxis(const std::string& name, float value) {
    SimulateInput(SimulateInputType::Axis, name, value);
}

// Takes its input by value, because it is still needed after the wait, when the caller's object
// may be gone.
engine::Routine PlayerInput::SimulateInputCo(SimulatedInput input) {
    simulatedInputs.push_back(input);
    co_await engine::WaitForNextFrame{};
    // A query may already have used the entry up, so it is looked for and not assumed to be there.
    // Removing just one match leaves an equal entry to the routine that added it.
    for (auto it = simulatedInputs.begin(); it != simulatedInputs.end(); ++it) {
        if (it->Name == input.Name && it->InputType == input.InputType &&
            it->Value == input.Value) {
            simulatedInputs.erase(it);
            break;
        }
    }
}

// ---- State queries ----

bool PlayerInput::ClickedRecently(bool checkForDouble) const {
    // The kind must match exactly: after a double click, asking for a single one gives false.
    return lastclickTime > 0.0f && lastClickWasDouble == checkForDouble;
}

engine::Vector2 PlayerInput::GetDragVector() const {
    // A camera drag has its own vector; other drags report the whole way from the drag start.
    return dragState == DragState::_Camera ? deltaDragMouse : dragVector;
}

engine::Vector2 PlayerInput::GetInvertedMouse() const {
    // Gives y from the top, the form used for the drag start and the arrow rectangles: at height
    // 1080, y 300 becomes 780.
    return {mousePosition.x, ScreenHeight() - mousePosition.y};
}

engine::Vector2 PlayerInput::GetFreeAim() const {
    const Player* player = KickStarter::player();
    // Only the answer is zero. The stored freeAim goes on being updated, so the smoothing isn't
    // disturbed.
    if (player && player->freeAimLocked) return engine::Vector2(0.0f);
    return freeAim;
}

void PlayerInput::SetInGameCursorState(bool lockState) {
    toggleCursorOn = lockState;
    // Drops the smoothing state, so movement from before the lock doesn't carry over into the aim.
    if (lockState) freeAimLerp = Vector2Lerp();
}

void PlayerInput::SetSimulatedCursorPosition(const engine::Vector2& position) {
    xboxCursor = position;
    // While the pointer is locked only the simulated position changes; controller input picks it
    // up once the lock ends.
    if (!cursorIsLocked) mousePosition = position;
}

void PlayerInput::OverrideLockedCursorPosition(const engine::Vector2& position) {
    lockedCursorPositionOverride = position;
    overrideLockedCursorPosition = true;
}

void PlayerInput::ReleaseLockedCursorPositionOverride() {
    // The flag must be cleared before the position is read, as LockedCursorPosition would
    // otherwise still return the override.
    overrideLockedCursorPosition = false;
    mousePosition = InputMousePosition(cursorIsLocked);
}

engine::Vector2 PlayerInput::LockedCursorPosition() const {
    if (overrideLockedCursorPosition) return lockedCursorPositionOverride;
    return {ScreenWidth() / 2.0f, ScreenHeight() / 2.0f};
}

bool PlayerInput::IsCursorReadable() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    // On a touch screen with no finger down the pointer has no current place, unless it is a
    // dragged cursor or an item is being dragged.
    if (!settings || settings->inputMethod != InputMethod::TouchScreen ||
        mouseState != MouseState::Normal) {
        return true;
    }
    if (ItemSelected() && settings->InventoryDragDrop()) return true;
    return settings->CanDragCursor();
}

float PlayerInput::GetDeltaTime() const {
    return engine::Time::unscaledDeltaTime();
}

bool PlayerInput::ActiveArrowsDisablingHotspots() const {
    const ArrowPrompt* arrows = activeArrows.get();
    return arrows && arrows->disableHotspots;
}

void PlayerInput::RemoveActiveArrows() {
    if (ArrowPrompt* arrows = activeArrows.get()) arrows->TurnOff();
}

bool PlayerInput::IsDragMoveSpeedOverWalkThreshold() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    // The threshold counts in tens of pixels: a setting of 5 is passed once the drag is longer
    // than 50.
    return settings && dragSpeed > settings->dragWalkThreshold * 10.0f;
}

// ---- Time ----

void PlayerInput::SetTimeScale(float _timeScale, bool alsoAdjustFixedDeltaTime) {
    // Written as a negation so that NaN is turned away as well as zero and negative values.
    if (!(_timeScale > 0.0f)) return;
    timeScale = _timeScale;
    // During a pause the value is only remembered, since applying it to the engine now would set
    // time running again.
    if (CurrentState() == GameState::Paused) return;
    engine::Time::timeScale(timeScale);
    // Scales the stored base and not the current step, so repeated calls don't add up: a base of
    // 0.02 at scale 0.5 gives 0.01 however often it is set.
    if (alsoAdjustFixedDeltaTime) engine::Time::fixedDeltaTime(defaultFixedDeltaTime * timeScale);
}

void PlayerInput::SetTimeCurve(const engine::AnimationCurve* _timeCurve,
                               bool affectFixedDeltaTime) {
    // Works on a copy, so the caller's curve need not outlive this call. Null stops a running
    // curve and leaves the time scale where it is.
    timeCurve_ = _timeCurve ? std::make_unique<engine::AnimationCurve>(*_timeCurve) : nullptr;
    timeCurveAffectsFixedDeltaTime = affectFixedDeltaTime;
    changeTimeStart = engine::Time::unscaledTime();
}

// ---- Cursor ----

void PlayerInput::ToggleCursor() {
    // One held object that objects is enough to block the toggle. References whose object is gone
    // are passed over.
    for (const HeldObjectData& held : heldObjectDatas) {
        const DragBase* dragBase = held.dragBase.get();
        if (dragBase && !dragBase->CanToggleCursor()) return;
    }
    toggleCursorOn = !toggleCursorOn;
}

void PlayerInput::InitialiseCursorLock(MovementMethod movementMethod) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    // The method passed in may differ from the one in the settings. First-person settings with
    // another method passed in start with the pointer free, whatever lockCursorOnStart says.
    if (settings->IsInFirstPerson() && movementMethod != MovementMethod::FirstPerson) {
        toggleCursorOn = false;
    } else {
        toggleCursorOn = settings->lockCursorOnStart;
        // Mouse-over detection depends on a moving pointer, and a locked one stays in one place,
        // so this combination is worth a warning.
        if (toggleCursorOn && !settings->IsInFirstPerson() &&
            settings->inputMethod == InputMethod::MouseAndKeyboard &&
            settings->hotspotDetection == HotspotDetection::MouseOver) {
            QVDebug::LogWarning(
                "Starting a non-First Person game with a locked cursor - is this correct?");
        }
    }
    // Raised even if the lock is the same as before, unlike in UpdateInput, so listeners learn the
    // starting state.
    EventManager::Call_OnCursorLock(toggleCursorOn);
}

// ---- Virtual operations ----

void PlayerInput::FlashHotspots() {
    if (const StateHandler* handler = KickStarter::stateHandler()) {
        for (Hotspot* hotspot : handler->Hotspots()) {
            if (hotspot->highlight && hotspot->IsOn() && hotspot->PlayerIsWithinBoundary()) {
                hotspot->Flash();
            }
        }
    }
    // Raised whether or not any hotspot flashed, so it signals the request and not its result.
    EventManager::Call_OnHotspotsFlash();
}

engine::Vector2 PlayerInput::GetSmoothFreeAim(const engine::Vector2& targetFreeAim) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // A speed of zero or less turns smoothing off, and with it the slow-down for dragged objects,
    // which is applied only to the smoothed target.
    if (!settings || settings->freeAimSmoothSpeed <= 0.0f) return targetFreeAim;
    return freeAimLerp.Update(freeAim, targetFreeAim * GetDragMovementSlowDown(),
                              settings->freeAimSmoothSpeed);
}

void PlayerInput::InputControlMenu(Menu* menu) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const GameState state = CurrentState();
    if (!settings || settings->inputMethod == InputMethod::TouchScreen || !menu ||
        menu->menuSource != MenuSource::Quelvane || !menu->IsOn() ||
        !menu->CanCurrentlyKeyboardControl(state)) {
        return;
    }
    // Runs before the checks below, so the menu gets a selection even in a state where the axes
    // don't move it.
    menu->AutoSelect();
    // A cycling interaction menu is stepped by CycleInteractions, so moving through its slots here
    // as well is left out.
    if (const PlayerMenus* menus = KickStarter::playerMenus();
        menus && menus->IsCyclingInteractionMenu()) {
        return;
    }
    // Dialogue and pause allow navigation outright. A cutscene needs a menu that can be clicked in
    // it, and normal play needs the switch set by CanKeyboardControlMenusDuringGameplay.
    const bool navigates = state == GameState::DialogOptions || state == GameState::Paused ||
                           (state == GameState::Cutscene && menu->CanClickInCutscenes()) ||
                           (state == GameState::Normal && canKeyboardControlMenusDuringGameplay);
    const MenuManager* menuManager = KickStarter::menuManager();
    if (!navigates || !menuManager) return;
    const float h = InputGetAxisRaw(menuManager->horizontalInputAxis);
    const float v = InputGetAxisRaw(menuManager->verticalInputAxis);
    // The lock makes a held direction move one slot and then wait, instead of racing through the
    // menu by one slot per frame.
    scrollingLocked = menu->GetNextSlot(h, v, scrollingLocked);
    // Back at rest, the next push moves again.
    if (std::abs(h) < directMenuThreshold && std::abs(v) < directMenuThreshold) {
        scrollingLocked = false;
    }
}

void PlayerInput::CanKeyboardControlMenusDuringGameplay(bool value) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Touch screens have no keyboard focus to move, so there the switch stays off whatever is
    // asked for.
    if (settings && settings->inputMethod == InputMethod::TouchScreen) {
        canKeyboardControlMenusDuringGameplay = false;
        return;
    }
    // Only turning the switch off takes the selection away, so no element stays selected that the
    // keys can no longer reach. The search ends at the first menu that reports it was deselected.
    if (canKeyboardControlMenusDuringGameplay && !value) {
        if (PlayerMenus* menus = KickStarter::playerMenus()) {
            for (Menu* menu : menus->GetMenus()) {
                if (menu && menu->CanCurrentlyKeyboardControl(GameState::Normal) &&
                    menus->DeselectEventSystemMenu(menu)) {
                    break;
                }
            }
        }
    }
    canKeyboardControlMenusDuringGameplay = value;
}

void PlayerInput::DetectConversationInputs() {
    // Static, so the nine names are built once and not on each call.
    static const std::array<std::string, 9> kButtons = {
        "DialogueOption1", "DialogueOption2", "DialogueOption3",
        "DialogueOption4", "DialogueOption5", "DialogueOption6",
        "DialogueOption7", "DialogueOption8", "DialogueOption9"};
    if (!OptionKeysOn(*this)) return;
    for (int n = 1; n <= 9; ++n) {
        if (InputGetButtonDown(kButtons[n - 1])) {
            // Options count from zero and keys from one: with an offset of 2, key 3 runs option 4.
            // The method returns at once, as running an option may change activeConversation.
            activeConversation->RunOption(ConversationOptionOffset() + n - 1);
            return;
        }
    }
}

void PlayerInput::DetectConversationNumerics() {
    const engine::GUIEvent* e = engine::GUIEvent::current();
    // Handles the digit keys through GUI key events, while DetectConversationInputs uses named
    // buttons. Both count options in the same way.
    if (!e || e->type != engine::GUIEventType::KeyDown || !OptionKeysOn(*this)) return;
    if (const int n = OptionKeyNumber(e->keyCode); n > 0) {
        activeConversation->RunOption(ConversationOptionOffset() + n - 1);
    }
}

int PlayerInput::ConversationOptionOffset() const {
    const MenuDialogList* list =
        activeConversation ? activeConversation->linkedDialogList.get() : nullptr;
    // In a scrolled list the keys follow the visible slots, so the options scrolled past are
    // added. When the prefixes number the whole list, the digit already names the option and
    // nothing is added.
    if (list && list->elementSlotMapping == ElementSlotMapping::List &&
        list->indexPrefixDisplay != IndexPrefixDisplay::GlobalOrder) {
        return list->offset;
    }
    return 0;
}

bool PlayerInput::IsInConversation(bool alsoPendingOption) const {
    return activeConversation || (alsoPendingOption && pendingOptionConversation);
}

void PlayerInput::EndConversation() {
    // Cleared first: a handler of the end event may open the next conversation.
    Conversation* ended = activeConversation.get();
    if (!ended) return;
    activeConversation = nullptr;
    EventManager::Call_OnEndConversation(ended);
}

void PlayerInput::DelayConversation(Conversation* conversation, std::function<void()> callback) {
    StartRoutine(DelayConversationCo(conversation, std::move(callback)));
}

engine::Routine PlayerInput::DelayConversationCo(engine::Ref<Conversation> conversation,
                                                 std::function<void()> callback) {
    // Set before the wait, so IsInConversation can report the conversation as pending during the
    // delay.
    pendingOptionConversation = conversation;
    const Dialog* dialog = KickStarter::dialog();
    const float delay = dialog ? dialog->conversationDelay : 0.0f;
    float elapsed = 0.0f;
    // A delay of zero skips the loop and runs the callback without waiting for a frame. The time
    // counted is scaled, so a stopped clock holds the delay back.
    while (elapsed < delay) {
        co_await engine::WaitForEndOfFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (callback) callback();
    // The callback may have made another conversation pending, so the field is cleared only if it
    // still holds this one.
    if (pendingOptionConversation == conversation) pendingOptionConversation = nullptr;
}

Conversation* PlayerInput::PendingOptionConversation() const {
    return pendingOptionConversation.get();
}

void PlayerInput::PendingOptionConversation(Conversation* conversation) {
    pendingOptionConversation = conversation;
}

// ---- The drag line ----

void PlayerInput::UpdateDragLine() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // A zero end point means that there is no line; DrawDragLine relies on it and draws nothing.
    dragEndPosition = engine::Vector2(0.0f);
    if (dragState == DragState::Player &&
        !(settings && settings->movementMethod == MovementMethod::StraightToCursor)) {
        dragEndPosition = GetInvertedMouse();
        EventManager::Call_OnUpdateDragLine(dragStartPosition, dragEndPosition);
    } else {
        // Sends zeros when there is no line, so listeners that draw their own can take it away.
        EventManager::Call_OnUpdateDragLine(engine::Vector2(0.0f), engine::Vector2(0.0f));
    }
    if (MenuDrag* bar = activeDragElement.get()) {
        // With the button up, the element decides through CheckStop whether its drag is over;
        // while held, it is let go as soon as DoDrag returns false.
        if (mouseState == MouseState::Normal) {
            if (bar->CheckStop(GetInvertedMouse())) activeDragElement = nullptr;
        } else if (mouseState == MouseState::HeldDown && !bar->DoDrag(GetDragVector())) {
            activeDragElement = nullptr;
        }
    }
}

void PlayerInput::SetActiveDragElement(MenuDrag* menuDrag) {
    activeDragElement = menuDrag;
}

void PlayerInput::DrawDragLine() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->drawDragLine || dragEndPosition == engine::Vector2(0.0f)) return;
    DrawStraightLine::Draw(dragStartPosition, dragEndPosition, settings->dragLineColor,
                           settings->dragLineWidth, true);
}

// ---- Direct control ----

void PlayerInput::UpdateDirectInput(bool isInGameplay) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!isInGameplay || !settings) {
        // Without this the last movement would stay in moveKeys when gameplay stops.
        moveKeys = engine::Vector2(0.0f);
        return;
    }
    if (ArrowPrompt* arrows = activeArrows.get()) {
        // Player movement ignores the movement vector while arrows are on.
        ControlArrows(*arrows);
    } else if (settings->movementMethod != MovementMethod::PointAndClick) {
        engine::Vector2 hv = RawMoveInput();
        if (const Player* player = KickStarter::player()) {
            // Each lock covers one direction only: with up locked, a push down still gets through.
            if ((hv.y > 0.0f && player->upMovementLocked) ||
                (hv.y < 0.0f && player->downMovementLocked)) {
                hv.y = 0.0f;
            }
            if ((hv.x > 0.0f && player->rightMovementLocked) ||
                (hv.x < 0.0f && player->leftMovementLocked)) {
                hv.x = 0.0f;
            }
        }
        playerIsControlledRunning = ReadRunning();
        moveKeys = CreateMoveKeys(hv.x, hv.y);
    }
    if (InputGetButtonDown("FlashHotspots")) FlashHotspots();
}

void PlayerInput::ControlArrows(ArrowPrompt& arrows) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const ArrowPromptType type = arrows.arrowPromptType;
    if (type == ArrowPromptType::KeyOnly || type == ArrowPromptType::KeyAndClick) {
        float h = InputGetAxis("Horizontal");
        // Negated so that down is positive, as in dragVector, and the same comparisons serve keys
        // and drags.
        float v = -InputGetAxis("Vertical");
        if (settings->inputMethod == InputMethod::TouchScreen &&
            dragState == DragState::ScreenArrows) {
            // The drag is divided by both thresholds, so a zero in either has to be caught first.
            // With 5 and 2, a drag of 12 pixels gives 1.2, which passes the limit of 0.95 used for
            // touch.
            const float scale = settings->dragRunThreshold * settings->dragWalkThreshold;
            if (scale != 0.0f) {
                h = dragVector.x / settings->dragRunThreshold / settings->dragWalkThreshold;
                v = dragVector.y / settings->dragRunThreshold / settings->dragWalkThreshold;
            } else {
                h = v = 0.0f;
                // This code may run each frame, so the warning is given only once.
                if (!warnedZeroDragThresholds_) {
                    QVDebug::LogWarning(
                        "The drag walk and run thresholds must not be zero for arrow prompts to "
                        "be dragged.");
                    warnedZeroDragThresholds_ = true;
                }
            }
        }
        if (h != 0.0f || v != 0.0f) {
            const float t = settings->inputMethod == InputMethod::MouseAndKeyboard ? 0.05f : 0.95f;
            // Sideways is tested first and one arrow is triggered per call, so a diagonal push
            // counts as left or right.
            if (h > t) {
                arrows.DoRight();
            } else if (h < -t) {
                arrows.DoLeft();
            } else if (v < -t) {
                arrows.DoUp();
            } else if (v > t) {
                arrows.DoDown();
            }
        }
    }
    if ((type == ArrowPromptType::ClickOnly || type == ArrowPromptType::KeyAndClick) &&
        mouseState == MouseState::SingleClick) {
        // The arrow rectangles use top-down coordinates, hence the inverted pointer. Where
        // rectangles overlap, the first in the order up, down, left, right wins.
        const engine::Vector2 pointer = GetInvertedMouse();
        if (arrows.upArrow.rect.Contains(pointer)) {
            arrows.DoUp();
        } else if (arrows.downArrow.rect.Contains(pointer)) {
            arrows.DoDown();
        } else if (arrows.leftArrow.rect.Contains(pointer)) {
            arrows.DoLeft();
        } else if (arrows.rightArrow.rect.Contains(pointer)) {
            arrows.DoRight();
        }
    }
}

engine::Vector2 PlayerInput::RawMoveInput() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const MovementMethod method = settings->movementMethod;
    const bool touch = settings->inputMethod == InputMethod::TouchScreen;
    const engine::Vector2 axes(InputGetAxisRaw("Horizontal"), InputGetAxisRaw("Vertical"));
    if (!touch && method != MovementMethod::Drag) return axes;
    // With the custom settings the touch interface feeds the axes itself, so the drag isn't read
    // as movement.
    const bool customAxes =
        (method == MovementMethod::FirstPerson &&
         settings->firstPersonTouchScreen == FirstPersonTouchScreen::CustomInput) ||
        (method == MovementMethod::Direct && touch &&
         settings->directTouchScreen == DirectTouchScreen::CustomInput);
    if (customAxes) return axes;
    // Turns the drag's downward y into upward movement. The result is in pixels, so it isn't
    // limited to the range of -1 to 1.
    if (dragState != DragState::None) return {dragVector.x, -dragVector.y};
    return engine::Vector2(0.0f);
}

bool PlayerInput::ReadRunning() {
    const SettingsManager* settings = KickStarter::settingsManager();
    Player* player = KickStarter::player();
    const PlayerMoveLock lock = player ? player->runningLocked : PlayerMoveLock::Free;
    // A lock on the player overrides every input below, the toggle included.
    if (lock == PlayerMoveLock::AlwaysWalk) return false;
    if (lock != PlayerMoveLock::Free) return true;

    const MovementMethod method = settings->movementMethod;
    const bool touch = settings->inputMethod == InputMethod::TouchScreen;
    const bool customTouchRunning =
        touch && (method == MovementMethod::FirstPerson
                      ? settings->firstPersonTouchScreen == FirstPersonTouchScreen::CustomInput
                      : settings->directTouchScreen == DirectTouchScreen::CustomInput);
    bool running = false;
    if ((touch || method == MovementMethod::Drag) && !customTouchRunning) {
        // A zero start means no drag has been made yet. The threshold counts in tens of pixels, so
        // a setting of 12 asks for a drag longer than 120.
        running = dragStartPosition != engine::Vector2(0.0f) &&
                  dragSpeed > settings->dragRunThreshold * 10.0f;
    } else {
        running = InputGetAxis("Run") > 0.1f || InputGetButton("Run");
        // Flipped before it is applied below, so the change takes effect in the same call.
        if (InputGetButtonDown("ToggleRun") && player) player->toggleRun = !player->toggleRun;
    }
    if ((touch || method == MovementMethod::FirstPerson || method == MovementMethod::Direct) &&
        player && player->toggleRun) {
        // The toggle inverts the reading: with it on, the player runs by default and holding Run
        // makes them walk.
        running = !running;
    }
    return running;
}

namespace {

// Eight 45-degree sectors counter-clockwise from up; diagonals take |h| for both parts.
engine::Vector2 LimitToEightDirections(float h, float v) {
    // Up is 0 degrees and left is 90. For h -0.6 and v 0.8 the angle is about 37, which lies in
    // the up-left sector and gives (-0.6, 0.6).
    float a = glm::degrees(std::atan2(-h, v));
    // atan2 gives negative angles for the right half; a push to the right is -90, becomes 270 and
    // falls in the sector from 247.5 to 292.5.
    if (a < 0.0f) a += 360.0f;
    const float ah = std::abs(h), av = std::abs(v);
    if (a < 22.5f || a > 337.5f) return {0.0f, av};
    if (a < 67.5f) return {-ah, ah};
    if (a < 112.5f) return {-ah, 0.0f};
    if (a < 157.5f) return {-ah, -ah};
    if (a < 202.5f) return {0.0f, -av};
    if (a < 247.5f) return {ah, -ah};
    if (a < 292.5f) return {ah, 0.0f};
    return {ah, ah};
}

// The unsigned angle in degrees; 0 when either vector is zero.
float AngleBetween(const engine::Vector2& a, const engine::Vector2& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient of two parallel vectors slightly past 1, where acos gives
    // NaN, so it is clamped.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

engine::Vector2 PlayerInput::CreateMoveKeys(float h, float v) {
    const SettingsManager* settings = KickStarter::settingsManager();
    engine::Vector2 keys(h, v);
    if (settings && settings->movementMethod == MovementMethod::Direct &&
        settings->inputMethod != InputMethod::TouchScreen &&
        settings->directMovementType == DirectMovementType::RelativeToCamera) {
        if (settings->limitDirectMovement == LimitDirectMovement::FourDirections) {
            // The stronger axis wins and a tie goes to the vertical one: (0.7, 0.7) becomes (0,
            // 0.7).
            keys = std::abs(h) <= std::abs(v) ? engine::Vector2(0.0f, v) : engine::Vector2(h, 0.0f);
        } else if (settings->limitDirectMovement == LimitDirectMovement::EightDirections) {
            keys = LimitToEightDirections(h, v);
        }
    }
    if (cameraLockSnap) {
        const float threshold = settings ? settings->cameraLockSnapAngleThreshold : 0.0f;
        // While the snap is on, the old movement is kept so that the player goes on the same way.
        // It ends when the input is nearly at rest, shorter than 0.1 as the square is compared
        // with 0.01, or turns by more than the threshold.
        if (glm::dot(keys, keys) < 0.01f || AngleBetween(keys, moveKeys) > threshold) {
            cameraLockSnap = false;
            return keys;
        }
        return moveKeys;
    }
    // A responsiveness of zero or less skips the smoothing, and the input counts in full at once.
    if (directMovementResponsiveness > 0.0f) {
        return directMoveLerp.Update(moveKeys, keys, directMovementResponsiveness);
    }
    return keys;
}

void PlayerInput::BeginCameraLockSnap() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const StateHandler* handler = KickStarter::stateHandler();
    const Player* player = KickStarter::player();
    // The snap is for movement relative to the camera, where the same keys mean another direction
    // once the view changes. A player who is turning sharply or locked to a path keeps no heading
    // worth holding.
    if (!settings || !handler || !player || SceneSettings::IsNative2D() ||
        !handler->IsInGameplay() || settings->movementMethod != MovementMethod::Direct ||
        settings->directMovementType != DirectMovementType::RelativeToCamera ||
        !(settings->cameraLockSnapAngleThreshold > 0.0f) || player->IsTurning(90.0f) ||
        (player->activePath && player->lockedPath)) {
        return;
    }
    cameraLockSnap = true;
}

bool PlayerInput::CanDirectControlPlayer() const {
    const Player* player = KickStarter::player();
    // One free direction is enough for control; only when all four are locked is the answer false.
    return player && !(player->upMovementLocked && player->downMovementLocked &&
                       player->leftMovementLocked && player->rightMovementLocked);
}

// ---- Saving ----

void PlayerInput::SaveMainData(MainData& mainData) {
    const PlayerInput* input = KickStarter::playerInput();
    mainData.timeScale = input ? input->timeScale : timeScale;
    auto idOf = [](const engine::Component* component) {
        const ConstantID* id = component ? component->GetComponent<ConstantID>() : nullptr;
        // Zero stands for none, and an object without a ConstantID is saved the same way, so it
        // can't be found again on loading.
        return id ? id->constantID : 0;
    };
    mainData.activeArrows = idOf(activeArrows.get());
    mainData.activeConversation = idOf(activeConversation.get());
    mainData.canKeyboardControlMenusDuringGameplay = canKeyboardControlMenusDuringGameplay;
    // Saved as 1 or 2, so that 0 can mean that no state was stored; LoadMainData then leaves the
    // toggle alone.
    mainData.toggleCursorState = toggleCursorOn ? 1 : 2;
}

void PlayerInput::LoadMainData(const MainData& mainData) {
    // Held objects and old arrows are dropped before the saved ones are turned on. In the other
    // order, RemoveActiveArrows could switch off the arrows just restored.
    LetGo();
    RemoveActiveArrows();
    if (ArrowPrompt* saved = ConstantID::GetComponent<ArrowPrompt>(mainData.activeArrows)) {
        saved->TurnOn();
    }
    activeConversation = ConstantID::GetComponent<Conversation>(mainData.activeConversation);
    pendingOptionConversation = nullptr;
    // A damaged save could hold NaN, infinity or zero, any of which would upset the clock. A good
    // value is only stored here; the engine's own time scale isn't set.
    if (std::isfinite(mainData.timeScale) && mainData.timeScale > 0.0f) {
        timeScale = mainData.timeScale;
    } else {
        QVDebug::LogWarning("The saved time scale is not a number above zero, and is ignored.");
    }
    canKeyboardControlMenusDuringGameplay = mainData.canKeyboardControlMenusDuringGameplay;
    if (mainData.toggleCursorState > 0) toggleCursorOn = mainData.toggleCursorState == 1;
}

void PlayerInput::OnLoad() {
    pendingOptionConversation = nullptr;
    // A press from before the load isn't carried over into the loaded game.
    mouseState = MouseState::Normal;
}

void PlayerInput::DrawStatus() {
    if (const Conversation* conversation = activeConversation.get()) {
        engine::GUILayout::Button("Conversation: " + conversation->gameObject()->name);
    }
    for (const HeldObjectData& held : heldObjectDatas) {
        if (const DragBase* dragBase = held.dragBase.get()) {
            engine::GUILayout::Label("Dragging: " + dragBase->gameObject()->name);
        }
    }
}

}  // namespace QV
