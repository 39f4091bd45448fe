/*
 * Separates what is set up for a volume change from what a run works on. Reflect visits the base
 * class and then the seven settings, while runtimeSound stays outside it. The three parameter IDs
 * all start at -1.
 */
#pragma once
// Changes a Sound object's relative volume over time.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

// Declaring the class by name is enough for the references below and keeps Sound's own header out
// of the includers of this one.
class Sound;

class ActionVolume : public Action {
public:
    engine::Ref<Sound> soundObject;
    int constantID = 0;
    int parameterID = -1;
    float newRelativeVolume = 1.0f;
    int newRelativeVolumeParameterID = -1;
    float changeTime = 0.0f;
    int changeTimeParameterID = -1;

    // Left out of Reflect, unlike soundObject, so it is not carried along with the settings.
    engine::Ref<Sound> runtimeSound;

    ActionCategory Category() const override { return ActionCategory::Sound; }
    std::string Title() const override { return "Change volume"; }
    std::string Description() const override {
        return "Alters the 'relative volume' of any Sound object.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(soundObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(newRelativeVolume);
        QV_FIELD(newRelativeVolumeParameterID);
        QV_FIELD(changeTime);
        QV_FIELD(changeTimeParameterID);
    }
};

}  // namespace QV
