#pragma once
// A clickable object of the scene. Inert until hotspots land: no icon, no interaction.

#include <string>

#include "engine/core/Behaviour.h"

namespace QV {

class DetectHotspots;

class Hotspot : public engine::Behaviour {
public:
    // The display name; the object's name when empty.
    std::string hotspotName;

    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // False when the hotspot is hidden because nothing handles the chosen interaction.
    bool UpdateUnhandledVisibility();
    void UpdateIcon();
    void DrawHotspotIcon(bool inWorldSpace);
    // Moves the hotspot to the distant layer when the detector does not hold it.
    void UpdateProximity(DetectHotspots* detector);
    void SetProximity(bool isGameplay);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(hotspotName);
    }
};

}  // namespace QV
