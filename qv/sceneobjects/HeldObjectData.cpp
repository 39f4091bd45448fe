/*
 * Binds a held object to one pointer and carries that pointer's motion to it until the hold ends.
 * A touch index of 0 or more selects a touch, a negative one the mouse, and both the release test
 * and the drag branch on it. The object is looked up anew in each call, so one that has gone makes
 * both do nothing.
 */
#include "qv/sceneobjects/HeldObjectData.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

// Takes the last touch in the list: with two touches the index is 1, with none it is -1, which
// means the mouse.
HeldObjectData::HeldObjectData(DragBase* dragBase_) : dragBase(dragBase_) {
    touchIndex = engine::Input::touchCount() - 1;
}

void HeldObjectData::DragObject(DragBase* value) {
    dragBase = value;
}

bool HeldObjectData::CanContinue() const {
    DragBase* held = dragBase.get();
    if (!held || !held->IsHeld() || !held->IsOnScreen()) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    // The quarter of slack lets an object go somewhat beyond raycast reach before it is dropped: a
    // length of 8 allows 10. Without settings distance does not matter.
    if (settings && !held->IsCloseToCamera(settings->moveableRaycastLength * 1.25f)) return false;
    // Skips only the pointer tests; the object still has to be held, on screen and near enough.
    if (ignoreDragState) return true;
    if (touchIndex < 0) {
        const PlayerInput* input = KickStarter::playerInput();
        const DragState state = input ? input->dragState : DragState::None;
        return state == DragState::Moveable || state == DragState::PreMoveable;
    }
    return touchIndex < engine::Input::touchCount();
}

void HeldObjectData::AttemptRelease(bool force) {
    DragBase* held = dragBase.get();
    if (!held) return;
    if (force || !CanContinue()) held->LetGo(false);
}

engine::Vector2 HeldObjectData::ScaleToScreen(const engine::Vector2& deltaInput, int width,
                                              int height) {
    // On a 3840 wide landscape screen a delta of 100 becomes 50. Square screens are scaled by
    // height, and a size of 0 leaves the delta unscaled.
    if (width > height) return width > 0 ? deltaInput * (1920.0f / width) : deltaInput;
    return height > 0 ? deltaInput * (1080.0f / height) : deltaInput;
}

void HeldObjectData::Drag(const engine::Vector3& deltaCamera, engine::Vector2 deltaInput,
                          engine::Vector2 inputPosition) {
    DragBase* held = dragBase.get();
    if (!held) return;
    if (touchIndex >= 0) {
        // The touch has ended: no force is applied and dragForce keeps its last value.
        if (touchIndex >= engine::Input::touchCount()) return;
        inputPosition = engine::Input::GetTouch(touchIndex).position;
    } else if (held->invertInput) {
        deltaInput = -deltaInput;
    }
    deltaInput = ScaleToScreen(deltaInput, QVScreen::width(), QVScreen::height());
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    engine::Vector3 force(0.0f);
    // Pointer motion acts in the camera's plane; without a camera only the camera movement term
    // below can add force.
    if (camera) force = deltaInput.x * camera->right() + deltaInput.y * camera->up();
    if (held->playerMovementInfluence > 0.0f)
        force += deltaCamera * held->playerMovementInfluence * 100000.0f;
    force *= engine::Time::deltaTime() / 50.0f;
    dragForce = force;
    const float distance =
        camera ? glm::length(held->transform()->position() - camera->position()) : 0.0f;
    held->ApplyDragForce(dragForce, engine::Vector3(inputPosition.x, inputPosition.y, 0.0f),
                         distance);
}

}  // namespace QV
