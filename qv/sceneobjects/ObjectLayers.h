#pragma once
// Moving an object between the settings' hotspot layer (on, seen by clicks) and their
// deactivated layer (off), as the switches and remembered objects do.

namespace engine {
class GameObject;
}  // namespace engine

namespace QV {

class ObjectLayers {
public:
    // Nothing without settings, or for a layer name the game does not define.
    static void SetOn(engine::GameObject* object, bool isOn);
    static bool IsOnHotspotLayer(const engine::GameObject* object);
};

}  // namespace QV
