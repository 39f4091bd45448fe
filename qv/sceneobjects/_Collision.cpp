/*
 * Switches one collider on or off for TurnOn and TurnOff, which share Switch; the layer change
 * does not depend on a collider being found, only on controlsObjectLayer.
 */
#include "qv/sceneobjects/_Collision.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "qv/sceneobjects/ObjectLayers.h"

namespace QV {

void _Collision::Switch(bool on) {
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->enabled(on);
    } else if (auto* collider2D = GetComponent<engine::Collider2D>()) {
        collider2D->enabled(on);
    }
    if (controlsObjectLayer) ObjectLayers::SetOn(gameObject(), on);
}

void _Collision::TurnOn() {
    Switch(true);
}

void _Collision::TurnOff() {
    Switch(false);
}

}  // namespace QV
