/*
 * Turns a frame's axes, buttons, touches and mouse into events, navigation first and the pointer
 * last. A selected object that uses its update event suppresses navigation for that frame, and a
 * used move suppresses submit and cancel. The selection is read again at each stage, so a handler
 * that changes it redirects the stages that follow.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <glm/geometric.hpp>

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

void StandaloneInputModule::Process() {
    const bool usedEvent = SendUpdateEventToSelectedObject();
    const EventSystem* es = eventSystem();
    if (es && es->sendNavigationEvents && !usedEvent) {
        if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
    }
    if (!ProcessTouchEvents() && input()->mousePresent()) ProcessMouseEvent(0);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    return data.used();
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    // Unscaled time keeps a held direction repeating at the same pace when the game clock is
    // slowed or stopped.
    const float time = Time::unscaledTime();
    const Vector2 move(input()->GetAxisRaw(horizontalAxis), input()->GetAxisRaw(verticalAxis));
    if (glm::length(move) < 0.1f) {
        consecutiveMoves_ = 0;
        return false;
    }
    // Going from (1, 0) to (0, 1) gives 0, so a right-angle turn acts at once, as does the very
    // first move because lastMove_ starts at zero.
    const bool similarDirection = glm::dot(move, lastMove_) > 0.0f;
    // The first move acts at once; a held one repeats after the delay, then at the rate.
    if (similarDirection && time < nextActionTime_) return false;
    EventSystem* es = eventSystem();
    AxisEventData& data = GetAxisEventData(move.x, move.y, 0.6f);
    if (data.moveDir != MoveDirection::None && es && es->currentSelectedGameObject()) {
        ExecuteEvents::Execute<IMoveHandler>(es->currentSelectedGameObject(),
                                             [&](IMoveHandler& h) { h.OnMove(data); });
    }
    const float rate = inputActionsPerSecond > 0.0f ? 1.0f / inputActionsPerSecond : 0.1f;
    // With the defaults, a direction held from time 0 moves at about 0, 0.5, 0.6 and 0.7 seconds.
    // Releasing the axes zeroes the count, which brings the longer delay back.
    nextActionTime_ = time + (similarDirection && consecutiveMoves_ >= 1 ? rate : repeatDelay);
    consecutiveMoves_ = similarDirection ? consecutiveMoves_ + 1 : 1;
    lastMove_ = move;
    return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = eventSystem();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    if (input()->GetButtonDown(submitButton)) {
        ExecuteEvents::Execute<ISubmitHandler>(selected,
                                               [&](ISubmitHandler& h) { h.OnSubmit(data); });
    }
    if (input()->GetButtonDown(cancelButton)) {
        ExecuteEvents::Execute<ICancelHandler>(selected,
                                               [&](ICancelHandler& h) { h.OnCancel(data); });
    }
    // Submit and cancel share one data object, so either handler can mark the result used.
    return data.used();
}

}  // namespace engine
