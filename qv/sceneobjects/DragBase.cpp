/*
 * Grabbing, releasing, zooming, sounds and collision handling are supplied here as building blocks
 * for the objects that derive from this base. Two things decide whether an object is on: the isOn
 * flag holds the lasting choice, while the layer also follows the active camera when limitToCamera
 * is set. A grab moves the grab point, and the on-screen, camera distance and icon code then work
 * from it. The zoom steps rely on distanceToCamera being up to date before they are called.
 */
#include "qv/sceneobjects/DragBase.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Interaction.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/control/CursorIcon.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/sceneobjects/InteractiveBoundary.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Sound.h"

namespace QV {

namespace {

// Vectors at or below this length are treated as having no direction.
constexpr float kTiny = 0.00001f;

int LayerOf(const std::string& name) {
    return engine::LayerMask::NameToLayer(name);
}

// Normalising a zero vector would divide by zero and spread invalid numbers into forces and
// positions, so a tiny vector gives zero instead.
engine::Vector3 DirectionOr0(const engine::Vector3& v) {
    return glm::length(v) > kTiny ? glm::normalize(v) : engine::Vector3(0.0f);
}

}  // namespace

// Builds the helpers the rest of the class uses: a grab point, an optional sliding sound, the
// cursor icon and a colliding sound. Without a host the first two are not created, and the methods
// that use them check for null.
void DragBase::Awake() {
    Moveable::Awake();
    engine::Host* host = engine::Host::Current();
    const std::string name = gameObject()->name;
    if (host) {
        engine::GameObject* point = host->CreateGameObject(name + " (Grab point)");
        // As a child, the grab point follows the object's movement and rotation between grabs.
        point->transform()->SetParent(transform(), false);
        grabPoint = point->transform();
        // A move sound that is already assigned is kept. A new one goes on its own child, so
        // sliding and colliding play through separate audio sources and do not cut each other off.
        if (moveSoundClip && !moveSound) {
            engine::GameObject* soundObject = host->CreateGameObject(name + " (Move sound)");
            soundObject->transform()->SetParent(transform(), false);
            engine::AudioSource* source = soundObject->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            // 0 plays the sound flat, 1 places it in 3D space.
            source->spatialBlend = SceneSettings::IsNative2D() ? 0.0f : 1.0f;
            moveSound = soundObject->AddComponent<Sound>();
        }
    }
    icon = nullptr;
    // A negative iconID means no icon, and DrawIconAt then draws nothing.
    if (CursorManager* cursors = KickStarter::cursorManager(); cursors && iconID >= 0)
        icon = cursors->GetCursorIconFromID(iconID);
    collideSound = GetComponent<Sound>();
    if (!collideSound) {
        // A sound plays through the audio source beside it.
        if (!GetComponent<engine::AudioSource>())
            gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
        collideSound = gameObject()->AddComponent<Sound>();
    }
}

void DragBase::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    Moveable::OnEnable();
    switchCameraConnection_ = EventManager::OnSwitchCamera.Subscribe(
        [this](_Camera* from, _Camera* to, float time) { OnSwitchCamera(from, to, time); });
}

// Registers again for an object that was enabled before the state handler existed. When it did
// exist, the handler receives the same object twice.
void DragBase::Start() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void DragBase::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    Moveable::OnDisable();
    // The handler captures this, so it must be disconnected while the object is disabled.
    switchCameraConnection_.Disconnect();
}

// ---- On and off ----

bool DragBase::IsOn(bool accountForCamera) const {
    if (!gameObject()) return false;
    // Being on the deactivated layer is not enough to be off, because a camera switch can put an
    // object there while isOn stays true. Both must agree, and the camera limit is then tested
    // separately when asked for.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && gameObject()->layer == LayerOf(settings->deactivatedLayer) && !isOn)
        return false;
    if (accountForCamera && limitToCamera) {
        const MainCamera* main = KickStarter::mainCamera();
        if (main && main->attachedCamera() != limitToCamera.get()) return false;
    }
    return true;
}

// With manualSet the choice is stored in isOn; without it only the layer changes, which is how
// camera switches use it.
void DragBase::TurnOn(bool manualSet) {
    if (const SettingsManager* settings = KickStarter::settingsManager())
        PlaceOnLayer(LayerOf(settings->hotspotLayer));
    if (!manualSet) return;
    isOn = true;
    // This must come after isOn is set, as LimitToActiveCamera reads it. If another camera is
    // active, the object goes straight back to the deactivated layer but keeps isOn true. The
    // nested call passes false, so it cannot loop back here.
    if (const MainCamera* main = KickStarter::mainCamera())
        LimitToActiveCamera(main->attachedCamera());
}

void DragBase::TurnOff(bool manualSet) {
    if (const SettingsManager* settings = KickStarter::settingsManager())
        PlaceOnLayer(LayerOf(settings->deactivatedLayer));
    // A camera switch leaves isOn alone, so the object can come back when its camera does.
    if (manualSet) isOn = false;
}

void DragBase::OnSwitchCamera(_Camera* /*from*/, _Camera* to, float /*time*/) {
    if (limitToCamera) LimitToActiveCamera(to);
}

// The layer follows the camera while isOn keeps the designer's or the script's choice.
void DragBase::LimitToActiveCamera(_Camera* camera) {
    // With no limit or no active camera the layer stays as it is.
    if (!limitToCamera || !camera) return;
    if (camera == limitToCamera.get() && isOn) {
        TurnOn(false);
    } else {
        TurnOff(false);
    }
}

void DragBase::PlaceOnLayer(int layer) {
    // A negative number is no usable layer, so the object keeps its current one.
    if (layer < 0) return;
    gameObject()->layer = layer;
    if (!childrenShareLayer) return;
    engine::Transform* t = transform();
    // Only direct children are changed; grandchildren keep their layers.
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->layer = layer;
}

bool DragBase::CanGrab() const {
    return IsOn(true) && PlayerIsWithinBoundary();
}

// An object with no boundary can be reached from anywhere, and so can any object when there is no
// player.
bool DragBase::PlayerIsWithinBoundary() const {
    if (!interactiveBoundary || !KickStarter::player()) return true;
    return interactiveBoundary->PlayerIsPresent();
}

// Without a camera to measure against, the answer is true, so a missing camera gives no cause to
// release the object.
bool DragBase::IsOnScreen() const {
    if (offScreenRelease == OffScreenRelease::DoNotRelease) return true;
    MainCamera* main = KickStarter::mainCamera();
    engine::Camera* camera = KickStarter::CameraMain();
    if (!main || !camera) return true;
    const engine::Vector3 world = offScreenRelease == OffScreenRelease::GrabPoint
                                      ? GetGrabPosition()
                                      : transform()->position();
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const engine::Rect area = main->GetPlayableScreenArea(false);
    // The left and top or bottom starting edges are inside and the far edges outside: for an area
    // from 0 to 800, x = 0 passes and x = 800 does not.
    return screen.x >= area.x && screen.y >= area.y && screen.x < area.x + area.width &&
           screen.y < area.y + area.height;
}

// The measure runs from the grab point, and a distance equal to the maximum is already too far. A
// missing camera counts as close.
bool DragBase::IsCloseToCamera(float maxDistance) const {
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    if (!camera) return true;
    return glm::length(GetGrabPosition() - camera->position()) < maxDistance;
}

// Falls back to the object's own position when no grab point was created.
engine::Vector3 DragBase::GetGrabPosition() const {
    return grabPoint ? grabPoint->position() : transform()->position();
}

// ---- Holding ----

void DragBase::BaseGrab(const engine::Vector3& grabPosition) {
    isHeld = true;
    if (grabPoint) grabPoint->position(grabPosition);
    if (engine::Rigidbody* body = _rigidbody.get()) {
        // The body's own values are saved before the heavy drag of 20 replaces them. They must be
        // put back before another grab, or 20 would be saved as the original.
        originalDrag = body->drag;
        originalAngularDrag = body->angularDrag;
        body->drag = 20.0f;
        body->angularDrag = 20.0f;
    }
    // Raised last, so subscribers find the object held, with its grab point and drag already set.
    EventManager::Call_OnGrabMoveable(this);
}

// Clears the flag and raises the event, but leaves the drag at its raised values; originalDrag and
// originalAngularDrag hold what to restore.
void DragBase::BaseLetGo() {
    isHeld = false;
    EventManager::Call_OnDropMoveable(this);
}

void DragBase::Grab(const engine::Vector3& grabPosition) {
    BaseGrab(grabPosition);
}

void DragBase::LetGo(bool /*ignoreInteractions*/) {
    BaseLetGo();
}

void DragBase::DrawGrabIcon() {
    DrawIconAt(GetGrabPosition());
}

void DragBase::DrawIconAt(const engine::Vector3& worldPosition) {
    engine::Camera* camera = KickStarter::CameraMain();
    if (!isHeld || !showIcon || !icon || !camera) return;
    // A point behind the camera still projects to screen coordinates, so depth is tested first.
    // The test uses the object's position, while the icon is drawn at the given point.
    if (camera->WorldToScreenPoint(transform()->position()).z <= 0.0f) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    icon->Draw(engine::Vector2(screen.x, screen.y));
}

// ---- Sounds and contacts ----

void DragBase::PlayMoveSound(float speed) {
    Sound* sound = moveSound.get();
    if (!sound) return;
    if (slidePitchFactor > 0.0f) {
        if (engine::AudioSource* source = sound->audioSource()) {
            // The pitch eases towards its target, which is capped at 1. With a factor of 1, speed
            // 0.5 and a frame of 0.02 seconds, t is 0.06, so a pitch of 1 moves to 0.97. The clamp
            // on t stops a long frame from overshooting.
            const float target = std::min(slidePitchFactor * speed, 1.0f);
            const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * 3.0f);
            source->pitch += (target - source->pitch) * t;
        }
    }
    if (speed > slideSoundThreshold) {
        // The playing test keeps the loop from restarting on each call, and the fading test below
        // keeps a fade from being started again before it ends.
        if (!sound->IsPlaying()) sound->Play(moveSoundClip.get(), true);
    } else if (sound->IsPlaying() && !sound->IsFading()) {
        sound->FadeOut(0.2f);
    }
}

// True for anything but the current player, and false for everything when there is no player.
// Enter and exit share this test, so the same kinds of contact are added to and taken from
// numCollisions.
bool DragBase::IsOtherPlayer(const engine::GameObject* other) {
    const Player* player = KickStarter::player();
    return player && other != player->gameObject();
}

void DragBase::BaseOnCollisionEnter(engine::Collision* collision) {
    if (!collision || !IsOtherPlayer(collision->gameObject())) return;
    ++numCollisions;
    // Contacts found at time zero, as the game starts, are counted but make no sound.
    if (collideSound && collideSoundClip && engine::Time::time() > 0.0f)
        collideSound->Play(collideSoundClip.get(), false);
}

void DragBase::OnCollisionExit(engine::Collision* collision) {
    if (collision && IsOtherPlayer(collision->gameObject())) --numCollisions;
}

// ---- Zoom ----

float DragBase::ZoomInput() {
    // The name object is built once and reused on later calls.
    static const engine::InputName axis("ZoomMoveable");
    const auto answer = engine::Input::GetAxis(axis);
    return answer.defined ? answer.value : 0.0f;
}

// Near a limit the step shrinks; past one the factor would turn negative and push the object
// further out, so it scales only while it is positive.
float DragBase::ZoomScale(float zoom, float distance, float nearLimit, float farLimit) {
    // Zooming in from 1.4 with a near limit of 1 gives a factor of 0.4, so the approach slows over
    // the last unit. A gap of exactly 0 falls through to 1.
    if (zoom < 0.0f && distance - nearLimit < 1.0f && distance - nearLimit > 0.0f)
        return distance - nearLimit;
    if (zoom > 0.0f && farLimit - distance < 1.0f && farLimit - distance > 0.0f)
        return farLimit - distance;
    return 1.0f;
}

void DragBase::UpdateZoom() {
    const float zoom = ZoomInput();
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    if (!camera) return;
    // The direction points from the camera to the object, so positive zoom pushes it away and
    // negative zoom pulls it closer.
    const engine::Vector3 dir = DirectionOr0(transform()->position() - camera->position()) *
                                ZoomScale(zoom, distanceToCamera, minZoom, maxZoom);
    engine::Rigidbody* body = _rigidbody.get();
    // Zooming further past a limit is refused, while zooming back into range still works. A body
    // gets the opposite force and loses its velocity, so momentum does not carry it on; without a
    // body it simply does not move.
    if ((zoom < 0.0f && distanceToCamera < minZoom) ||
        (zoom > 0.0f && distanceToCamera > maxZoom)) {
        if (body) {
            body->AddForce(-zoom * dir * zoomSpeed);
            body->velocity(engine::Vector3(0.0f));
        }
        return;
    }
    if (body) {
        body->AddForce(zoom * dir * zoomSpeed);
    } else {
        // Without physics the step is scaled by frame time, making the speed independent of the
        // frame rate.
        transform()->position(transform()->position() +
                              zoom * dir * zoomSpeed * engine::Time::deltaTime());
    }
}

void DragBase::LimitZoom() {
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    // A distance of zero has no direction to move along and would make the division below fail.
    if (!camera || distanceToCamera <= 0.0f) return;
    float limit = 0.0f;
    if (distanceToCamera < minZoom) {
        limit = minZoom;
    } else if (distanceToCamera > maxZoom) {
        limit = maxZoom;
    } else {
        return;
    }
    const engine::Vector3 offset = transform()->position() - camera->position();
    // Moves the object along its line from the camera until it sits on the limit. At distance 4
    // with a maximum of 3, the offset is divided by 1.333 and becomes 3 long. This is exact only
    // if distanceToCamera matches the current positions.
    transform()->position(camera->position() + offset / (distanceToCamera / limit));
}

// ---- Lists ----

void DragBase::RunDragList(ActionListSource source, Interaction* sceneList, ActionListAsset* asset,
                           int parameterID, bool notWhileRunning) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // The layer is tested rather than isOn, so an object hidden by a camera switch runs no lists
    // either.
    if (settings && gameObject()->layer == LayerOf(settings->deactivatedLayer)) return;
    if (source == ActionListSource::AssetFile) {
        if (!asset) return;
        const ActionListAssetManager* running = KickStarter::actionListAssetManager();
        if (notWhileRunning && running && running->IsListRunning(asset)) return;
        // A negative parameterID means the list takes no object. The parameter is filled before
        // Interact so that the run starts with it.
        if (parameterID >= 0) {
            ActionParameter* parameter = asset->GetParameter(parameterID);
            if (parameter && parameter->parameterType == ParameterType::GameObject) {
                parameter->gameObject = gameObject();
                // An asset's parameter receives the object's constant ID number as well as the
                // object. If the component is missing, a warning is logged and the list still runs
                // with the object reference.
                if (const ConstantID* id = GetComponent<ConstantID>()) {
                    parameter->intValue = id->constantID;
                } else {
                    QVDebug::LogWarning("Cannot set the value of parameter " +
                                            std::to_string(parameterID) + " ('" + parameter->label +
                                            "') as " + gameObject()->name +
                                            " has no Constant ID component.",
                                        gameObject());
                }
            }
        }
        asset->Interact();
        return;
    }
    if (!sceneList) return;
    const ActionListManager* running = KickStarter::actionListManager();
    if (notWhileRunning && running && running->IsListRunning(sceneList)) return;
    if (parameterID >= 0) {
        ActionParameter* parameter = sceneList->GetParameter(parameterID);
        // A list in the scene gets the object reference alone, with no ID needed.
        if (parameter && parameter->parameterType == ParameterType::GameObject)
            parameter->gameObject = gameObject();
    }
    sceneList->Interact();
}

// ---- Collisions ----

std::vector<engine::Collider*> DragBase::CollidersOf(const engine::GameObject* object) {
    std::vector<engine::Collider*> out;
    if (object) object->GetComponentsInChildren<engine::Collider>(out);
    return out;
}

// The colliders are gathered when this is called, so ones added later, or those of a player
// switched to afterwards, are not covered until it runs again.
void DragBase::LimitCollisions() {
    std::vector<engine::Collider*> own = CollidersOf(gameObject());
    std::vector<engine::Collider*> player;
    if (ignorePlayerCollider) {
        if (Player* p = KickStarter::player()) player = CollidersOf(p->gameObject());
    }
    std::vector<engine::Collider*> moveables;
    if (ignoreMoveableRigidbodies) {
        for (engine::Collider* c : engine::FindAll<engine::Collider>(false)) {
            engine::GameObject* o = c->gameObject();
            // The object's own colliders are already paired with each other below.
            if (o == gameObject()) continue;
            // Both components must be on the collider's own object, so a collider on a child of a
            // moveable is not matched.
            if (o->GetComponent<engine::Rigidbody>() && o->GetComponent<Moveable>())
                moveables.push_back(c);
        }
    }
    for (engine::Collider* mine : own) {
        // The object's triggers are left out, so they keep detecting the player and other objects.
        if (mine->isTrigger) continue;
        for (engine::Collider* other : own) {
            if (other != mine && !other->isTrigger)
                engine::Physics::IgnoreCollision(mine, other, true);
        }
        for (engine::Collider* other : player) engine::Physics::IgnoreCollision(mine, other, true);
        for (engine::Collider* other : moveables)
            engine::Physics::IgnoreCollision(mine, other, true);
    }
}

engine::MessageTable DragBase::GetMessageTable() const {
    // The table is static so that it outlives the call that returns it.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(DragBase, TurnOn),
                                                       QV_MESSAGE(DragBase, TurnOff),
                                                       QV_MESSAGE(DragBase, Kill)};
    return kHandlers;
}

}  // namespace QV
