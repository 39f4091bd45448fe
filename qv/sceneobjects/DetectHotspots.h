#pragma once
// The player's nearby-hotspot detector: a trigger volume carried by the player that collects
// the hotspots it touches and offers the nearest one, or the one cycled to, as the selection.
// With CustomScript, game code adds and removes the hotspots instead.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Collider2D;
class Component;
}  // namespace engine

namespace QV {

class Hotspot;

enum class HotspotGatherMode { TriggerDetection = 0, CustomScript = 1 };
QV_ENUM_TABLE(HotspotGatherMode, {HotspotGatherMode::TriggerDetection, "TriggerDetection"},
              {HotspotGatherMode::CustomScript, "CustomScript"})

class DetectHotspots : public engine::Behaviour {
public:
    HotspotGatherMode gatherMode = HotspotGatherMode::TriggerDetection;
    engine::Ref<Hotspot> nearestHotspot;
    int selected = 0;
    // In order of detection, each once.
    std::vector<engine::Ref<Hotspot>> hotspots;
    int hotspotLayerInt = -1;
    int distantHotspotLayerInt = -1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    Hotspot* NearestHotspot() const { return nearestHotspot.get(); }
    // The hotspot it offers now, or none; forgets a held one that fails the check.
    Hotspot* GetSelected();
    std::vector<Hotspot*> GetAllDetectedHotspots() const;
    bool IsHotspotInTrigger(const Hotspot* hotspot) const;
    void HighlightAll();
    void AddHotspot(Hotspot* hotspot);
    void RemoveHotspot(Hotspot* hotspot);
    // Forgets the hotspot at once (it left, turned off or was destroyed) and unhighlights it.
    void ForceRemoveHotspot(Hotspot* _hotspot);
    void CycleHotspots(bool goRight);
    // The per-frame step from the active player's update: drops a switched-off nearest and
    // reads the cycling input.
    void _Update();
    bool IsLayerCorrect(int layerInt, bool distantToo = false) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(gatherMode);
    }

private:
    bool IsActivePlayer() const;
    void Touch(engine::Component* other);
    // Hands the list to the modify event, whose answer replaces it.
    void RaiseModify();
    int IndexOf(const Hotspot* hotspot) const;

    engine::ScopedConnection initialiseScene_;
    engine::ScopedConnection unregisterHotspot_;
};

}  // namespace QV
