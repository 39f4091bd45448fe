/*
 * Names a shapeable, a group in it and the change to make there. The shapeable is found in one of
 * two ways, through the player fields or through the object fields, and isPlayer selects which set
 * is read. AssignValues stores the result, and both Run and Skip act on that alone.
 */
#pragma once
// Makes a shape key of a shapeable's group active over time, or clears the group.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/core/MoveMethod.h"
#include "qv/sceneobjects/Shapeable.h"

namespace QV {

class ActionBlendShape : public Action {
public:
    engine::Ref<Shapeable> shapeObject;
    int constantID = 0;
    int parameterID = -1;
    // When set, shapeObject, constantID and parameterID are ignored, and the Shapeable component
    // is taken from the player.
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    int shapeGroupID = 0;
    int shapeKeyID = 0;
    float shapeValue = 0.0f;
    bool disableAllKeys = false;
    // Also the length of the wait: with 1.5 and waiting on, Run returns 1.5 once and then 0. At 0
    // there is no wait.
    float fadeTime = 0.0f;
    MoveMethod moveMethod = MoveMethod::Smooth;
    engine::AnimationCurve timeCurve;

    // Null when nothing was found. Apply then does nothing, and Run warns only in the player case.
    engine::Ref<Shapeable> runtimeShapeObject;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Blend shape"; }
    std::string Description() const override {
        return "Animates a Skinned Mesh Renderer's blend shape by a chosen amount. If the "
               "Shapeable script attached to the renderer has grouped multiple shapes into a "
               "group, all other shapes in that group will be deactivated.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(shapeObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(shapeGroupID);
        QV_FIELD(shapeKeyID);
        QV_FIELD(shapeValue);
        QV_FIELD(disableAllKeys);
        QV_FIELD(fadeTime);
        QV_FIELD(moveMethod);
        QV_FIELD(timeCurve);
    }

private:
    // Needs AssignValues to have run; the only place where the shapeable is changed.
    void Apply(float time);
};

}  // namespace QV
