#pragma once
// The base of components that hold parameter values chosen by the designer and write them
// into an action list's parameters just before the list runs, so that one list (often an
// asset shared by many objects) gets object-specific values. The static helpers line up and
// copy any stored values into any parameter list: the run action sends its values with them.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionParameter.h"

namespace QV {

class ActionList;
class ActionListAsset;

// One set of stored values: deep copies of parameters, each with the ID of the list
// parameter it was made for (-1: none).
class GUIData {
public:
    std::vector<ActionParameter> fromParameters;
    std::vector<int> parameterIDs;

    GUIData() = default;
    GUIData(const std::vector<ActionParameter>& parameters, const std::vector<int>& ids);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(fromParameters);
        QV_FIELD(parameterIDs);
    }
};

class SetParametersBase : public engine::Behaviour {
public:
    GUIData initialGUIData;
    std::vector<GUIData> successiveGUIData;

    // Where stored values go; a scene object's value differs by where it goes.
    enum class Target { SceneList, Asset, SceneCopyOfAsset };

    // The values of run 0 (the first) and below are the initial ones; run n takes successive
    // set n - 1 (an empty set past the last).
    GUIData GetFromParameters(int run) const;
    virtual std::vector<ActionListAsset*> GetReferencedActionListAssets() const;

    // Into a scene list's parameters, an asset's run-time parameters (an asset-backed list
    // that syncs with it) or the list's own copy of an asset's parameters; nothing otherwise.
    void AssignParameterValues(ActionList* list, int run) const;
    void AssignParameterValues(ActionListAsset* asset, int run) const;

    // The stored values re-aligned with a list's current parameters: for each parameter in
    // order, the stored value with its ID and type (with its recorded ID), else a copy of the
    // parameter with the recorded ID -1.
    static GUIData SyncLists(const std::vector<ActionParameter>& parameters, const GUIData& data);
    // The same, in place on a pair of lists.
    static void SyncLists(const std::vector<ActionParameter>& targetParameters,
                          std::vector<ActionParameter>& localParameters,
                          std::vector<int>& parameterIDs);
    // Writes value i into parameter i, as far as both lists reach. A scene object given to an
    // asset from a scene list is written with its Constant ID.
    static void BulkAssignParameterValues(std::vector<ActionParameter>& targetParameters,
                                          const std::vector<ActionParameter>& localParameters,
                                          bool isAsset, bool fromAsset);
    static void BulkAssignParameterValues(std::vector<ActionParameter>& targetParameters,
                                          const std::vector<ActionParameter>& localParameters,
                                          Target target);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(initialGUIData);
        QV_FIELD(successiveGUIData);
    }
};

}  // namespace QV
