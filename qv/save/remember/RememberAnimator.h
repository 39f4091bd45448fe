#pragma once
// Remembers an animator: its controller, parameter values, layer weights and the state each
// layer plays.

#include <vector>

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace engine {
class Animator;
}  // namespace engine

namespace QV {

// A starting value for the animator parameter at the same position.
struct DefaultAnimParameter {
    int intValue = 0;
    float floatValue = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(intValue);
        QV_FIELD(floatValue);
    }
};

class RememberAnimator : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<engine::Animator> animatorToSave;
    bool saveController = false;
    bool setDefaultParameterValues = false;
    std::vector<DefaultAnimParameter> defaultAnimParameters;

    void OnInitialiseScene() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(animatorToSave);
        QV_FIELD(saveController);
        QV_FIELD(setDefaultParameterValues);
        QV_FIELD(defaultAnimParameters);
    }

private:
    engine::Animator* Target();
};

}  // namespace QV
