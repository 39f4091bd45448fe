/*
 * Caches its components through BaseAwake and then, in scenes set to agent navigation, moves its
 * object to the layer that the settings manager names for navigation meshes.
 */
#include "qv/characters/NavMeshSegment.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/LayerMask.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void NavMeshSegment::Awake() {
    BaseAwake();
    const SceneSettings* scene = KickStarter::sceneSettings();
    if (!scene || scene->navigationMethod != QV_NavigationMethod::AgentNavigation) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Missing settings give the same -1 as a missing layer, so one test covers both.
    const int layer = settings ? engine::LayerMask::NameToLayer(settings->navMeshLayer) : -1;
    if (layer < 0) {
        QVDebug::LogWarning("No 'NavMesh' layer exists - please define one in the Tags Manager.");
        return;
    }
    gameObject()->layer = layer;
}

}  // namespace QV
