#pragma once
// A clickable object of the scene. Inert until hotspots land: no icon, no interaction.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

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
    // Where the hotspot's icon sits: in the world, and on the screen (pixels, origin bottom
    // left). Until icons are placed, the hotspot's own position.
    engine::Vector3 GetIconPosition(bool inLocalSpace = false) const;
    engine::Vector2 GetIconScreenPosition() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(hotspotName);
    }
};

}  // namespace QV
