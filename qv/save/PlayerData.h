#pragma once
// One player's save record. Only the fields of the owners built so far are here, in the
// order of the serialised record.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class PlayerData {
public:
    int playerID = 0;
    // The scene the player was in before its current one; -1 and "" until there is one.
    int previousScene = -1;
    std::string previousSceneName;
    // The sub-scenes open beside the player's scene: build indices and names, each list
    // joined by "|".
    std::string openSubScenes;
    std::string openSubSceneNames;
    // The player's inventory save text.
    std::string inventoryData;
    // The main camera as the player last saw it: the attached camera and the two remembered
    // gameplay cameras (constant IDs, 0 for none), its transform, split screen or box
    // overlay, and a running shake (its remaining time in shakeDuration).
    int gameCamera = 0;
    int lastNavCamera = 0;
    int lastNavCamera2 = 0;
    float mainCameraLocX = 0.0f;
    float mainCameraLocY = 0.0f;
    float mainCameraLocZ = 0.0f;
    float mainCameraRotX = 0.0f;
    float mainCameraRotY = 0.0f;
    float mainCameraRotZ = 0.0f;
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    bool splitIsVertical = false;
    int splitCameraID = 0;
    float splitAmountMain = 0.0f;
    float splitAmountOther = 0.0f;
    float shakeIntensity = 0.0f;
    float shakeDuration = 0.0f;
    int shakeEffect = 0;
    float overlayRectX = 0.0f;
    float overlayRectY = 0.0f;
    float overlayRectWidth = 0.0f;
    float overlayRectHeight = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(playerID);
        QV_FIELD(previousScene);
        QV_FIELD(previousSceneName);
        QV_FIELD(openSubScenes);
        QV_FIELD(openSubSceneNames);
        QV_FIELD(inventoryData);
        QV_FIELD(gameCamera);
        QV_FIELD(lastNavCamera);
        QV_FIELD(lastNavCamera2);
        QV_FIELD(mainCameraLocX);
        QV_FIELD(mainCameraLocY);
        QV_FIELD(mainCameraLocZ);
        QV_FIELD(mainCameraRotX);
        QV_FIELD(mainCameraRotY);
        QV_FIELD(mainCameraRotZ);
        QV_FIELD(isSplitScreen);
        QV_FIELD(isTopLeftSplit);
        QV_FIELD(splitIsVertical);
        QV_FIELD(splitCameraID);
        QV_FIELD(splitAmountMain);
        QV_FIELD(splitAmountOther);
        QV_FIELD(shakeIntensity);
        QV_FIELD(shakeDuration);
        QV_FIELD(shakeEffect);
        QV_FIELD(overlayRectX);
        QV_FIELD(overlayRectY);
        QV_FIELD(overlayRectWidth);
        QV_FIELD(overlayRectHeight);
    }
};

}  // namespace QV
