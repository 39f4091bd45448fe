/*
 * Drives a prompt of up to four direction arrows from fade-in to choice. TurnOn takes the player
 * input's active slot and starts a fade-in, at whose end isOn lets choices through. The four Do
 * methods lead to Choose, which starts the fade-out, gives up the slot and then runs the arrow's
 * linked list. DrawArrows reads the alpha, size and direction that the two routines change at each
 * fixed update, so drawing and fading share no other link.
 */
#include "qv/control/ArrowPrompt.h"

#include <algorithm>

#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Waits.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/cameras/MainCamera.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"

namespace QV {

namespace {

// Input reading keeps the prompt that is on; a reader without the slot has none to keep.
template <class Input>
void SetActiveArrows(Input* input, ArrowPrompt* prompt) {
    // Input is a template parameter, so the test is settled per type and a reader type without the
    // member still compiles.
    if constexpr (requires { input->activeArrows = prompt; }) {
        if (input) input->activeArrows = prompt;
    }
}

template <class Input>
bool IsActiveArrows(const Input* input, const ArrowPrompt* prompt) {
    // A reader without the slot answers false, which makes Disable leave it alone.
    if constexpr (requires { input->activeArrows.get(); }) {
        return input && input->activeArrows.get() == prompt;
    } else {
        return false;
    }
}

}  // namespace

// ---- Arrows ----

void Arrow::Run(ActionListSource source) const {
    // The source alone picks the link; a reference set for the other kind is ignored, and an unset
    // one runs nothing.
    if (source == ActionListSource::InScene) {
        if (Cutscene* cutscene = linkedCutscene.get()) cutscene->Interact();
    } else if (ActionListAsset* asset = linkedActionList.get()) {
        asset->Interact();
    }
}

void Arrow::Draw() const {
    if (const engine::Texture2D* image = texture.get()) {
        engine::GUI::DrawTexture(rect, image, engine::ScaleMode::StretchToFill, true);
    }
}

// ---- Life cycle ----

void ArrowPrompt::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void ArrowPrompt::Start() {
    // Covers the case where OnEnable found no state handler.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void ArrowPrompt::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

// ---- Turning on and off ----

void ArrowPrompt::TurnOn() {
    // With no arrow present nothing changes, so a prompt already in the active slot stays there.
    if (!upArrow.isPresent && !downArrow.isPresent && !leftArrow.isPresent &&
        !rightArrow.isPresent) {
        return;
    }
    SetActiveArrows(KickStarter::playerInput(), this);
    // A fade-in still under way is stopped first, or two routines would raise the same alpha and
    // double the speed.
    if (fadeInRoutine_ != 0) StopRoutine(fadeInRoutine_);
    fadeInRoutine_ = StartRoutine(FadeIn());
    // Clears the direction a past choice left behind; while it is set, Choose refuses every arrow.
    directionToAnimate = QV_Direction::None;
    arrowSize = 0.05f;
}

void ArrowPrompt::TurnOff() {
    Disable();
    if (fadeInRoutine_ != 0) StopRoutine(fadeInRoutine_);
    fadeInRoutine_ = 0;
    alpha = 0.0f;
}

void ArrowPrompt::Disable() {
    PlayerInput* input = KickStarter::playerInput();
    // The slot is emptied only if it holds this prompt, so turning off one prompt does not drop
    // another that has since taken over.
    if (IsActiveArrows(input, this)) SetActiveArrows(input, static_cast<ArrowPrompt*>(nullptr));
    isOn = false;
}

engine::Routine ArrowPrompt::FadeIn() {
    alpha = 0.0f;
    while (true) {
        // Alpha climbs by 0.05 per fixed update, so after about nineteen steps it is near 0.95 and
        // snaps to 1. Testing against 0.95 avoids relying on the rounded sum reaching exactly 1.
        if (alpha >= 0.95f) {
            alpha = 1.0f;
            isOn = true;
            break;
        }
        alpha = std::clamp(alpha + 0.05f, 0.0f, 1.0f);
        co_await engine::WaitForFixedUpdate{};
    }
    // The routine is about to end by itself, so TurnOn and TurnOff must not try to stop it by its
    // old number.
    fadeInRoutine_ = 0;
}

// Fades from 1 to 0 in about nineteen steps while arrowSize grows from 0.05 to roughly 0.145. The
// direction stays set afterwards, until TurnOn clears it.
engine::Routine ArrowPrompt::FadeOut(QV_Direction direction) {
    alpha = 1.0f;
    arrowSize = 0.05f;
    directionToAnimate = direction;
    while (true) {
        if (alpha <= 0.05f) {
            alpha = 0.0f;
            break;
        }
        arrowSize += 0.005f;
        alpha = std::max(0.0f, alpha - 0.05f);
        co_await engine::WaitForFixedUpdate{};
    }
}

// ---- Choosing ----

void ArrowPrompt::DoUp() {
    Choose(upArrow, QV_Direction::Up);
}
void ArrowPrompt::DoDown() {
    Choose(downArrow, QV_Direction::Down);
}
void ArrowPrompt::DoLeft() {
    Choose(leftArrow, QV_Direction::Left);
}
void ArrowPrompt::DoRight() {
    Choose(rightArrow, QV_Direction::Right);
}

void ArrowPrompt::Choose(Arrow& arrow, QV_Direction direction) {
    if (!arrow.isPresent || !isOn || directionToAnimate != QV_Direction::None) return;
    StartRoutine(FadeOut(direction));
    // Done before Run, so that if the list turns this same prompt on again, its new hold on the
    // slot is not cleared afterwards.
    Disable();
    arrow.Run(source);
}

// ---- Drawing ----

Arrow& ArrowPrompt::ArrowFor(QV_Direction direction) {
    switch (direction) {
        case QV_Direction::Down:
            return downArrow;
        case QV_Direction::Left:
            return leftArrow;
        case QV_Direction::Right:
            return rightArrow;
        // None also lands here; DrawArrows asks only once a direction is set.
        default:
            return upArrow;
    }
}

void ArrowPrompt::SetRect(Arrow& arrow, QV_Direction direction, float size) const {
    const float p = positionFactor;
    const float s = size * scaleFactor;
    engine::Rect rect;
    switch (direction) {
        case QV_Direction::Up:
            rect = QuelGame::GUIRect(0.5f, 0.1f * p, 2.0f * s, s);
            break;
        case QV_Direction::Down:
            rect = QuelGame::GUIRect(0.5f, 1.0f - 0.1f * p, 2.0f * s, s);
            break;
        case QV_Direction::Left:
            rect = QuelGame::GUIRect(0.1f * p, 0.5f, s, 2.0f * s);
            break;
        case QV_Direction::Right:
            rect = QuelGame::GUIRect(1.0f - 0.1f * p, 0.5f, s, 2.0f * s);
            break;
        case QV_Direction::None:
            return;
    }
    if (const MainCamera* camera = KickStarter::mainCamera())
        rect = camera->LimitMenuToAspect(rect);
    arrow.rect = rect;
}

void ArrowPrompt::DrawArrows() {
    if (!(alpha > 0.0f)) return;
    const engine::Color saved = engine::GUI::color();
    // The GUI colour is shared state: its alpha is replaced for the arrows and the saved colour is
    // put back at the end.
    engine::GUI::color(engine::Color(saved.r, saved.g, saved.b, alpha));
    if (directionToAnimate == QV_Direction::None) {
        for (QV_Direction d :
             {QV_Direction::Up, QV_Direction::Down, QV_Direction::Left, QV_Direction::Right}) {
            Arrow& arrow = ArrowFor(d);
            if (arrow.isPresent) SetRect(arrow, d, 0.05f);
        }
    } else {
        // Only the chosen arrow is laid out again and so grows; the others are still drawn, at
        // their last rects, and fade with the same alpha.
        SetRect(ArrowFor(directionToAnimate), directionToAnimate, arrowSize);
    }
    upArrow.Draw();
    downArrow.Draw();
    leftArrow.Draw();
    rightArrow.Draw();
    engine::GUI::color(saved);
}

engine::MessageTable ArrowPrompt::GetMessageTable() const {
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(ArrowPrompt, TurnOn),
                                                       QV_MESSAGE(ArrowPrompt, TurnOff)};
    return kHandlers;
}

}  // namespace QV
