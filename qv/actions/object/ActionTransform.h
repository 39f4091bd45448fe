/*
 * Holds the settings for moving, turning or scaling a Moveable, plus the state kept between calls.
 * The vector comes from newVector or from a variable and is read as a target or as a step, while
 * the marker type ignores both and uses the marker's own transform. AssignValues must run before
 * Run or Skip, since both work on the runtime references. The stored target of a By change
 * outlives the run, so that Skip can use it.
 */
#pragma once
// Moves, rotates or scales a moveable over time (to a value or by it), or takes it to a
// marker; the list waits for the change when asked.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/variable/VariableReference.h"
#include "qv/characters/Marker.h"
#include "qv/characters/Player.h"
#include "qv/core/MoveMethod.h"
#include "qv/moveables/Moveable.h"

namespace QV {

// To takes the vector as the final value; By adds it to the value at the start.
enum class ToBy { To = 0, By = 1 };
QV_ENUM_TABLE(ToBy, {ToBy::To, "To"}, {ToBy::By, "By"})
enum class SetVectorMethod { EnteredHere = 0, FromVector3Variable = 1 };
QV_ENUM_TABLE(SetVectorMethod, {SetVectorMethod::EnteredHere, "EnteredHere"},
              {SetVectorMethod::FromVector3Variable, "FromVector3Variable"})

class ActionTransform : public Action {
public:
    // Field names that Reflect passes to vectorVariable for this action.
    static constexpr VariableReference::Names vectorNames{"variableLocation", "vectorVarID",
                                                          "vectorVarParameterID", "variables",
                                                          "variablesConstantID"};

    engine::Ref<Moveable> linkedProp;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    // Has no parameter ID beside it, so AssignValues passes -1 in that place.
    int playerID = -1;
    TransformType transformType = TransformType::Translate;
    ToBy toBy = ToBy::To;
    SetVectorMethod setVectorMethod = SetVectorMethod::EnteredHere;
    // Holds a position, angles or a scale, depending on transformType. AssignValues writes the
    // resolved value back here.
    engine::Vector3 newVector{0.0f, 0.0f, 0.0f};
    int newVectorParameterID = -1;
    VariableReference vectorVariable;
    engine::Ref<Marker> marker;
    int markerID = 0;
    int markerParameterID = -1;
    // Zero or less means an immediate change, and the list does not wait even with willWait set.
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    MoveMethod moveMethod = MoveMethod::Linear;
    engine::AnimationCurve timeCurve;
    // Multiplies transitionTime by the length of the change, so it acts as a rate. Marker moves do
    // not use it.
    bool scaleDuration = false;
    // Passed on only for Rotate; other types and marker moves send false.
    bool doEulerRotation = false;
    // Not read for marker moves, where the first move always clears the running ones.
    bool clearExisting = true;
    // AssignValues resets this to false where world space does not apply, so the value may differ
    // afterwards from the one entered.
    bool inWorldSpace = false;
    // The aim of the last normal run of a By change, used again when skipping.
    engine::Vector3 nonSkipTargetVector{0.0f, 0.0f, 0.0f};

    // Null when the object, or the player, has no Moveable; Run and Skip test it before they start
    // a move.
    engine::Ref<Moveable> runtimeLinkedProp;
    engine::Ref<Marker> runtimeMarker;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Transform"; }
    std::string Description() const override {
        return "Transforms a GameObject over time, by or to a given amount, or towards a Marker "
               "in the scene. The GameObject must have a Moveable script attached.";
    }

    void AssignParentList(ActionList* list) override { vectorVariable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        // The stored By target and its flag are not passed to the visitor, nor are the runtime
        // references.
        QV_BASE(Action);
        QV_FIELD(linkedProp);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(transformType);
        QV_FIELD(toBy);
        QV_FIELD(setVectorMethod);
        QV_FIELD(newVector);
        QV_FIELD(newVectorParameterID);
        vectorVariable.Reflect(v, vectorNames);
        QV_FIELD(marker);
        QV_FIELD(markerID);
        QV_FIELD(markerParameterID);
        QV_FIELD(transitionTime);
        QV_FIELD(transitionTimeParameterID);
        QV_FIELD(moveMethod);
        QV_FIELD(timeCurve);
        QV_FIELD(scaleDuration);
        QV_FIELD(doEulerRotation);
        QV_FIELD(clearExisting);
        QV_FIELD(inWorldSpace);
    }

private:
    // Requires a non-null runtimeLinkedProp. A missing marker makes it return without starting a
    // move.
    void StartMove(float time, bool isSkipping);
    // Not const, because a normal By run stores its result for a later skip.
    engine::Vector3 Aim(bool isSkipping);
    engine::Vector3 Current() const;
    // Kept apart from the Moveable so that Run can still name a player that lacks one.
    engine::Ref<Player> runtimePlayer_;
    // Whether a normal run has stored its aim: an aim of zero is an aim too.
    bool hasNonSkipTarget_ = false;
};

}  // namespace QV
