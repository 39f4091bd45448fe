/*
 * Binds a source and a target variable and copies the first into the second. If either is missing,
 * Run changes nothing and adds no warning. After a copy the action list manager is told of the
 * change and the target is uploaded.
 */
#include "qv/actions/variable/ActionVarCopy.h"

#include "qv/actionlists/ActionListManager.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/GVar.h"
#include "qv/variables/Variables.h"

namespace QV {

void ActionVarCopy::AssignParentList(ActionList* list) {
    oldVariable.AssignParentList(list);
    newVariable.AssignParentList(list);
}

void ActionVarCopy::AssignValues(std::vector<ActionParameter>* parameters) {
    oldVariable.Assign(parameters, isAssetFile);
    // Only the target is bound for writing back; the source is just read.
    newVariable.Assign(parameters, isAssetFile, VariableReference::Use::WriteBack);
}

float ActionVarCopy::Run() {
    GVar* from = oldVariable.runtimeVariable;
    GVar* to = newVariable.runtimeVariable;
    if (!from || !to) return 0.0f;
    to->CopyFromVariable(from, oldVariable.location);
    if (ActionListManager* lists = KickStarter::actionListManager()) lists->VariableChanged();
    to->Upload(newVariable.location, newVariable.runtimeVariables.get());
    return 0.0f;
}

}  // namespace QV
