/*
 * Keeps the authored fade settings and the fader that AssignValues resolves for both Run and Skip.
 * Run may hold up the list for the length of the fade, while Skip does not.
 */
#pragma once
// Fades a sprite in or out from its current alpha.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/core/FadeType.h"
#include "qv/sceneobjects/SpriteFader.h"

namespace QV {

class ActionSpriteFade : public Action {
public:
    engine::Ref<SpriteFader> spriteFader;
    int constantID = 0;
    int parameterID = -1;
    FadeType fadeType = FadeType::fadeOut;
    // Works as a duration, not a rate: Run returns it as the time to wait, so 2 takes twice as
    // long as 1. At zero there is no wait.
    float fadeSpeed = 0.0f;

    engine::Ref<SpriteFader> runtimeSpriteFader;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Fade sprite"; }
    std::string Description() const override {
        return "Fades a sprite in or out. The Sprite Fader component must be attached.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(spriteFader);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(fadeType);
        QV_FIELD(fadeSpeed);
    }
};

}  // namespace QV
