#pragma once
// Lets the player choose the screen shape: the width follows the height and the chosen ratio,
// and the choice is kept between launches.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Game {

class AspectRatioChanger : public engine::Behaviour {
public:
    static constexpr std::string_view AspectRatioKey = "SelectedAspectRatio";

    engine::Ref<engine::Camera> mainCamera;

    void Start() override;
    void SetAspectRatio(float targetAspectRatio);
    void ChangeTo169() { SetAspectRatio(1.7777778f); }
    void ChangeTo1610() { SetAspectRatio(1.6f); }
    void ChangeTo199() { SetAspectRatio(2.1111112f); }

    QV_MESSAGES(AspectRatioChanger, QV_MESSAGE(AspectRatioChanger, ChangeTo169),
                QV_MESSAGE(AspectRatioChanger, ChangeTo1610),
                QV_MESSAGE(AspectRatioChanger, ChangeTo199),
                QV_MESSAGE_ARG(AspectRatioChanger, SetAspectRatio, float))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(mainCamera);
    }
};

}  // namespace Game
