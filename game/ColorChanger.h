#pragma once
// Fades the colour of its renderer's materials to a colour given as HTML hex text, along a
// curve over a set time. The renderer gets materials of its own, so others sharing the
// material keep their colour.

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace Game {

class ColorChanger : public engine::Behaviour {
public:
    std::string hexColor = "#FFFFFF";
    engine::AnimationCurve transitionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float transitionDuration = 1.0f;
    std::vector<engine::Material*> instanceMaterials;

    void Awake() override;
    void Update() override;
    // Starts the fade to hexColor; text that is no colour is logged and nothing changes.
    void ChangeColor();
    // Keeps a valid colour text for the next fade.
    void SetHexColor(const std::string& newHexColor);

    QV_MESSAGES(ColorChanger, QV_MESSAGE(ColorChanger, ChangeColor),
                QV_MESSAGE_ARG(ColorChanger, SetHexColor, std::string))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(hexColor);
        QV_FIELD(transitionCurve);
        QV_FIELD(transitionDuration);
    }

private:
    std::vector<engine::Color> startColors_;
    engine::Color target_;
    float elapsed_ = 0.0f;
    bool fading_ = false;
};

}  // namespace Game
