/*
 * Shifts a player's scene fields on a scene change, clears path state and turns the stored yaw
 * into a rotation.
 */
#include "qv/save/PlayerData.h"

#include <glm/gtc/quaternion.hpp>

namespace QV {

void PlayerData::UpdateCurrentAndShiftPrevious(int newSceneIndex) {
    // Setting the same scene again must not shift, or previousScene would be overwritten with the
    // current one.
    if (currentScene == newSceneIndex) return;
    previousScene = currentScene;
    currentScene = newSceneIndex;
}

void PlayerData::UpdateCurrentAndShiftPrevious(const std::string& newSceneName) {
    if (currentSceneName == newSceneName) return;
    previousSceneName = currentSceneName;
    currentSceneName = newSceneName;
}

void PlayerData::ClearPathData() {
    playerPathData.clear();
    playerActivePath = 0;
    lastPlayerActivePath = 0;
}

engine::Quaternion PlayerData::PlayerRotation() const {
    // playerRotY is in degrees: 90 is a quarter turn about +Y.
    return glm::angleAxis(glm::radians(playerRotY), engine::Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace QV
