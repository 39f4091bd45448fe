/*
 * Picks the light and applies the starting state in Awake; without a light, Switch does nothing.
 */
#include "qv/sceneobjects/LightSwitch.h"

#include "engine/render/Light.h"

namespace QV {

void LightSwitch::Awake() {
    if (!_light) _light = GetComponent<engine::Light>();
    Switch(enableOnStart);
}

void LightSwitch::Switch(bool turnOn) {
    if (engine::Light* light = _light.get()) light->enabled(turnOn);
}

}  // namespace QV
