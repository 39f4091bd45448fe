// The main camera's fields of each player's save record: the attached and remembered
// cameras, the camera's transform, a running shake and any split screen or box overlay.

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// The constant ID of an object, 0 (with the reason) when it has none.
int ConstantIDOf(const engine::GameObject* object) {
    if (!object) return 0;
    const ConstantID* id = object->GetComponent<ConstantID>();
    if (!id) {
        QVDebug::LogWarning("GameObject " + object->name +
                                " was not saved because it does not have a 'Constant ID' script - "
                                "please exit Play mode and attach one to it.",
                            object);
        return 0;
    }
    // An ID of 0 is warned about but still returned, which callers read the same way as no object.
    if (id->constantID == 0) {
        QVDebug::LogWarning("GameObject " + object->name +
                                " was not saved because it does not have a Constant ID number.",
                            object);
    }
    return id->constantID;
}

// Goes through the camera's GameObject, so a camera without an ID gives the same warnings, while a
// null camera gives 0 silently.
int ConstantIDOf(const _Camera* camera) {
    return camera ? ConstantIDOf(camera->gameObject()) : 0;
}

// A saved float that is not a number is left out: keeping it would put the camera nowhere.
bool Finite(float value, const char* field) {
    if (std::isfinite(value)) return true;
    QVDebug::LogWarning(std::string("The saved camera value '") + field +
                        "' is not a finite number - it is ignored.");
    return false;
}

// An ID of 0 stands for no camera in the save record, so it is not looked up.
_Camera* CameraWithID(int constantID) {
    return constantID != 0 ? ConstantID::GetComponent<_Camera>(constantID) : nullptr;
}

}  // namespace

PlayerData MainCamera::SaveData(PlayerData playerData) {
    // A record is reused from save to save: a camera that is not set writes 0, not the last.
    playerData.lastNavCamera = ConstantIDOf(lastNavCamera.get());
    playerData.lastNavCamera2 = ConstantIDOf(lastNavCamera2.get());

    if (shakeIntensity > 0.0f) {
        // What is left of the shake, so that a load decays on from here rather than anew.
        const float elapsed = engine::Time::time() - shakeStartTime;
        // A shake of 3 seconds that began 1 second ago is written with a duration of 2. The
        // duration is held at zero or above, and LoadData starts no shake from a zero.
        playerData.shakeIntensity = shakeIntensity;
        playerData.shakeDuration = std::max(0.0f, shakeDuration - elapsed);
        playerData.shakeEffect = static_cast<int>(shakeEffect);
    } else {
        playerData.shakeIntensity = 0.0f;
        playerData.shakeDuration = 0.0f;
        playerData.shakeEffect = 0;
        StopShaking();
    }

    // The transform written is the attached camera's when there is one, and the main camera's own
    // otherwise. While a blend is running this stores its destination rather than the point it has
    // reached.
    const engine::Transform* source = Transform();
    if (_Camera* attached = attachedCamera()) {
        playerData.gameCamera = ConstantIDOf(attached);
        const engine::Scene* cameraScene = attached->gameObject()->scene();
        // This only warns: the ID and the transform are written all the same. Cameras in a
        // persistent scene are exempt.
        if (cameraScene != gameObject()->scene() && !(cameraScene && cameraScene->IsPersistent())) {
            QVDebug::LogWarning("Cannot save the active camera '" + attached->gameObject()->name +
                                    "' as it is not in the active scene.",
                                attached->gameObject());
        }
        source = attached->transform();
    } else {
        // Needed because the record is reused: an old ID would otherwise attach a camera on load.
        playerData.gameCamera = 0;
    }
    const engine::Vector3 position = source->position();
    const engine::Vector3 euler = source->eulerAngles();
    playerData.mainCameraLocX = position.x;
    playerData.mainCameraLocY = position.y;
    playerData.mainCameraLocZ = position.z;
    playerData.mainCameraRotX = euler.x;
    playerData.mainCameraRotY = euler.y;
    playerData.mainCameraRotZ = euler.z;

    // Without a split screen the layout fields below keep their old contents. That does no harm,
    // because LoadData returns on this flag before reading them.
    playerData.isSplitScreen = isSplitScreen;
    if (isSplitScreen) {
        if (splitOrientation == CameraSplitOrientation::Overlay) {
            playerData.splitIsVertical = false;
            playerData.overlayRectX = overlayRect.x;
            playerData.overlayRectY = overlayRect.y;
            playerData.overlayRectWidth = overlayRect.width;
            playerData.overlayRectHeight = overlayRect.height;
            playerData.isTopLeftSplit = false;
            // For an overlay this field carries the depth held before the overlay began, not a
            // share of the screen.
            playerData.splitAmountMain = overlayDepthBackup;
            playerData.splitAmountOther = 0.0f;
        } else {
            playerData.splitIsVertical = splitOrientation == CameraSplitOrientation::Vertical;
            // The zeroed rectangle is what tells LoadData that this is a plain split and not an
            // overlay, so these four lines must stay with the split fields.
            playerData.overlayRectX = 0.0f;
            playerData.overlayRectY = 0.0f;
            playerData.overlayRectWidth = 0.0f;
            playerData.overlayRectHeight = 0.0f;
            playerData.isTopLeftSplit = isTopLeftSplit;
            playerData.splitAmountMain = splitAmountMain;
            playerData.splitAmountOther = splitAmountOther;
        }
    }
    const ConstantID* splitID =
        splitCamera ? splitCamera->gameObject()->GetComponent<ConstantID>() : nullptr;
    // Read directly from the component instead of through ConstantIDOf, so a split camera without
    // an ID is saved as 0 with no warning.
    playerData.splitCameraID = splitID ? splitID->constantID : 0;
    return playerData;
}

// The order matters: the old split and shake are removed first, then the camera is attached, the
// transform placed, and the new split built on top of it.
void MainCamera::LoadData(const PlayerData& playerData, bool snapCamera) {
    // Taken before anything else, because the steps below may attach another camera and end the
    // blend.
    _Camera* blendTarget = transitionTimer > 0.0f ? attachedCamera() : nullptr;

    // Puts back the depth from before an overlay and clears the split camera. SetBoxOverlay
    // further down can then back up the true depth again.
    if (isSplitScreen) RemoveSplitScreen();
    StopShaking();
    if (Finite(playerData.shakeIntensity, "shakeIntensity") &&
        Finite(playerData.shakeDuration, "shakeDuration") && playerData.shakeIntensity > 0.0f &&
        playerData.shakeDuration > 0.0f) {
        const int effect = playerData.shakeEffect;
        Shake(playerData.shakeIntensity, playerData.shakeDuration,
              effect >= 0 && effect <= 2 ? static_cast<CameraShakeEffect>(effect)
                                         : CameraShakeEffect::Translate,
              nullptr);
    }

    SettingsManager* settings = KickStarter::settingsManager();
    bool snapped = false;
    if (_Camera* saved = CameraWithID(playerData.gameCamera)) {
        // Already attached and not to snap: left as it is, so a blend toward it goes on.
        if (!(saved == attachedCamera() && !snapCamera)) {
            // The camera is moved to its own final place first, so that the main camera, attached
            // with no transition time, takes over a settled position.
            saved->MoveCameraInstant();
            SetGameCamera(saved, 0.0f, MoveMethod::Linear, nullptr, false, true);
            snapped = true;
        }
    } else if (settings && settings->movementMethod == MovementMethod::FirstPerson &&
               settings->IsInFirstPerson()) {
        SetFirstPerson();
    }
    // An ID of 0 or one that is not found clears the remembered camera rather than keeping the one
    // from before the load.
    lastNavCamera = CameraWithID(playerData.lastNavCamera);
    lastNavCamera2 = CameraWithID(playerData.lastNavCamera2);

    const SaveSystem* save = KickStarter::saveSystem();
    const bool loadingGame = save && save->loadingGame != LoadingGame::No;
    // A blend survives only if it was running at the start, still leads to the attached camera,
    // was not replaced by a snap, and no game is being loaded. Otherwise the movement is reset
    // here and the camera snapped below.
    const bool continueTransition =
        !snapped && !loadingGame && blendTarget && blendTarget == attachedCamera();
    if (!continueTransition) ResetMoving();

    if (settings && settings->playerSwitching == PlayerSwitching::DoNotAllow) {
        engine::Transform* t = Transform();
        // Position and rotation are checked as separate groups, each taken whole or not at all:
        // one bad coordinate leaves the position alone but still lets a good rotation through.
        if (Finite(playerData.mainCameraLocX, "mainCameraLocX") &&
            Finite(playerData.mainCameraLocY, "mainCameraLocY") &&
            Finite(playerData.mainCameraLocZ, "mainCameraLocZ")) {
            t->position(
                {playerData.mainCameraLocX, playerData.mainCameraLocY, playerData.mainCameraLocZ});
        }
        if (Finite(playerData.mainCameraRotX, "mainCameraRotX") &&
            Finite(playerData.mainCameraRotY, "mainCameraRotY") &&
            Finite(playerData.mainCameraRotZ, "mainCameraRotZ")) {
            t->eulerAngles(
                {playerData.mainCameraRotX, playerData.mainCameraRotY, playerData.mainCameraRotZ});
        }
        ResetProjection();
    }
    if (!continueTransition) SnapToAttached();

    if (!playerData.isSplitScreen) return;
    // A camera that is not found leaves splitCamera as it was. After a running split it is null by
    // now, and SetBoxOverlay then refuses with a warning.
    if (_Camera* other = CameraWithID(playerData.splitCameraID)) splitCamera = other;
    // SaveData writes four zeros for a plain split, so any value that differs from zero means an
    // overlay. A NaN is not near zero either and ends at the finite check below.
    const bool plainSplit = engine::Mathf::Approximately(playerData.overlayRectX, 0.0f) &&
                            engine::Mathf::Approximately(playerData.overlayRectY, 0.0f) &&
                            engine::Mathf::Approximately(playerData.overlayRectWidth, 0.0f) &&
                            engine::Mathf::Approximately(playerData.overlayRectHeight, 0.0f);
    if (plainSplit) {
        // These fields come before StartSplitScreen, which works out the viewports from them and
        // reports them in its event.
        isSplitScreen = true;
        isTopLeftSplit = playerData.isTopLeftSplit;
        splitOrientation = playerData.splitIsVertical ? CameraSplitOrientation::Vertical
                                                      : CameraSplitOrientation::Horizontal;
        // Two fallback shares of 0.49 leave 0.02 of the screen as the gap that SetMidBorder
        // computes.
        StartSplitScreen(
            Finite(playerData.splitAmountMain, "splitAmountMain") ? playerData.splitAmountMain
                                                                  : 0.49f,
            Finite(playerData.splitAmountOther, "splitAmountOther") ? playerData.splitAmountOther
                                                                    : 0.49f);
        return;
    }
    if (!Finite(playerData.overlayRectX, "overlayRectX") ||
        !Finite(playerData.overlayRectY, "overlayRectY") ||
        !Finite(playerData.overlayRectWidth, "overlayRectWidth") ||
        !Finite(playerData.overlayRectHeight, "overlayRectHeight")) {
        return;
    }
    // The underlay comes first, then the attached camera as the inset. Centring is off because the
    // saved rectangle already had half its size subtracted; doing it again would shift the box.
    SetBoxOverlay(splitCamera.get(), attachedCamera(),
                  engine::Rect(playerData.overlayRectX, playerData.overlayRectY,
                               playerData.overlayRectWidth, playerData.overlayRectHeight),
                  false);
}

}  // namespace QV
