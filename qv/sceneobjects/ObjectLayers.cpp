/*
 * Assigns one of two layers named in the settings, and tests for the hotspot layer by comparing
 * layer numbers.
 */
#include "qv/sceneobjects/ObjectLayers.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/LayerMask.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ObjectLayers::SetOn(engine::GameObject* object, bool isOn) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!object || !settings) return;
    const int layer =
        engine::LayerMask::NameToLayer(isOn ? settings->hotspotLayer : settings->deactivatedLayer);
    // An undefined layer name gives -1, and the object then keeps its present layer.
    if (layer >= 0) object->layer = layer;
}

bool ObjectLayers::IsOnHotspotLayer(const engine::GameObject* object) {
    const SettingsManager* settings = KickStarter::settingsManager();
    return object && settings &&
           object->layer == engine::LayerMask::NameToLayer(settings->hotspotLayer);
}

}  // namespace QV
