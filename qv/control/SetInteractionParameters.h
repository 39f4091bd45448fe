#pragma once
// Writes its stored values into the list of one button of one hotspot when that button is
// used, before the walk to the hotspot starts.

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/SetParametersBase.h"

namespace QV {

class Button;
class Hotspot;

class SetInteractionParameters : public SetParametersBase {
public:
    enum class InteractionType { Use = 0, Examine = 1, Inventory = 2, UnhandledInventory = 3 };

    engine::Ref<Hotspot> hotspot;
    InteractionType interactionType = InteractionType::Use;
    // Position of the button in the hotspot's use or inventory buttons.
    int buttonIndex = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(SetParametersBase);
        QV_FIELD(hotspot);
        QV_FIELD(interactionType);
        QV_FIELD(buttonIndex);
    }

private:
    void OnHotspotInteract(Hotspot* hotspot, Button* button);
    // Is the button the one this setter serves.
    bool Matches(const Hotspot& hotspot, const Button* button) const;
    void ProcessButton(const Hotspot& hotspot, const Button& button) const;
    engine::EventConnection hotspotInteract_;
};

QV_ENUM_TABLE(SetInteractionParameters::InteractionType,
              {SetInteractionParameters::InteractionType::Use, "Use"},
              {SetInteractionParameters::InteractionType::Examine, "Examine"},
              {SetInteractionParameters::InteractionType::Inventory, "Inventory"},
              {SetInteractionParameters::InteractionType::UnhandledInventory, "UnhandledInventory"})

}  // namespace QV
