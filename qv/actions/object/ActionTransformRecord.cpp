/*
 * Copies one part of an object's transform into a variable, in a single Run that returns 0.
 * AssignValues resolves the object and the variable, and Run picks the value by type and by space,
 * sets it on the variable and then uploads it.
 */
#include "qv/actions/object/ActionTransformRecord.h"

#include "engine/core/Transform.h"
#include "qv/characters/Player.h"
#include "qv/variables/GVar.h"

namespace QV {

void ActionTransformRecord::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        Player* player = AssignPlayer(playerID, parameters, -1);
        runtimeObToRead = player ? player->gameObject() : nullptr;
    } else {
        runtimeObToRead =
            AssignFile(parameters, obToReadParameterID, obToReadConstantID, obToRead.get());
    }
    // Resolved with the WriteBack use, as Run changes this variable; the actions that only read
    // theirs leave that argument out.
    variable.Assign(parameters, isAssetFile, VariableReference::Use::WriteBack);
}

float ActionTransformRecord::Run() {
    engine::GameObject* object = runtimeObToRead.get();
    GVar* var = variable.runtimeVariable;
    // With no object or no variable nothing is written, so the variable keeps its old value.
    if (!object || !var) return 0.0f;
    const engine::Transform* t = object->transform();
    const bool global = transformLocation == GlobalLocal::Global;
    engine::Vector3 value;
    switch (transformRecordType) {
        case TransformRecordType::Position:
            value = global ? t->position() : t->localPosition();
            break;
        case TransformRecordType::Rotation:
            value = global ? t->eulerAngles() : t->localEulerAngles();
            break;
        case TransformRecordType::Scale:
            value = global ? t->lossyScale() : t->localScale();
            break;
    }
    var->Vector3Value(value);
    // Has to follow the assignment above, so that the new value is the one uploaded.
    var->Upload(variable.location, variable.runtimeVariables.get());
    return 0.0f;
}

}  // namespace QV
