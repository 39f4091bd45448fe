#pragma once
// How an action names a variable: a global one, one of the local variables of its list's
// scene, or one on a Variables component (by link or Constant ID), which a list parameter may
// replace. An action keeps one reference per variable it names, binds it when its list runs
// it, and finds the variable afresh before each run. The fields are stored in the action's
// own data under the names the action gives them (Names), so that an action that names two
// variables keeps both.

#include <vector>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/variables/VariableType.h"

namespace QV {

class ActionList;
class GVar;
class LocalVariables;
class Variables;

class VariableReference {
public:
    // What the action does with a Component variable: only read it, write it back (then a
    // ComponentVariable parameter, or a GameObject parameter's object, also replaces the
    // component), or also take a GameObject parameter's component's variable of variableID.
    enum class Use { Read, WriteBack, WriteBackFromObject };

    // The names under which an action stores the authored fields.
    struct Names {
        const char* location;
        const char* variableID;
        const char* parameterID;
        const char* variables;
        const char* variablesConstantID;
    };
    static constexpr Names plainNames{"location", "variableID", "parameterID", "variables",
                                      "variablesConstantID"};

    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int parameterID = -1;
    engine::Ref<Variables> variables;
    int variablesConstantID = 0;

    // Bound from the list that runs the action.
    engine::Ref<LocalVariables> localVariables;
    // Found for this run; the variable lives in its store for the run.
    GVar* runtimeVariable = nullptr;
    engine::Ref<Variables> runtimeVariables;

    // The local variables of the scene that holds the list's object, else the active scene's.
    void AssignParentList(ActionList* list);
    // Finds the variable for this run (runtimeVariable, and the component for a Component
    // variable). A Local variable named by an action of an asset list is never found.
    GVar* Assign(std::vector<ActionParameter>* parameters, bool isAssetFile, Use use = Use::Read);

    // The variable of a location: the ID may come from a variable-type parameter (and is
    // overwritten in place); a Component variable is the component's (Constant ID first), then
    // a variable-type parameter's. Local variables are searched in the given store, or the
    // scene's.
    static GVar* Find(VariableLocation location, int& variableID,
                      std::vector<ActionParameter>* parameters, int parameterID,
                      Variables* variables, int variablesConstantID,
                      LocalVariables* localVariables);

    template <class V>
    void Reflect(V& v, const Names& names) {
        v(names.location, location);
        v(names.variableID, variableID);
        v(names.parameterID, parameterID);
        v(names.variables, variables);
        v(names.variablesConstantID, variablesConstantID);
    }
};

}  // namespace QV
