#pragma once
// Moves from one menu canvas to another: the leaving canvas fades and slides out, then the
// entering one fades and slides in, and a button is selected at the end.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class CanvasGroup;
class Selectable;
}  // namespace engine

namespace Game {

struct TransitionData {
    engine::Ref<engine::CanvasGroup> exitCanvas;
    engine::Vector2 exitEndPosition{0.0f, 0.0f};
    float exitDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> enterCanvas;
    engine::Vector2 enterStartPosition{0.0f, 0.0f};
    engine::Vector2 enterEndPosition{0.0f, 0.0f};
    float enterDuration = 0.5f;
    engine::Ref<engine::Selectable> buttonToSelectAfterTransition;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(exitCanvas);
        QV_FIELD(exitEndPosition);
        QV_FIELD(exitDuration);
        QV_FIELD(enterCanvas);
        QV_FIELD(enterStartPosition);
        QV_FIELD(enterEndPosition);
        QV_FIELD(enterDuration);
        QV_FIELD(buttonToSelectAfterTransition);
    }
};

class CanvasTransitionTween : public engine::Behaviour {
public:
    std::vector<TransitionData> transitions;

    void StartTransition(int index);

    QV_MESSAGES(CanvasTransitionTween, QV_MESSAGE_ARG(CanvasTransitionTween, StartTransition, int))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(transitions);
    }
};

}  // namespace Game
