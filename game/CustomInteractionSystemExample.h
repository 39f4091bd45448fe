#pragma once
// A sample: game code driving the CustomScript interaction method from an on-screen panel. It
// steps through the scene's hotspots and the carried items, makes its choice the active
// hotspot and runs the hotspot's use or examine interaction, the item's interaction on it, or
// the item's own use or examine interaction.

#include <memory>

#include "engine/core/Behaviour.h"

namespace QV {

class Hotspot;
class InvInstance;

class CustomInteractionSystemExample : public engine::Behaviour {
public:
    void Start() override;
    void OnGUI() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    Hotspot* SelectedHotspot() const;
    std::shared_ptr<InvInstance> SelectedItem() const;

    int hotspotIndex_ = -1;
    int itemIndex_ = -1;
};

}  // namespace QV
