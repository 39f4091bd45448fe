// The held draggables: picking up, dragging and dropping moveables, and the inventory drag.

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

// ---- Held draggables ----

void PlayerInput::UpdateDrag(bool isInGameplay) {
    // While a drag state is set, pointer movement becomes a rate per second, which _FixedUpdate
    // hands to the held objects whatever the frame length: 8 pixels in 0.02 s and 4 pixels in 0.01
    // s both give 400. A non-zero freeAim replaces the measured movement.
    if (dragState != DragState::None) {
        const engine::Vector2 moved = freeAim != engine::Vector2(0.0f)
                                          ? freeAim * 500.0f
                                          : unconstrainedMousePosition - lastMousePosition;
        const float dt = engine::Time::deltaTime();
        // A frame of zero length counts as no movement, as the division would otherwise give
        // infinities or NaN to the drag.
        deltaDragMouse = dt > 0.0f ? moved / dt : engine::Vector2(0.0f);
    }
    const StateHandler* handler = KickStarter::stateHandler();
    if (isInGameplay && mouseState == MouseState::HeldDown && dragState == DragState::None &&
        handler && handler->CanInteractWithDraggables() && !PointerOverMenu()) {
        // The pass ends after a grab attempt, so an object grabbed here is not tested for release
        // until the next call.
        AttemptGrab();
        return;
    }
    // Backwards, by copy: a release removes its record while the pass runs.
    for (std::size_t i = heldObjectDatas.size(); i-- > 0;) {
        // A release may take more than its own record out of the list, so the index is checked
        // again against the current size.
        if (i >= heldObjectDatas.size()) continue;
        HeldObjectData held = heldObjectDatas[i];
        if (!held.dragBase) {
            // Destroyed while held: it never raises its drop.
            heldObjectDatas.erase(heldObjectDatas.begin() + static_cast<std::ptrdiff_t>(i));
            // With null there is nothing to look up; the call just rebuilds the two held flags
            // from the records that remain.
            OnDropMoveable(nullptr);
            continue;
        }
        held.AttemptRelease(!isInGameplay);
    }
}

// Runs on each pass while the button is held and no drag has begun, so canDragMoveable limits it
// to one attempt: the flag is cleared before the ray is cast, and a press that hits nothing does
// not grab whatever the pointer later slides over.
void PlayerInput::AttemptGrab() {
    if (!heldObjectDatas.empty()) {
        // A new press drops what is held, and grabs nothing until it ends.
        LetGo();
        canDragMoveable = false;
        return;
    }
    if (!canDragMoveable) return;
    canDragMoveable = false;

    const SettingsManager* settings = KickStarter::settingsManager();
    engine::Camera* camera = KickStarter::CameraMain();
    if (!settings || !camera) return;
    const int layer = engine::LayerMask::NameToLayer(settings->hotspotLayer);
    // NameToLayer answers -1 for an unknown layer name, and shifting by a negative count is
    // undefined, so the attempt stops here.
    if (layer < 0) return;
    const engine::Ray ray =
        camera->ScreenPointToRay(engine::Vector3(mousePosition.x, mousePosition.y, 0.0f));
    const auto hit = engine::Physics::Raycast(ray, settings->moveableRaycastLength, 1 << layer);
    if (!hit || !hit->collider) return;

    engine::GameObject* hitObject = hit->collider->gameObject();
    if (const Hotspot* hotspot = hitObject->GetComponent<Hotspot>();
        hotspot && !hotspot->useButtons.empty()) {
        // The hotspot takes the press when its first use has something to run.
        const Button& use = hotspot->useButtons.front();
        const bool runs = hotspot->interactionSource == InteractionSource::InScene
                              ? static_cast<bool>(use.interaction)
                          : hotspot->interactionSource == InteractionSource::AssetFile
                              ? static_cast<bool>(use.assetFile)
                              : false;
        if (runs) return;
    }
    DragBase* dragBase = hitObject->GetComponent<DragBase>();
    // The collider may sit on a child of the moveable. If the object that was hit offers nothing
    // to grab, the object carrying the attached rigidbody is tried instead.
    if (!dragBase || !dragBase->CanGrab()) {
        const engine::Rigidbody* body = hit->collider->attachedRigidbody();
        const engine::GameObject* hitTransform = body ? body->gameObject() : hitObject;
        dragBase = hitTransform->GetComponent<DragBase>();
    }
    if (!dragBase || !dragBase->CanGrab()) return;
    dragBase->Grab(hit->point);
    // The first drag step then measures camera movement from the moment of the grab, not from an
    // older position.
    lastCameraPosition = camera->transform()->position();
}

// Moves the held objects in step with physics, from the rate that UpdateDrag worked out. Camera
// movement is passed along as well, so that an object can follow a moving view.
void PlayerInput::_FixedUpdate() {
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    if (!camera) return;
    const engine::Vector3 position = camera->position();
    if (dragState != DragState::PreMoveable) {
        const engine::Vector3 cameraMoved = position - lastCameraPosition;
        for (std::size_t i = 0; i < heldObjectDatas.size(); ++i) {
            if (heldObjectDatas[i].ignoreBuiltInDragInput) continue;
            heldObjectDatas[i].Drag(cameraMoved, deltaDragMouse, unconstrainedMousePosition);
        }
    }
    // Stored even when nothing was dragged, or the next drag would receive all the camera movement
    // since the last one in a single step.
    lastCameraPosition = position;
}

// Asks each live object to let go. The walk runs backwards and checks the index again because a
// drop can shrink the list under it.
void PlayerInput::LetGo() {
    for (std::size_t i = heldObjectDatas.size(); i-- > 0;) {
        if (i >= heldObjectDatas.size()) continue;
        if (DragBase* dragBase = heldObjectDatas[i].dragBase.get()) dragBase->LetGo(false);
    }
}

// Keeps one record per object: null and an object already held are ignored, so a repeated grab
// cannot leave a second record behind.
void PlayerInput::OnGrabMoveable(DragBase* dragBase) {
    if (!dragBase || IsDragObjectHeld(dragBase)) return;
    heldObjectDatas.emplace_back(dragBase);
    if (dynamic_cast<Moveable_PickUp*>(dragBase)) {
        pickUpIsHeld = true;
    } else if (dynamic_cast<Moveable_Drag*>(dragBase)) {
        draggableIsHeld = true;
    }
}

void PlayerInput::OnDropMoveable(DragBase* dragBase) {
    if (dragBase) {
        std::erase_if(heldObjectDatas, [dragBase](const HeldObjectData& held) {
            return held.dragBase.get() == dragBase;
        });
    }
    // The flags are rebuilt from the remaining records rather than just cleared: with two pick-ups
    // held, dropping one must leave pickUpIsHeld true.
    pickUpIsHeld = draggableIsHeld = false;
    for (const HeldObjectData& held : heldObjectDatas) {
        const DragBase* kept = held.dragBase.get();
        if (dynamic_cast<const Moveable_PickUp*>(kept)) pickUpIsHeld = true;
        if (dynamic_cast<const Moveable_Drag*>(kept)) draggableIsHeld = true;
    }
}

bool PlayerInput::IsDragObjectHeld(const DragBase* dragBase) const {
    return dragBase && std::any_of(heldObjectDatas.begin(), heldObjectDatas.end(),
                                   [dragBase](const HeldObjectData& held) {
                                       return held.dragBase.get() == dragBase;
                                   });
}

// The pointer leads into the vector, so it must not be kept across a grab or a drop, either of
// which can move or erase the records.
HeldObjectData* PlayerInput::GetHeldObjectData(const DragBase* dragBase) {
    if (!dragBase) return nullptr;
    for (HeldObjectData& held : heldObjectDatas) {
        if (held.dragBase.get() == dragBase) return &held;
    }
    return nullptr;
}

engine::Vector3 PlayerInput::GetDragForce(const DragBase* dragBase) const {
    for (const HeldObjectData& held : heldObjectDatas) {
        if (dragBase && held.dragBase.get() == dragBase) return held.dragForce;
    }
    return engine::Vector3(0.0f);
}

// The first live record decides, and later ones add nothing: a reduction factor of 0.3 gives a
// speed factor of 0.7. With nothing held the answer is 1, full speed.
float PlayerInput::GetDragMovementSlowDown() const {
    for (const HeldObjectData& held : heldObjectDatas) {
        if (const DragBase* dragBase = held.dragBase.get()) {
            return 1.0f - dragBase->playerMovementReductionFactor;
        }
    }
    return 1.0f;
}

void PlayerInput::EnforcePreInventoryDragState() {
    // A press that selects an item may go on to drag it, so it starts out as a drag not yet
    // begun; only drag-and-drop inventories drag their items.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->InventoryDragDrop() || dragState == DragState::Inventory) return;
    // Coming from no drag, the pointer's start position is taken afresh, so that movement from
    // before the press does not count towards the drag.
    if (dragState == DragState::None) {
        resetMouseDelta = true;
        lastMousePosition = unconstrainedMousePosition;
    }
    dragState = DragState::PreInventory;
}

}  // namespace QV
