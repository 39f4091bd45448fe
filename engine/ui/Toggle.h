#pragma once
// An on/off control: a click or submit flips isOn, shows or hides its graphic (the check mark)
// and raises onValueChanged with the new state.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Event<void(bool)> onValueChanged;

    // Sets the state; the event is raised only on a change.
    void Set(bool value, bool sendCallback = true);
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Selectable);
        QV_FIELD(isOn);
        QV_FIELD(graphic);
    }

private:
    void ShowGraphic();
    void Flip();
};

}  // namespace engine
