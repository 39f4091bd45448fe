#pragma once
// The UI input module of canvas menus when the input method is not a touch screen. Keys or a
// controller may drive menus without the pointer fighting them: while they do, pointer events
// are not processed. Away from mouse-and-keyboard input, the pointer the UI sees is the
// framework's own cursor (which may be simulated) and its buttons are the "InteractionA" and
// "InteractionB" inputs.

#include "engine/ui/StandaloneInputModule.h"

namespace QV {

class OptionalMouseInputModule : public engine::StandaloneInputModule {
public:
    bool allowMouseInput = true;

    bool AllowMouseInput() const { return allowMouseInput; }
    void AllowMouseInput(bool value) { allowMouseInput = value; }

    // Whether keys or a controller drive menus in the current game state.
    virtual bool CanDirectlyControlMenus() const;

    void UpdateModule() override;
    void Process() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::StandaloneInputModule);
        QV_FIELD(allowMouseInput);
    }

protected:
    MouseState& GetMousePointerEventData(int id = 0) override;

private:
    // The left button's frame state from the framework's input (touches on a touch screen).
    engine::PointerEventData::FramePressState LeftButtonState() const;
    engine::PointerEventData::FramePressState ButtonStateOf(const char* buttonName) const;
};

}  // namespace QV
