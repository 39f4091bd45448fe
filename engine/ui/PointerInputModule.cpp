/*
 * Turns mouse and touch input into pointer events. Each pointer has a lasting record in
 * m_PointerData, which is refreshed with position, movement and ray-cast hit and then passed
 * through ProcessPress, ProcessMove and ProcessDrag, in that order. The records carry the press
 * and drag state from frame to frame, so a release can be matched with the press that began it.
 * The mouse uses one record per button, while a touch's record lasts until the finger lifts.
 */
#include "engine/ui/PointerInputModule.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {
// Two presses on the same object closer than this count as one multiple click.
constexpr float kDoubleClickSeconds = 0.3f;

using Press = PointerEventData::FramePressState;
}  // namespace

// A press and release within one frame counts here and in ReleasedThisFrame, so ProcessPress runs
// both halves in one call.
bool PointerInputModule::MouseButtonEventData::PressedThisFrame() const {
    return buttonState == Press::Pressed || buttonState == Press::PressedAndReleased;
}

bool PointerInputModule::MouseButtonEventData::ReleasedThisFrame() const {
    return buttonState == Press::Released || buttonState == Press::PressedAndReleased;
}

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    for (const auto& s : states_) {
        if (s.eventData.PressedThisFrame()) return true;
    }
    return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    for (const auto& s : states_) {
        if (s.eventData.ReleasedThisFrame()) return true;
    }
    return false;
}

PointerInputModule::ButtonState& PointerInputModule::MouseState::GetButtonState(
    PointerEventData::InputButton b) {
    // The button's enum value is the array index, so states_ must stay in the order Left, Right,
    // Middle.
    return states_[static_cast<int>(b)];
}

void PointerInputModule::MouseState::SetButtonState(PointerEventData::InputButton b, Press state,
                                                    PointerEventData* data) {
    ButtonState& s = GetButtonState(b);
    s.eventData.buttonState = state;
    // Not owned: the record belongs to m_PointerData and must outlive its use here.
    s.eventData.buttonData = data;
}

// Returns true only when a record was made by this call, which callers use to avoid a false first
// movement. Without create, an unknown id gives null data and false. The records live on the heap,
// so the pointer handed out stays valid until RemovePointerData.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = m_PointerData.find(id);
    if (it == m_PointerData.end() && create) {
        auto made = std::make_unique<PointerEventData>(eventSystem());
        made->pointerId = id;
        data = made.get();
        m_PointerData.emplace(id, std::move(made));
        return true;
    }
    data = it == m_PointerData.end() ? nullptr : it->second.get();
    return false;
}

void PointerInputModule::RemovePointerData(int id) {
    m_PointerData.erase(id);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    // -1 is the mouse (its left button record) as well as any pointer.
    auto it = m_PointerData.find(pointerId);
    if (it == m_PointerData.end()) return false;
    return it->second->pointerEnter.get() != nullptr;
}

// Copies only what the buttons share, where the pointer is and what lies under it. Press, click
// and drag fields are left alone, so each button keeps its own press going.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) const {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

Press PointerInputModule::StateForMouseButton(int buttonId) const {
    const BaseInput* in = input();
    const bool pressed = in->GetMouseButtonDown(buttonId);
    const bool released = in->GetMouseButtonUp(buttonId);
    if (pressed && released) return Press::PressedAndReleased;
    if (pressed) return Press::Pressed;
    if (released) return Press::Released;
    return Press::NotChanged;
}

// Refreshes the left record first, casts one ray for it and copies the result to the other two, so
// the three buttons agree on the hit. The id is not used here. The returned state is a member that
// the next call overwrites.
PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int) {
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const Vector2 pos = input()->mousePosition();
    // A new record starts at the current position, so its first delta is zero and not the distance
    // from the origin. Later, going from (100, 50) to (104, 50) gives (4, 0).
    if (created) left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = input()->mouseScrollDelta();
    left->button = PointerEventData::InputButton::Left;
    m_RaycastResultCache.clear();
    // The ray cast reads the record, so the position must be set before this.
    if (EventSystem* es = eventSystem()) es->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = PointerEventData::InputButton::Right;
    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = PointerEventData::InputButton::Middle;

    m_MouseState.SetButtonState(PointerEventData::InputButton::Left, StateForMouseButton(0), left);
    m_MouseState.SetButtonState(PointerEventData::InputButton::Right, StateForMouseButton(1),
                                right);
    m_MouseState.SetButtonState(PointerEventData::InputButton::Middle, StateForMouseButton(2),
                                middle);
    return m_MouseState;
}

// Clears the selection when the pressed object's select handler is not the selected object.
// ProcessPress calls it before the pointer-down handlers, so a selection they make is not undone
// by it.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo,
                                                    BaseEventData& pointerEvent) {
    EventSystem* es = eventSystem();
    if (!es) return;
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != es->currentSelectedGameObject())
        es->SetSelectedGameObject(nullptr, &pointerEvent);
}

// Handles the press half before the release half, so both can run in one call. The press stores
// the handlers it found; the release uses them to decide on pointer-up, click, drop and end of
// drag, then clears them for the next press.
void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        // Zero movement makes ProcessDrag return early, so a drag cannot begin in the frame of the
        // press.
        data.delta = {0, 0};
        data.dragging = false;
        // Set before OnInitializePotentialDrag is sent, so that handler can still turn the
        // threshold off for this press.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(currentOverGo, data);
        if (data.pointerEnter.get() != currentOverGo)
            HandlePointerExitAndEnter(data, currentOverGo);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // An object that handles clicks but not pointer-down still counts as pressed.
        if (!newPressed) newPressed = newClick;
        const float time = Time::unscaledTime();
        if (newPressed && newPressed == data.lastPress.get()) {
            // The time runs from the previous press, not from the first. Presses at 1.0, 1.2 and
            // 1.4 seconds on one object count 1, 2, 3; if the third comes at 1.6, the gap of 0.4
            // starts again at 1.
            data.clickCount = time - data.clickTime < kDoubleClickSeconds ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = time;
        data.pointerPress = newPressed;
        data.lastPress = newPressed;
        data.rawPointerPress = currentOverGo;
        data.pointerClick = newClick;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
        if (data.pointerDrag) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                data.pointerDrag.get(),
                [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }
    if (released) {
        // Taken before the handlers below run, so the hover check at the end goes through the
        // reference and not the raw pointer.
        const Ref<GameObject> over(currentOverGo);
        if (data.pointerPress) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
        GameObject* clickHandler =
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // A click needs the same handler under the pointer at press and at release, and no drag
        // that withdrew eligibility in between.
        if (data.pointerClick && data.pointerClick.get() == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        // The drop goes out before OnEndDrag, while pointerDrag and dragging are still set, so the
        // receiver can see what is being dropped.
        if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo,
                                                          [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        if (data.pointerDrag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        // Reset only after OnEndDrag, whose handler still finds dragging true.
        data.dragging = false;
        data.pointerDrag = nullptr;
        // The click may have destroyed the object under the pointer at once.
        if (over.get() != data.pointerEnter.get()) {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over.get());
        }
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

// Begins a drag once the pointer has moved far enough from the press point, then sends OnDrag on
// each call with movement. A still pointer sends nothing, even during a drag.
void PointerInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    const EventSystem* es = eventSystem();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.0f;
    // The distance is measured from the press, not from the last frame, so slow movement adds up.
    // With a threshold of 10, a press at (100, 100) begins dragging at (106, 108), a length of
    // exactly 10.
    if (!data.dragging &&
        (!data.useDragThreshold || glm::length(data.pressPosition - data.position) >= threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the dragged object is not the pressed one, for example a button inside a scrolling
    // list, the pressed one gets its pointer-up now and can no longer be clicked. If they are the
    // same object, the click stays possible.
    if (data.pointerPress != data.pointerDrag) {
        if (data.pointerPress) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Tested again because handlers have run since the first test.
    if (data.pointerDrag) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(),
                                             [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

// The left button's record stands for the mouse itself: only it goes through ProcessMove and sends
// scrolling. The scroll delta is copied to the other records too, so sending it for each button
// would repeat it.
void PointerInputModule::ProcessMouseEvent(int id) {
    MouseState& state = GetMousePointerEventData(id);
    ButtonState& left = state.GetButtonState(PointerEventData::InputButton::Left);
    PointerEventData& leftData = *left.eventData.buttonData;
    ProcessPress(leftData, left.eventData.PressedThisFrame(), left.eventData.ReleasedThisFrame());
    ProcessMove(leftData);
    ProcessDrag(leftData);
    for (auto b : {PointerEventData::InputButton::Right, PointerEventData::InputButton::Middle}) {
        ButtonState& s = state.GetButtonState(b);
        ProcessPress(*s.eventData.buttonData, s.eventData.PressedThisFrame(),
                     s.eventData.ReleasedThisFrame());
        ProcessDrag(*s.eventData.buttonData);
    }
    if (leftData.IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
            leftData.pointerCurrentRaycast.gameObject.get(),
            [&](IScrollHandler& h) { h.OnScroll(leftData); });
    }
}

// Does for each finger what the mouse path does for the left button, with one ray cast per touch.
// The result tells whether there were touches, not whether an object was hit.
bool PointerInputModule::ProcessTouchEvents() {
    const BaseInput* in = input();
    const int count = in->touchCount();
    for (int i = 0; i < count; ++i) {
        const UITouch touch = in->GetTouch(i);
        PointerEventData* data = nullptr;
        const bool created = GetPointerData(touch.fingerId, data, true);
        data->Reset();
        data->button = PointerEventData::InputButton::Left;
        // A new finger has no earlier position to measure from, so its movement starts at zero.
        data->delta = created ? Vector2(0, 0) : touch.position - data->position;
        data->position = touch.position;
        m_RaycastResultCache.clear();
        if (EventSystem* es = eventSystem()) es->RaycastAll(*data, m_RaycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
        const bool pressed = touch.phase == UITouchPhase::Began;
        const bool released =
            touch.phase == UITouchPhase::Ended || touch.phase == UITouchPhase::Canceled;
        ProcessPress(*data, pressed, released);
        if (!released) {
            ProcessMove(*data);
            ProcessDrag(*data);
        } else {
            // A lifted finger no longer hovers, so the exit is sent while the record still exists.
            // The next touch with this id begins with a fresh record.
            HandlePointerExitAndEnter(*data, nullptr);
            RemovePointerData(touch.fingerId);
        }
    }
    return count > 0;
}

}  // namespace engine
