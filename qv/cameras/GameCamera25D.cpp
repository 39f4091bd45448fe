#include "qv/cameras/GameCamera25D.h"

#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/sceneobjects/BackgroundImage.h"

namespace QV {

void GameCamera25D::SetActiveBackground() {
    BackgroundImage* own = backgroundImage.get();
    if (!own) return;
    for (BackgroundImage* image : engine::FindAll<BackgroundImage>()) {
        if (image == own) {
            image->TurnOn();
        } else {
            image->TurnOff();
        }
    }
    if (MainCamera* mainCamera = KickStarter::mainCamera()) mainCamera->PrepareForBackground();
}

void GameCamera25D::SetProjection() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    // The main camera copies the shift itself; its own lens is shifted only where projection
    // shifting is allowed.
    if (!mainCamera || !mainCamera->AllowProjectionShifting()) return;
    if (engine::Camera* lens = Camera())
        lens->projectionMatrix(QuelGame::SetVanishingPoint(lens, perspectiveOffset));
}

}  // namespace QV
