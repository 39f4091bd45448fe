/*
 * Turns clicks, held pointers, movement keys and touch drags into motion of the player character.
 * UpdatePlayerMovement is the entry point and expects one call per frame: it checks that player,
 * settings and input exist, ticks the hold timers, drops the frame when menus or UI own the input,
 * then runs the routine for the current movement method. Pointer routines turn a screen point into
 * a world point by raycast, ask the navigation engine for a route and pass it to PointMovePlayer;
 * key and drag routines set charState, isRunning and the look and move directions directly. The
 * routines it dispatches to use those three objects unchecked, so they rely on its guard.
 */
#include "qv/control/PlayerMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "qv/cameras/FirstPersonCamera.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/Player.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

SettingsManager* Settings() {
    return KickStarter::settingsManager();
}

// Without a menus object this reads as "not over a menu", so a scene without menus can still be
// clicked.
bool PointerOverMenu() {
    const PlayerMenus* menus = KickStarter::playerMenus();
    return menus && menus->isMouseOverMenu;
}

bool InteractionMenuOn() {
    const PlayerMenus* menus = KickStarter::playerMenus();
    return menus && menus->interactionMenuIsOn;
}

bool PointerOverHotspot() {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    return interaction && interaction->IsMouseOverHotspot();
}

// A click on the floor with a non-walk icon chosen moves nothing. Only where the player
// chooses the icon does it outlast the frame: elsewhere the cursor shows what the pointer was
// over when it was last drawn, and this click's own frame has no hotspot under the pointer.
bool ChosenIconBlocksWalk(const PlayerCursor& cursor, QV_InteractionMethod method) {
    if (method != QV_InteractionMethod::ChooseInteractionThenHotspot &&
        method != QV_InteractionMethod::CustomScript) {
        return false;
    }
    // A negative selected cursor counts as no choice, so with -1 the click goes through and the
    // player walks.
    return cursor.GetSelectedCursor() >= 0 && !cursor.IsInWalkMode();
}

bool WalkingToHotspot() {
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    return interaction && interaction->GetHotspotMovingTo();
}

bool IsMoving(const Player* player) {
    return player->charState == CharState::Move;
}

// Prefers the camera of the scene's MainCamera and falls back to the engine's main camera, so it
// can still be null; the callers check for that.
engine::Camera* MainEngineCamera() {
    MainCamera* camera = KickStarter::mainCamera();
    return camera ? camera->Camera() : engine::Camera::main();
}

// Turns the layer's index into a one-bit mask: layer 8 gives 1 << 8, or 256. A negative index or
// missing settings gives 0, which matches no layer, so casts with it find nothing.
int NavMeshMask() {
    const SettingsManager* settings = Settings();
    const int layer = settings ? engine::LayerMask::NameToLayer(settings->navMeshLayer) : -1;
    return layer >= 0 ? 1 << layer : 0;
}

bool Is2DNavigation() {
    const NavigationManager* navigation = KickStarter::navigationManager();
    return navigation && navigation->Is2D();
}

// The manager keeps ownership of the engine. On null the callers fall back to a route of one
// point, which is a straight walk to the target.
NavigationEngine* NavEngine() {
    NavigationManager* navigation = KickStarter::navigationManager();
    return navigation ? navigation->navigationEngine.get() : nullptr;
}

// The flattened camera forward at its full length: looking down, the flattened camera up.
engine::Vector3 CameraForwardFlat() {
    engine::Vector3 forward = MainCamera::ForwardVector();
    // Normalizing a vector of nearly no length would divide by about zero, so a camera looking
    // straight down takes the path below instead.
    if (glm::length(forward) > 0.0001f) return glm::normalize(forward);
    MainCamera* camera = KickStarter::mainCamera();
    engine::Transform* t = camera ? camera->Transform() : nullptr;
    engine::Vector3 up = t ? t->up() : engine::Vector3(0.0f, 0.0f, 1.0f);
    // Dropping the height keeps the result in the ground plane. If nothing is left of it either,
    // world +z stands in, so the result has length 1 in both cases.
    up.y = 0.0f;
    return glm::length(up) > 0.0001f ? glm::normalize(up) : engine::Vector3(0.0f, 0.0f, 1.0f);
}

}  // namespace

void PlayerMovement::Start() {
    const int ignore = engine::LayerMask::NameToLayer("Ignore Raycast");
    // Clears one bit and leaves the rest of the mask alone; with the layer at index 2, the bit
    // worth 4 goes. The check matters because shifting by a negative index is undefined.
    if (ignore >= 0) pointClickLayerMask &= ~(1 << ignore);
}

float PlayerMovement::DestinationThreshold() const {
    // A negative override means "not set". Zero is a real override and makes even the smallest
    // distance count as a move.
    if (destinationThresholdOverride >= 0.0f) return destinationThresholdOverride;
    const SettingsManager* settings = Settings();
    return settings ? settings->GetDestinationThreshold(0.1f) : 0.1f;
}

// ---- The frame ----

void PlayerMovement::UpdatePlayerMovement() {
    Player* player = KickStarter::player();
    const SettingsManager* settings = Settings();
    PlayerInput* input = KickStarter::playerInput();
    // Past this point the three pointers are taken as valid by the routines in the switch below,
    // which fetch them again without checking.
    if (!player || !settings || !input) return;
    // Must come before the early returns below, so that the hold and re-route timers keep running
    // while arrows are active, the pointer is off the screen or a menu blocks movement.
    UpdateMoveStraightToCursorTime();
    if (input->activeArrows) return;

    const MovementMethod method = settings->movementMethod;
    const bool pointerMethods = method == MovementMethod::PointAndClick ||
                                method == MovementMethod::Drag ||
                                method == MovementMethod::StraightToCursor;
    // Only the methods steered by the pointer need it on screen; key-driven ones carry on when it
    // leaves the window.
    if (pointerMethods && !input->IsMouseOnScreen()) return;

    const StateHandler* handler = KickStarter::stateHandler();
    const bool inGameplay = handler && handler->IsInGameplay();
    // Stops the player while an interaction menu is open. Point and click is left out, since
    // PointControlPlayer tests for the menu itself and lets a walk in progress finish; cycling
    // interactions with the cursor is left out as well.
    if (settings->disableMovementWhenInterationMenusAreOpen && inGameplay &&
        method != MovementMethod::PointAndClick &&
        settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->SelectInteractionMethod() !=
            SelectInteractions::CyclingCursorAndClickingHotspot &&
        InteractionMenuOn()) {
        player->Halt();
        return;
    }
    // Drops the whole frame, keys included, without halting the player, so a walk already under
    // way is not cancelled by touching the UI.
    if (EngineUIBlocksClick()) return;

    PlayerInteraction* interaction = KickStarter::playerInteraction();
    // A single click on open ground abandons the hotspot the player was walking to and deselects
    // the current one. It runs before the switch, so a walk started by this same click is not
    // cancelled.
    if (input->GetMouseState(true) == MouseState::SingleClick && !InteractionMenuOn() &&
        !PointerOverMenu() && !PointerOverHotspot() && interaction) {
        if (interaction->GetHotspotMovingTo()) interaction->StopMovingToHotspot();
        interaction->DeselectHotspot(false);
    }

    const engine::Vector2 moveKeys = input->moveKeys;
    // Any key input also ends a walk to a hotspot, so the two don't compete for the player. Point
    // and click is excluded because its routine ignores the keys.
    if (WalkingToHotspot() && method != MovementMethod::PointAndClick &&
        (moveKeys.x != 0.0f || moveKeys.y != 0.0f) && interaction) {
        interaction->StopMovingToHotspot();
    }

    const bool touch = settings->inputMethod == InputMethod::TouchScreen;
    switch (method) {
        case MovementMethod::PointAndClick:
            PointControlPlayer();
            break;
        case MovementMethod::Direct:
            if (touch && settings->directTouchScreen == DirectTouchScreen::DragBased) {
                DragPlayer(true, moveKeys);
            } else if (player->GetPath() && player->lockedPath) {
                // On a locked path the keys only drive the player forwards or backwards along it;
                // otherwise they steer freely.
                DirectControlPlayerPath(moveKeys);
            } else {
                DirectControlPlayer(false, moveKeys);
            }
            break;
        case MovementMethod::FirstPerson:
            if (touch && settings->firstPersonTouchScreen ==
                             FirstPersonTouchScreen::TouchControlsTurningOnly) {
                FirstPersonControlPlayer();
                DragPlayerLook();
            } else if (touch && settings->firstPersonTouchScreen ==
                                    FirstPersonTouchScreen::OneTouchToMoveAndTurn) {
                FirstPersonControlPlayer();
                DragPlayer(false, moveKeys);
            } else if (touch && settings->firstPersonTouchScreen ==
                                    FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove) {
                // One finger turns the view. Every other count goes to DragPlayerTouch, including
                // zero, because that is where the player is slowed down once the drag has ended.
                if (input->InputTouchCount() == 1) {
                    FirstPersonControlPlayer();
                    DragPlayerLook();
                } else {
                    DragPlayerTouch(moveKeys);
                }
            } else {
                // Without a special touch layout the aim turns the body and the keys move it, so
                // both run in the same frame.
                FirstPersonControlPlayer();
                DirectControlPlayer(true, moveKeys);
            }
            break;
        case MovementMethod::Drag:
            DragPlayer(true, moveKeys);
            break;
        case MovementMethod::None:
            break;
        case MovementMethod::StraightToCursor:
            MoveStraightToCursor();
            break;
    }
}

bool PlayerMovement::EngineUIBlocksClick() const {
    const SettingsManager* settings = Settings();
    if (!settings || !settings->engineUIClicksAlwaysBlocks) return false;
    if (settings->inputMethod == InputMethod::TouchScreen) {
        // With touch, only the frame in which the first finger lands is blocked. A drag that
        // starts on the ground and slides over the UI keeps working.
        if (engine::Input::touchCount() < 1) return false;
        const engine::Touch touch = engine::Input::GetTouch(0);
        return touch.phase == engine::TouchPhase::Began &&
               engine::Input::IsPointerOverUI(touch.fingerId);
    }
    // With a mouse or other pointer the block lasts as long as the pointer is over the UI, click
    // or no click, and only for the methods the pointer steers. There is no finger here, so -1 is
    // passed in place of a finger id.
    const MovementMethod method = settings->movementMethod;
    if (method != MovementMethod::PointAndClick && method != MovementMethod::StraightToCursor &&
        method != MovementMethod::Drag) {
        return false;
    }
    return engine::Input::IsPointerOverUI(-1);
}

void PlayerMovement::DecelerateIfMoving(bool onlyWithoutPath) {
    Player* player = KickStarter::player();
    if (!player || !IsMoving(player)) return;
    // With onlyWithoutPath set, a player following a path is left alone. This is what lets a
    // clicked walk go on in the frames after the click, when the button is idle.
    if (onlyWithoutPath && player->GetPath()) return;
    player->StartDecelerating();
}

// The player's run lock beats the request: AlwaysRun gives true even for a plain walk, AlwaysWalk
// gives false even for a double click, and any other value passes the request through.
bool PlayerMovement::ResolveRun(bool run) const {
    const Player* player = KickStarter::player();
    if (player && player->runningLocked == PlayerMoveLock::AlwaysRun) return true;
    if (player && player->runningLocked == PlayerMoveLock::AlwaysWalk) return false;
    return run;
}

// ---- Point and click ----

void PlayerMovement::PointControlPlayer() {
    PlayerInput* input = KickStarter::playerInput();
    Player* player = KickStarter::player();
    const SettingsManager* settings = Settings();
    // The checks from here on run from general to specific, and the first that fails ends the
    // frame. Only a click that passes them all reaches the nav mesh search at the end.
    if (input->IsCursorLocked()) return;
    MainCamera* camera = KickStarter::mainCamera();
    const engine::Vector2 pointer = input->GetMousePosition();
    if (camera && !camera->IsPointInCamera(pointer)) return;

    const MouseState state = input->GetMouseState(true);
    const bool click = state == MouseState::SingleClick || state == MouseState::DoubleClick;
    // Nothing here asks for a new walk, so a player moving without a path slows down, while one on
    // a path keeps going.
    if (player->AllDirectionsLocked() || !click || InteractionMenuOn() || PointerOverMenu() ||
        PointerOverHotspot()) {
        DecelerateIfMoving(true);
        return;
    }

    PlayerCursor* cursor = KickStarter::playerCursor();
    if (cursor && ChosenIconBlocksWalk(*cursor, settings->interactionMethod)) {
        // The blocked click drops the chosen icon only in this interaction method and with
        // auto-cycling on. With a custom script the icon stays until something else changes it.
        if (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
            settings->autoCycleWhenInteract) {
            cursor->ResetSelectedCursor();
        }
        return;
    }

    // Where a double click is required to walk, the single click is swallowed here and only the
    // DoubleClick state gets further.
    if (state == MouseState::SingleClick &&
        settings->doubleClickMovement == DoubleClickMovement::RequiredToWalk) {
        return;
    }
    if (input->GetDragState() == DragState::Moveable) return;
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // A held inventory item blocks walking unless the settings allow it, either through
    // canMoveWhenActive or through inventoryDisableLeft.
    if (inventory && InvInstance::IsValid(inventory->selectedInstance) &&
        !settings->canMoveWhenActive && settings->movementMethod == MovementMethod::PointAndClick &&
        !settings->inventoryDisableLeft) {
        return;
    }

    // A double click asks for a run only under MakesPlayerRun; with other settings it walks just
    // as a single click does.
    const bool run = state == MouseState::DoubleClick &&
                     settings->doubleClickMovement == DoubleClickMovement::MakesPlayerRun;
    // Kept for MoveStraightToCursor, which lets a run begun by double click go on while the button
    // is held.
    doubleClickRan = run;
    if (settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction) {
        if (PlayerMenus* menus = KickStarter::playerMenus()) menus->CloseInteractionMenus();
    }

    // In 2D with a radial search the exact nearest nav mesh point is tried first. If there is no
    // mesh, collider or camera, the cast below takes over.
    if (SceneSettings::IsNative2D() &&
        settings->navMeshSearchDirection == NavMeshSearchDirection::RadiallyOutwardsFromCursor &&
        ClosestNavMeshPoint2D(run)) {
        return;
    }

    // A zero direction makes the 2D cast test only the spot under the pointer. The nearby spots
    // are left to WalkableClickRange.
    const bool hit = SceneSettings::IsNative2D()
                         ? SearchForNavMesh2D(pointer, engine::Vector2(0.0f), run)
                         : RaycastNavMesh(pointer, run);
    // A hit means the click was dealt with, even when the target was too close to walk to, so no
    // wider search follows.
    if (hit) return;
    WalkableClickRange(pointer, run);
}

bool PlayerMovement::ClosestNavMeshPoint2D(bool run) {
    const SceneSettings* scene = KickStarter::sceneSettings();
    NavigationMesh* navMesh = scene ? scene->navMesh.get() : nullptr;
    if (!navMesh) return false;
    const std::vector<engine::PolygonCollider2D*>& colliders = navMesh->PolygonCollider2Ds();
    if (colliders.empty()) return false;
    engine::Camera* camera = MainEngineCamera();
    const PlayerInput* input = KickStarter::playerInput();
    if (!camera || !input) return false;
    const engine::Vector2 pointer = input->GetMousePosition();
    // A perspective camera needs the distance to the plane being pointed at. With the camera at z
    // = -10 and the mesh at z = 0, depth is 10.
    const float depth =
        std::abs(camera->transform()->position().z - navMesh->transform()->position().z);
    const engine::Vector3 world =
        camera->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, depth));
    const engine::Vector2 origin(world.x, world.y);
    bool found = false;
    engine::Vector2 best(0.0f);
    float bestDistance = 0.0f;
    for (const engine::PolygonCollider2D* collider : colliders) {
        if (!collider) continue;
        const engine::Vector2 point = collider->ClosestPoint(origin);
        const float distance = glm::length(point - origin);
        // The strict comparison keeps the first of two equally near points, so ties follow the
        // order of the collider list.
        if (!found || distance < bestDistance) {
            found = true;
            best = point;
            bestDistance = distance;
        }
    }
    if (!found) return false;
    // There is no hit object to pass, so ProcessHit skips its layer test and accepts the point.
    // That is why its result needs no check here.
    ProcessHit(engine::Vector3(best.x, best.y, 0.0f), nullptr, run);
    return true;
}

void PlayerMovement::WalkableClickRange(const engine::Vector2& pointer, bool run) {
    const SettingsManager* settings = Settings();
    const float height = static_cast<float>(engine::Screen::height());
    // The range is a fraction of the screen height, so the search covers the same share of the
    // screen at any resolution. With 0.1 on a screen 1080 high, range is 108 and step is 10.8, and
    // d runs 1, 11.8, 22.6 and so on up to 98.2: ten distances. A zero or negative setting, or a
    // range of one pixel or less, turns the search off.
    const float range = settings->walkableClickRange * height;
    if (settings->walkableClickRange <= 0.0f || range <= 1.0f) return;
    const float step = height / 100.0f;
    const bool radial =
        settings->navMeshSearchDirection == NavMeshSearchDirection::RadiallyOutwardsFromCursor;
    const bool native2D = SceneSettings::IsNative2D();

    // Unless the search is radial, straight down is tried over its full range first, so ground
    // below the pointer wins over nearer ground to the side. Only when that fails do the other
    // directions get a turn.
    if (!radial) {
        if (native2D) {
            if (SearchForNavMesh2D(pointer, engine::Vector2(0.0f, -1.0f), run)) return;
        } else {
            for (float d = 1.0f; d < range; d += step) {
                // Screen y grows upwards, so subtracting d moves the probe down the screen.
                if (RaycastNavMesh(engine::Vector2(pointer.x, pointer.y - d), run)) return;
            }
        }
    }

    if (native2D) {
        static const engine::Vector2 kDirections[] = {{0, 1},   {0, -1}, {-1, 0}, {1, 0},
                                                      {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        // In 2D each direction is a single cast as long as navMeshRaycastLength, not a series of
        // pixel steps, so walkableClickRange only switches this search on or off. The first
        // direction that hits wins, even if a later one would be nearer.
        for (const engine::Vector2& direction : kDirections) {
            if (direction == engine::Vector2(0, -1) && !radial) continue;
            if (SearchForNavMesh2D(pointer, direction, run)) return;
        }
        return;
    }
    // Probes eight points per ring and widens ring by ring, so a hit close to the pointer beats a
    // distant one. The diagonal points are d away on both axes and so about 1.41 times as far out;
    // they come last in each ring.
    for (float d = 1.0f; d < range; d += step) {
        const engine::Vector2 offsets[] = {{0, d},   {0, -d}, {-d, 0}, {d, 0},
                                           {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (size_t i = 0; i < 8; ++i) {
            // Index 1 is the straight-down offset, already covered by the loop above when the
            // search is not radial.
            if (i == 1 && !radial) continue;
            if (RaycastNavMesh(pointer + offsets[i], run)) return;
        }
    }
}

engine::Vector3 PlayerMovement::ScreenToWorld2D(const engine::Vector2& screenPosition) const {
    engine::Camera* camera = MainEngineCamera();
    if (!camera) return {screenPosition.x, screenPosition.y, 0.0f};
    float depth = 0.0f;
    // Under an orthographic camera depth doesn't change x and y, so 0 will do. A perspective
    // camera uses its distance to the player, which places the point at about the player's depth.
    // With no camera at all the screen position itself comes back.
    if (!camera->orthographic) {
        const Player* player = KickStarter::player();
        depth = player
                    ? glm::length(camera->transform()->position() - player->transform()->position())
                    : 0.0f;
    }
    return camera->ScreenToWorldPoint(engine::Vector3(screenPosition.x, screenPosition.y, depth));
}

bool PlayerMovement::RaycastNavMesh(const engine::Vector2& mousePosition, bool run) {
    const SettingsManager* settings = Settings();
    // The probes of WalkableClickRange can leave the screen: from y = 5, a step of 11.8 down lands
    // at -6.8. This setting rejects such points before casting.
    if (settings->ignoreOffScreenNavMesh &&
        (mousePosition.x < 0.0f || mousePosition.y < 0.0f ||
         mousePosition.x > static_cast<float>(engine::Screen::width()) ||
         mousePosition.y > static_cast<float>(engine::Screen::height()))) {
        return false;
    }
    if (!Is2DNavigation()) {
        engine::Camera* camera = MainEngineCamera();
        if (!camera) return false;
        const engine::Ray ray =
            camera->ScreenPointToRay(engine::Vector3(mousePosition.x, mousePosition.y, 0.0f));
        // The cast uses pointClickLayerMask, not the nav mesh layer alone, so another object in
        // front can take the hit. ProcessHit then turns it down by its layer and the caller goes
        // on searching.
        const auto hit =
            engine::Physics::Raycast(ray, settings->navMeshRaycastLength, pointClickLayerMask);
        if (!hit || !hit->collider) return false;
        return ProcessHit(hit->point, hit->collider->gameObject(), run);
    }
    const engine::Vector3 world = ScreenToWorld2D(mousePosition);
    const engine::RaycastHit2D hit = EngineVersionHandler::Perform2DRaycast(
        engine::Vector2(world.x, world.y), engine::Vector2(0.0f), settings->navMeshRaycastLength,
        pointClickLayerMask);
    if (!hit) return false;
    // The 2D hit has no depth, so z is set to 0 before it goes through the same handling as a 3D
    // hit.
    return ProcessHit(engine::Vector3(hit.point.x, hit.point.y, 0.0f), hit.collider->gameObject(),
                      run);
}

bool PlayerMovement::SearchForNavMesh2D(const engine::Vector2& mousePosition,
                                        const engine::Vector2& direction, bool run) {
    const SettingsManager* settings = Settings();
    const engine::Vector3 world = ScreenToWorld2D(mousePosition);
    // Casts against the nav mesh layer only, unlike RaycastNavMesh, so objects on other layers
    // neither block the cast nor count as hits.
    const engine::RaycastHit2D hit =
        EngineVersionHandler::Perform2DRaycast(engine::Vector2(world.x, world.y), direction,
                                               settings->navMeshRaycastLength, NavMeshMask());
    if (!hit) return false;
    return ProcessHit(engine::Vector3(hit.point.x, hit.point.y, 0.0f), hit.collider->gameObject(),
                      run);
}

bool PlayerMovement::ProcessHit(const engine::Vector3& hitPoint,
                                const engine::GameObject* hitObject, bool run) {
    const SettingsManager* settings = Settings();
    Player* player = KickStarter::player();
    // The return value means "this click is settled", not "the player moved". False, given only
    // for an object off the nav mesh layer, tells the callers to try another spot.
    if (hitObject && hitObject->layer != engine::LayerMask::NameToLayer(settings->navMeshLayer)) {
        return false;
    }
    const float distance = glm::length(hitPoint - player->transform()->position());
    // The player is already there. Returning true without moving stops the callers from searching
    // for a spot further away.
    if (distance < DestinationThreshold()) return true;

    // Short trips are walked even on a run request: with runDistanceThreshold at 2, a double click
    // 1.5 away walks. ResolveRun comes second so that the player's run lock has the last word.
    bool doRun = run && distance >= player->runDistanceThreshold;
    doRun = ResolveRun(doRun);
    NavigationEngine* engine = NavEngine();
    std::vector<engine::Vector3> points =
        engine ? engine->GetPointsArray(player->transform()->position(), hitPoint, player)
               : std::vector<engine::Vector3>{hitPoint};
    PointMovePlayer(points, doRun);
    // The marker depends on the requested run, not on the resolved one. A running double click
    // shows none, while a single click shows one even for a player locked to running.
    if (!run) {
        if (settings->clickMarkerPosition == ClickMarkerPosition::ColliderContactPoint) {
            ShowClick(hitPoint);
        } else if (!points.empty()) {
            // The route can end somewhere other than the clicked point, and this setting marks
            // where the player will stop. An empty route gets no marker.
            ShowClick(points.back());
        }
    }
    return true;
}

void PlayerMovement::PointMovePlayer(std::vector<engine::Vector3> pointArray, bool run) {
    Player* player = KickStarter::player();
    if (!player) return;
    // Routes built in this class all pass through here, so the movement lock is tested again even
    // where a caller already did so.
    if (player->AllDirectionsLocked()) {
        QVDebug::LogWarning("Cannot move the Player because their Movement has been locked.");
        return;
    }
    // Listeners are told the route and the run choice before the player starts to move.
    EventManager::Call_OnPointAndClick(pointArray, run);
    player->MoveAlongPoints(pointArray, run, true);
}

void PlayerMovement::ShowClick(const engine::Vector3& clickPoint) {
    const SettingsManager* settings = Settings();
    if (!settings || !settings->clickPrefab) return;
    // Retires the previous marker if it is still showing, so quick clicks don't leave a trail of
    // them. A marker that is already inactive is left alone.
    if (clickPrefabInstance && clickPrefabInstance->activeInHierarchy()) {
        if (SceneChanger* changer = KickStarter::sceneChanger()) {
            changer->ScheduleForDeletion(clickPrefabInstance.get());
        }
    }
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    engine::GameObject* made = host->Instantiate(*settings->clickPrefab->gameObject());
    if (!made) return;
    made->name = settings->clickPrefab->gameObject()->name;
    made->transform()->position(clickPoint);
    // Remembered so that the next call can find this marker and retire it.
    clickPrefabInstance = made;
}

std::optional<engine::Vector3> PlayerMovement::ClickPoint(const engine::Vector2& screenPosition,
                                                          bool onNavMesh) const {
    const SettingsManager* settings = Settings();
    if (!settings) return std::nullopt;
    // Does the same lookup as the click casts but only reports the point and moves nothing. With
    // the wider mask the hit may be on any layer in pointClickLayerMask, and its layer is not
    // checked here.
    const int mask = onNavMesh ? NavMeshMask() : pointClickLayerMask;
    if (Is2DNavigation()) {
        const engine::Vector3 world = ScreenToWorld2D(screenPosition);
        const engine::RaycastHit2D hit = EngineVersionHandler::Perform2DRaycast(
            engine::Vector2(world.x, world.y), engine::Vector2(0.0f),
            settings->navMeshRaycastLength, mask);
        if (!hit) return std::nullopt;
        return engine::Vector3(hit.point.x, hit.point.y, 0.0f);
    }
    if (!KickStarter::sceneSettings()) return std::nullopt;
    engine::Camera* camera = MainEngineCamera();
    if (!camera) return std::nullopt;
    const engine::Ray ray =
        camera->ScreenPointToRay(engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    const auto hit = engine::Physics::Raycast(ray, settings->navMeshRaycastLength, mask);
    if (!hit) return std::nullopt;
    return hit->point;
}

std::optional<engine::Vector3> PlayerMovement::GetStraightToCursorClickPoint() const {
    const PlayerInput* input = KickStarter::playerInput();
    const SettingsManager* settings = Settings();
    const engine::Vector2 pointer = input->GetMousePosition();
    // The spot right under the pointer wins; the wider search runs only when nothing is there.
    if (auto p = ClickPoint(pointer)) return p;
    const float height = static_cast<float>(engine::Screen::height());
    const float range = settings->walkableClickRange * height;
    if (settings->walkableClickRange <= 0.0f || range <= 1.0f) return std::nullopt;
    const float step = height / 100.0f;
    // Uses the same pixel steps as WalkableClickRange, but returns the point instead of starting a
    // walk, and steps in pixels in 2D as well. A failed downward search still goes on to the rings
    // below.
    if (settings->navMeshSearchDirection == NavMeshSearchDirection::StraightDownFromCursor) {
        for (float d = 1.0f; d < range; d += step) {
            if (auto p = ClickPoint(engine::Vector2(pointer.x, pointer.y - d))) return p;
        }
    }
    for (float d = 1.0f; d < range; d += step) {
        const engine::Vector2 offsets[] = {{0, d},   {0, -d}, {-d, 0}, {d, 0},
                                           {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (const engine::Vector2& offset : offsets) {
            if (auto p = ClickPoint(pointer + offset)) return p;
        }
    }
    return std::nullopt;
}

// ---- Straight to cursor ----

void PlayerMovement::UpdateMoveStraightToCursorTime() {
    const float dt = engine::Time::deltaTime();
    // Counts down to the next allowed route update while the button is held, and stops at zero.
    moveStraightToCursorUpdateTime = std::max(0.0f, moveStraightToCursorUpdateTime - dt);
    const SettingsManager* settings = Settings();
    const PlayerInput* input = KickStarter::playerInput();
    if (settings && input && settings->clickHoldSeparationStraight > 0.0f &&
        settings->singleTapStraight) {
        // The hold time is refilled while the button is up and runs down while it is pressed,
        // which separates a tap from a hold. With a separation of 0.5 and frames of 0.25 seconds,
        // the press counts as a hold after two frames.
        if (input->GetMouseState(true) == MouseState::Normal) {
            moveStraightToCursorHoldTime = settings->clickHoldSeparationStraight;
        } else if (moveStraightToCursorHoldTime > 0.0f) {
            moveStraightToCursorHoldTime = std::max(0.0f, moveStraightToCursorHoldTime - dt);
        }
    } else {
        // With no separation set, or taps switched off, the time stays at zero and a press counts
        // as a hold at once.
        moveStraightToCursorHoldTime = 0.0f;
    }
}

void PlayerMovement::HoldEndRule() {
    Player* player = KickStarter::player();
    const PlayerInput* input = KickStarter::playerInput();
    if (!player->GetPath()) return;
    // A path survives only while the button is held and routes are being refreshed. In other cases
    // it is ended, since it would otherwise compete with the direct steering.
    if (player->PathfindUpdateFrequency() > 0.0f &&
        input->GetMouseState(true) == MouseState::HeldDown) {
        return;
    }
    player->EndPath();
}

void PlayerMovement::MoveStraightToCursor() {
    Player* player = KickStarter::player();
    PlayerInput* input = KickStarter::playerInput();
    const SettingsManager* settings = Settings();
    // With movement locked the player slows down even on a path, hence the false.
    if (player->AllDirectionsLocked()) {
        DecelerateIfMoving(false);
        return;
    }
    // No drag is in progress, so its leftover movement is cleared. A player on a path, such as one
    // started by a tap, keeps walking.
    if (input->GetDragState() == DragState::None) {
        input->ResetDragMovement();
        DecelerateIfMoving(true);
    }
    const MouseState state = input->GetMouseState(true);
    // A double click is handed to PointControlPlayer, which decides whether it means running.
    // Clearing movingFromHold marks the walk as one that should outlast the button.
    if (state == MouseState::DoubleClick && settings->singleTapStraight &&
        settings->doubleClickMovement != DoubleClickMovement::Disabled &&
        settings->singleTapStraightPathfind) {
        movingFromHold = false;
        PointControlPlayer();
        return;
    }
    if (state == MouseState::SingleClick && settings->singleTapStraight) {
        movingFromHold = false;
        if (settings->singleTapStraightPathfind) {
            PointControlPlayer();
            return;
        }
        const std::optional<engine::Vector3> p = GetStraightToCursorClickPoint();
        if (!p) return;
        const float distance = glm::length(*p - player->transform()->position());
        if (distance > DestinationThreshold()) {
            // Without pathfinding a tap gives a route of one point, so the player heads straight
            // for it. It runs when the point is further off than dragRunThreshold: with 5, a tap 6
            // away runs and one 4 away walks.
            PointMovePlayer({*p}, ResolveRun(distance > settings->dragRunThreshold));
        } else {
            DecelerateIfMoving(false);
        }
        return;
    }

    // A hold needs a drag that belongs to the player and a hold time that has run out. Where taps
    // also move the player, CanClick must agree too.
    const bool holding = input->GetDragState() == DragState::Player &&
                         moveStraightToCursorHoldTime <= 0.0f &&
                         (!settings->singleTapStraight || input->CanClick());
    if (holding) {
        const std::optional<engine::Vector3> p = GetStraightToCursorClickPoint();
        // The cursor is over nothing walkable or the player has reached it, so the player slows
        // down and HoldEndRule decides whether the path ends.
        if (!p || glm::length(*p - player->transform()->position()) <= DestinationThreshold()) {
            DecelerateIfMoving(false);
            HoldEndRule();
            return;
        }
        engine::Vector3 dir = *p - player->transform()->position();
        // Look directions lie in the ground plane, so the 2D world's y becomes z: an offset of (3,
        // 4, 0) turns into (3, 0, 4), with length 5 for the run test below.
        if (SceneSettings::IsNative2D()) dir = engine::Vector3(dir.x, 0.0f, dir.y);
        // A run started by double click lasts through the hold even near the cursor, as long as
        // the player is still running. Otherwise distance alone decides.
        bool run = (settings->singleTapStraight && doubleClickRan &&
                    settings->doubleClickMovement == DoubleClickMovement::MakesPlayerRun &&
                    player->isRunning) ||
                   glm::length(dir) > settings->dragRunThreshold;
        run = ResolveRun(run);
        // No route updates are wanted, so the player is steered straight at the cursor each frame
        // and any old path is ended.
        if (player->PathfindUpdateFrequency() <= 0.0f) {
            player->isRunning = run;
            player->charState = CharState::Move;
            player->SetLookDirection(dir, false);
            player->SetMoveDirectionAsForward();
            movingFromHold = true;
            HoldEndRule();
            return;
        }
        if (moveStraightToCursorUpdateTime <= 0.0f) {
            // The current route already ends close enough to the cursor, so a new one would change
            // nothing. The timer stays at zero, which means the test is repeated next frame and a
            // moved cursor is picked up at once.
            if (movingFromHold && player->IsPathfinding() &&
                glm::length(player->GetTargetPosition(true) - *p) <= DestinationThreshold()) {
                HoldEndRule();
                return;
            }
            NavigationEngine* engine = NavEngine();
            std::vector<engine::Vector3> points =
                engine ? engine->GetPointsArray(player->transform()->position(), *p, player)
                       : std::vector<engine::Vector3>{*p};
            PointMovePlayer(points, run);
            // Limits how often a route is computed: with 0.5, about twice a second however high
            // the frame rate.
            moveStraightToCursorUpdateTime = player->PathfindUpdateFrequency();
            if (settings->showClickPrefabWithStraightToCursorHeld) {
                if (settings->clickMarkerPosition == ClickMarkerPosition::ColliderContactPoint) {
                    ShowClick(*p);
                } else if (!points.empty()) {
                    ShowClick(points.back());
                }
            }
            movingFromHold = true;
        } else {
            // Between updates only the run choice follows the cursor; the route stays as it was.
            player->isRunning = run;
            HoldEndRule();
        }
        return;
    }

    if (IsMoving(player) || player->IsPathfinding()) {
        // The hold time is above zero again once the button has been released, so a walk begun by
        // holding stops here. A tapped walk has movingFromHold cleared and carries on to its
        // target.
        if (movingFromHold && moveStraightToCursorHoldTime > 0.0f) {
            DecelerateIfMoving(false);
            if (player->GetPath()) player->EndPath();
        }
    } else {
        movingFromHold = false;
    }
}

// ---- Direct control ----

void PlayerMovement::DirectControlPlayer(bool isFirstPerson, const engine::Vector2& moveKeys) {
    Player* player = KickStarter::player();
    const SettingsManager* settings = Settings();
    const PlayerInput* input = KickStarter::playerInput();
    engine::Transform* lockTarget = player->DirectMovementTargetLock();
    // The keys take over, so no pending recalculation may put the player back on a route.
    player->CancelPathfindRecalculations();

    if (settings->directMovementType == DirectMovementType::RelativeToCamera) {
        if (moveKeys == engine::Vector2(0.0f)) {
            // With no keys pressed, only a player moved by direct control is slowed. One heading
            // for a hotspot or following a route is left to finish.
            if (IsMoving(player) && !WalkingToHotspot() && !player->IsPathfinding()) {
                // Released, it stops turning where it faces; otherwise it turns on to where the
                // input last pointed.
                if (!lockTarget && settings->stopTurningWhenReleaseInput && !isFirstPerson) {
                    player->SetLookDirection(player->TransformForward(), false);
                    player->SetMoveDirectionAsForward();
                }
                player->charState = CharState::Decelerate;
            }
        } else {
            // Detects one axis dropping to zero while the other is still held. Fingers rarely
            // leave two keys in the same frame, so going from (1, 1) to (0, 1) skips one frame: if
            // (0, 0) follows, the player keeps its diagonal facing, and if (0, 1) stays, it turns
            // on the next frame.
            const bool released = (moveKeys.x == 0.0f && lastFrameMoveKeys.x != 0.0f) ||
                                  (moveKeys.y == 0.0f && lastFrameMoveKeys.y != 0.0f);
            lastFrameMoveKeys = moveKeys;
            if (released) return;
            // While cameraLockSnap is set, the last cameraAlignedInput is reused, so a change of
            // camera doesn't swing the player's heading while a key is held.
            if (!input->cameraLockSnap) {
                MainCamera* camera = KickStarter::mainCamera();
                engine::Transform* camTransform = camera ? camera->Transform() : nullptr;
                if (SceneSettings::IsTopDown()) {
                    cameraAlignedInput = moveKeys.y * engine::Vector3(0, 0, 1) +
                                         moveKeys.x * engine::Vector3(1, 0, 0);
                } else if (settings->cameraPerspective == CameraPerspective::ThreeD &&
                           settings->directMovementPerspective && !lockTarget && !isFirstPerson &&
                           camTransform) {
                    // Takes "forward" as the line from the camera to the player, so pressing up
                    // moves the player directly away from the camera wherever it stands in view.
                    // The length check avoids normalizing a zero vector when both are in the same
                    // place.
                    engine::Vector3 f = player->transform()->position() - camTransform->position();
                    f = glm::length(f) <= 0.00001f ? engine::Vector3(0.0f) : glm::normalize(f);
                    // Crossing up with forward gives the sideways axis: (0, 1, 0) with (0, 0, 1)
                    // gives (1, 0, 0), which is to the right.
                    cameraAlignedInput =
                        moveKeys.y * f + moveKeys.x * glm::cross(camTransform->up(), f);
                } else {
                    cameraAlignedInput =
                        moveKeys.y * CameraForwardFlat() + moveKeys.x * MainCamera::RightVector();
                }
            }
            // Moving backwards in first person drops to a walk unless the player may run in
            // reverse.
            player->isRunning = input->playerIsControlledRunning &&
                                !(isFirstPerson && moveKeys.y < 0.0f && !player->canRunInReverse);
            player->charState = CharState::Move;
            // Facing is decided elsewhere here, by the aim or the lock target, so only the move
            // direction is set and the player can sidestep.
            if (isFirstPerson || lockTarget) {
                player->SetMoveDirection(cameraAlignedInput,
                                         isFirstPerson && settings->firstPersonMovementSmoothing);
            } else if (settings->directTurnMode == DirectTurnMode::Snap) {
                player->SetLookDirection(cameraAlignedInput, true);
                player->SetMoveDirectionAsForward();
            } else if (settings->directTurnMode == DirectTurnMode::Independent) {
                // Independent moves along the input at once while the body turns towards it. The
                // other two modes move wherever the body faces, so a turning player walks a curve.
                player->SetLookDirection(cameraAlignedInput, false);
                player->SetMoveDirection(cameraAlignedInput, true);
            } else {
                player->SetLookDirection(cameraAlignedInput, false);
                player->SetMoveDirectionAsForward();
            }
        }
    } else if (!lockTarget) {
        const float x = moveKeys.x;
        // Without magnitude, x only switches turning on past 0.3: 0.2 does nothing and 0.5 turns
        // at the full 1. With it, or in first person, 0.5 turns at 0.5.
        if (!settings->magnitudeAffectsDirect && !isFirstPerson) {
            if (x < -0.3f) {
                player->TankTurnLeft(1.0f);
            } else if (x > 0.3f) {
                player->TankTurnRight(1.0f);
            } else {
                player->StopTankTurning();
            }
        } else if (x < 0.0f) {
            player->TankTurnLeft(-x);
        } else if (x > 0.0f) {
            player->TankTurnRight(x);
        } else {
            player->StopTankTurning();
        }
        if (moveKeys.y > 0.0f) {
            player->isRunning = input->playerIsControlledRunning;
            player->charState = CharState::Move;
            player->SetMoveDirectionAsForward();
        } else if (moveKeys.y < 0.0f) {
            player->isRunning = player->canRunInReverse && input->playerIsControlledRunning;
            player->charState = CharState::Move;
            player->SetMoveDirectionAsBackward();
        } else if (IsMoving(player)) {
            player->StartDecelerating();
            // Keeps the direction of travel while slowing, so a player who was backing up doesn't
            // slide forwards.
            if (player->IsReversing()) {
                player->SetMoveDirectionAsBackward();
            } else {
                player->SetMoveDirectionAsForward();
            }
        }
    }
    // Comes last so that it replaces any look direction set above and the player ends the frame
    // facing the target.
    if (lockTarget) {
        engine::Vector3 toTarget = lockTarget->position() - player->transform()->position();
        player->SetLookDirection(toTarget, true);
    }
}

void PlayerMovement::DirectControlPlayerPath(const engine::Vector2& moveKeys) {
    Player* player = KickStarter::player();
    const PlayerInput* input = KickStarter::playerInput();
    if (moveKeys == engine::Vector2(0.0f)) {
        DecelerateIfMoving(false);
        return;
    }
    const bool topDown = SceneSettings::IsTopDown();
    const engine::Vector3 forward =
        topDown ? engine::Vector3(0, 0, 1) : MainCamera::ForwardVector();
    const engine::Vector3 right = topDown ? engine::Vector3(1, 0, 0) : MainCamera::RightVector();
    const engine::Vector3 dir = moveKeys.y * forward + moveKeys.x * right;
    engine::Vector3 n = player->GetTargetPosition() - player->transform()->position();
    // In 2D the depth difference to the node is irrelevant and would shorten the part of the
    // direction that counts.
    if (SceneSettings::IsNative2D()) n.z = 0.0f;
    // A player standing right on the node gives a zero vector. It is left as it is, so dot becomes
    // 0 and nothing changes this frame.
    if (glm::length(n) > 0.0f) n = glm::normalize(n);
    // Measures how far the keys point along the path. A full key press 45 degrees off the path
    // gives about 0.71 and moves; 90 degrees off gives 0 and neither moves nor reverses.
    const float dot = glm::dot(dir, n);
    if (dot > 0.5f) {
        // The target node is the locked end of the path, so the player slows down instead of going
        // past it.
        if (player->lockedEndIndex >= 0 && player->lockedEndIndex == player->GetTargetNode()) {
            player->StartDecelerating();
        } else {
            player->isRunning = input->playerIsControlledRunning;
            player->charState = CharState::Move;
        }
    } else if (dot < -0.5f) {
        player->ReverseDirectPathDirection();
    }
}

void PlayerMovement::DragPlayer(bool doRotation, const engine::Vector2& moveKeys) {
    Player* player = KickStarter::player();
    PlayerInput* input = KickStarter::playerInput();
    if (input->GetDragState() == DragState::None) {
        input->ResetDragMovement();
        // The drag is over, so the player slows down, unless it is on its way to a hotspot.
        if (IsMoving(player) && !WalkingToHotspot()) player->charState = CharState::Decelerate;
    }
    // Other kinds of drag don't belong to the player and must not move it.
    if (input->GetDragState() != DragState::Player) return;
    const bool topDown = SceneSettings::IsTopDown();
    const engine::Vector3 forward =
        topDown ? engine::Vector3(0, 0, 1) : MainCamera::ForwardVector();
    const engine::Vector3 right = topDown ? engine::Vector3(1, 0, 0) : MainCamera::RightVector();
    // Too slow a drag counts as standing still, which keeps a resting finger from making the
    // player creep.
    if (!input->IsDragMoveSpeedOverWalkThreshold()) {
        if (IsMoving(player) && !WalkingToHotspot()) player->StartDecelerating();
        return;
    }
    player->isRunning = input->playerIsControlledRunning;
    player->charState = CharState::Move;
    if (doRotation) {
        player->SetLookDirection(moveKeys.y * forward + moveKeys.x * right, false);
        // Without rotation the drag only picks forwards or backwards along the facing direction; a
        // negative y means forwards and zero counts as backwards.
        player->SetMoveDirectionAsForward();
    } else if (input->GetDragVector().y < 0.0f) {
        player->SetMoveDirectionAsForward();
    } else {
        player->SetMoveDirectionAsBackward();
    }
}

void PlayerMovement::DragPlayerTouch(const engine::Vector2& moveKeys) {
    Player* player = KickStarter::player();
    PlayerInput* input = KickStarter::playerInput();
    if (input->GetDragState() == DragState::None) {
        input->ResetDragMovement();
        if (IsMoving(player)) player->charState = CharState::Decelerate;
    }
    if (input->GetDragState() != DragState::Player) return;
    if (!input->IsDragMoveSpeedOverWalkThreshold()) {
        if (IsMoving(player) && !WalkingToHotspot()) player->StartDecelerating();
        return;
    }
    player->isRunning = input->playerIsControlledRunning;
    player->charState = CharState::Move;
    // Sets the move direction only, so the player can go sideways or back without turning its
    // body.
    player->SetMoveDirection(
        moveKeys.y * MainCamera::ForwardVector() + moveKeys.x * MainCamera::RightVector(), false);
}

void PlayerMovement::DragPlayerLook() {
    Player* player = KickStarter::player();
    const PlayerInput* input = KickStarter::playerInput();
    const MouseState state = input->GetMouseState(true);
    // The turning itself is done by FirstPersonControlPlayer, which the dispatcher calls just
    // before this. What remains here is to let go of the selected hotspot when a new press lands
    // on open ground.
    if (player->AllDirectionsLocked() || state == MouseState::Normal || PointerOverMenu() ||
        InteractionMenuOn()) {
        return;
    }
    // A press on a hotspot must keep it selected so that it can be used; a right click doesn't
    // stop here.
    if (state != MouseState::RightClick && PointerOverHotspot()) return;
    if (state == MouseState::SingleClick) {
        if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
            interaction->DeselectHotspot(false);
        }
    }
}

void PlayerMovement::FirstPersonControlPlayer() {
    Player* player = KickStarter::player();
    const PlayerInput* input = KickStarter::playerInput();
    const SettingsManager* settings = Settings();
    engine::Vector2 aim = input->GetFreeAim();
    // Limits how far one frame can turn the player, scaled by frame time so that the top speed is
    // the same at any frame rate. With a threshold of 5 and a frame of 0.02 seconds the cap is 3,
    // so an aim of (6, 0) becomes (3, 0). The second length test avoids normalizing zero.
    const float cap = settings->dragWalkThreshold * 30.0f * engine::Time::deltaTime();
    if (glm::length(aim) > cap && glm::length(aim) > 0.0f) aim = glm::normalize(aim) * cap;
    // The head camera turns the body by its own sensitivity and tilts itself.
    float yaw = aim.x * 15.0f;
    // Without a head camera the fixed factor of 15 applies and there is no pitch: an aim of 3
    // turns the body by 45 degrees.
    if (FirstPersonCamera* head = player->FirstPersonCameraComponent()) {
        yaw = aim.x * head->sensitivity.x;
        head->IncreasePitch(-aim.y);
    }
    // Multiplying on the right turns the body about its own vertical axis, added to the rotation
    // it already has.
    player->SetRotation(player->TransformRotation() *
                        glm::angleAxis(glm::radians(yaw), engine::Vector3(0.0f, 1.0f, 0.0f)));
    player->ForceTurnFloat(2.0f * aim.x);
}

}  // namespace QV
