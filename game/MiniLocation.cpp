/*
 * Enter makes a view the active one, moves the camera, runs the enter list and then refreshes the
 * arrow menu. The Go methods end in the neighbour's Enter, so a move repeats that sequence on
 * another object. The shared activeMiniLocation decides whose ways the menu shows.
 */
#include "game/MiniLocation.h"

#include "engine/animation/AnimationCurve.h"
#include "qv/actionlists/ActionList.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/MoveMethod.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"

namespace Game {

engine::Ref<MiniLocation> MiniLocation::activeMiniLocation;

namespace {

// Both kinds of camera move run along a straight line from (0, 0) to (1, 1).
const engine::AnimationCurve& LinearCurve() {
    // Static, because the camera calls are handed its address.
    static const engine::AnimationCurve curve(
        {engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f), engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)});
    return curve;
}

}  // namespace

void MiniLocation::Enter() {
    // Set first, so that if the enter list opens or closes a way of this view, SetDirectionState
    // finds it active and refreshes the menu.
    activeMiniLocation = this;
    MoveCamera();
    if (actionListOnEnter) actionListOnEnter->Interact();
    UpdateMenu();
}

void MiniLocation::MoveCamera() {
    QV::MainCamera* mainCamera = QV::KickStarter::mainCamera();
    // Without a camera the view is still entered; only the picture stays.
    if (!mainCamera || !camera) return;
    if (cameraTransitionType == CameraTransitionType::SwitchCamera) {
        mainCamera->SetGameCamera(camera.get(), cameraTransitionTime, QV::MoveMethod::Smooth,
                                  &LinearCurve(), false, true);
    } else {
        mainCamera->Crossfade(cameraTransitionTime, camera.get(), &LinearCurve());
    }
}

void MiniLocation::UpdateMenu() {
    QV::Menu* menu = QV::PlayerMenus::GetMenuWithName(std::string(kMenuName));
    if (!menu) return;
    for (const Direction* direction : {&up, &down, &left, &right}) {
        if (QV::MenuElement* element = menu->GetElementWithName(direction->elementName))
            element->IsVisible(direction->isEnabled);
    }
    menu->ResetVisibleElements();
    menu->Recalculate();
}

void MiniLocation::Go(Direction& direction) {
    // A closed way, or one without a neighbour, leaves the player where they are.
    if (direction.isEnabled && direction.miniLocation) direction.miniLocation->Enter();
}

void MiniLocation::SetDirectionState(Direction& direction, bool state) {
    direction.isEnabled = state;
    // Other views only record the change; their arrows are set when they are entered.
    if (activeMiniLocation.get() == this) UpdateMenu();
}

MiniLocation::Direction* MiniLocation::DirectionNamed(const std::string& elementName) {
    for (Direction* direction : {&up, &down, &left, &right}) {
        if (direction->elementName == elementName) return direction;
    }
    // Callers must expect null for an unknown name.
    return nullptr;
}

}  // namespace Game
