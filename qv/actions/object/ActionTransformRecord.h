/*
 * Holds the choice of object, transform part and space, and the variable that receives the value.
 * AssignValues resolves the object into runtimeObToRead and the variable inside its own reference,
 * and Run reads from the first and writes to the second. Reflect passes on the settings but not
 * the runtime object.
 */
#pragma once
// Writes an object's position, rotation or scale, world or local, into a Vector3 variable.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/variable/VariableReference.h"
#include "qv/save/remember/RememberTransform.h"

namespace QV {

// Each value selects a case in Run. A value without a case there would record the initial vector
// instead of a reading.
enum class TransformRecordType { Position = 0, Rotation = 1, Scale = 2 };
QV_ENUM_TABLE(TransformRecordType, {TransformRecordType::Position, "Position"},
              {TransformRecordType::Rotation, "Rotation"}, {TransformRecordType::Scale, "Scale"})

class ActionTransformRecord : public Action {
public:
    // Field names for the variable reference; they differ from those of the teleport and transform
    // actions, which use a vectorVar prefix.
    static constexpr VariableReference::Names variableNames{"variableLocation", "variableID",
                                                            "variableParameterID", "variables",
                                                            "variablesConstantID"};

    engine::Ref<engine::GameObject> obToRead;
    int obToReadConstantID = 0;
    int obToReadParameterID = -1;
    // When set, playerID chooses the object and the obToRead fields are not read.
    bool isPlayer = false;
    int playerID = -1;
    TransformRecordType transformRecordType = TransformRecordType::Position;
    // Chooses between the world and the local reading for all three record types.
    GlobalLocal transformLocation = GlobalLocal::Global;
    // The destination of the value, not a source as in the teleport and transform actions.
    VariableReference variable;

    engine::Ref<engine::GameObject> runtimeObToRead;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Record transform"; }
    std::string Description() const override {
        return "Records the transform values of a GameObject.";
    }

    // Hands the list on to the variable reference, which is a plain member and is not reached by
    // the base class.
    void AssignParentList(ActionList* list) override { variable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(obToRead);
        QV_FIELD(obToReadConstantID);
        QV_FIELD(obToReadParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(transformRecordType);
        QV_FIELD(transformLocation);
        variable.Reflect(v, variableNames);
    }
};

}  // namespace QV
