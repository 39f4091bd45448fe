/*
 * Keeps sets of parameter values and writes them into action lists or their assets.
 * AssignParameterValues picks the set for a run, works out which parameter list is to receive it,
 * and hands both to BulkAssignParameterValues, which copies value by value according to the
 * receiving parameter's type. That copy goes by position alone, so SyncLists must first bring
 * stored values into the order of the target's parameters whenever those have changed.
 */
#include "qv/actionlists/SetParametersBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QVDebug.h"
#include "qv/variables/Variables.h"

namespace QV {

GUIData::GUIData(const std::vector<ActionParameter>& parameters, const std::vector<int>& ids)
    : parameterIDs(ids) {
    // The IDs are kept as given, even if their number differs from that of the parameters;
    // SyncLists evens this out.
    fromParameters.reserve(parameters.size());
    for (const ActionParameter& p : parameters) fromParameters.emplace_back(p, true);
}

GUIData SetParametersBase::GetFromParameters(int run) const {
    if (run <= 0) return initialGUIData;
    const auto index = static_cast<std::size_t>(run - 1);
    // With two successive sets, run 2 reads index 1, while run 3 asks for index 2 and gets an
    // empty set, which later assigns nothing and leaves the parameters as they were.
    return index < successiveGUIData.size() ? successiveGUIData[index] : GUIData();
}

// Looks through the initial set and then the successive ones, at engine-object values only. An
// asset named in several sets appears once for each mention.
std::vector<ActionListAsset*> SetParametersBase::GetReferencedActionListAssets() const {
    std::vector<ActionListAsset*> assets;
    auto collect = [&assets](const GUIData& data) {
        for (const ActionParameter& p : data.fromParameters) {
            if (p.parameterType != ParameterType::EngineObject) continue;
            if (auto* asset = dynamic_cast<ActionListAsset*>(p.objectValue.get())) {
                assets.push_back(asset);
            }
        }
    };
    collect(initialGUIData);
    for (const GUIData& data : successiveGUIData) collect(data);
    return assets;
}

void SetParametersBase::AssignParameterValues(ActionList* list, int run) const {
    if (!list) return;
    const GUIData data = GetFromParameters(run);
    // A scene list is settled here and never falls through to the asset, even when it has no
    // parameters to fill.
    if (list->source == ActionListSource::InScene) {
        if (list->useParameters && !list->parameters.empty()) {
            BulkAssignParameterValues(list->parameters, data.fromParameters, Target::SceneList);
        }
        return;
    }
    ActionListAsset* asset = list->assetFile.get();
    if (!asset || asset->NumParameters() == 0) return;
    // A syncing list writes to the asset's run-time parameters, which other users of the asset
    // share; otherwise only the list's own copy changes.
    if (list->syncParamValues) {
        if (std::vector<ActionParameter>* runtime = asset->GetParameters()) {
            BulkAssignParameterValues(*runtime, data.fromParameters, Target::Asset);
        }
    } else {
        BulkAssignParameterValues(list->parameters, data.fromParameters, Target::SceneCopyOfAsset);
    }
}

void SetParametersBase::AssignParameterValues(ActionListAsset* asset, int run) const {
    if (!asset || asset->NumParameters() == 0) return;
    if (std::vector<ActionParameter>* runtime = asset->GetParameters()) {
        BulkAssignParameterValues(*runtime, GetFromParameters(run).fromParameters, Target::Asset);
    }
}

GUIData SetParametersBase::SyncLists(const std::vector<ActionParameter>& parameters,
                                     const GUIData& data) {
    GUIData synced = data;
    SyncLists(parameters, synced.fromParameters, synced.parameterIDs);
    return synced;
}

// Rebuilds both lists in target order. Stored IDs 1 and 2 with recorded IDs 7 and 8, synced to
// targets 2 and 1, come out as 2 and 1 with 8 and 7. Stored values that no target claims are
// dropped.
void SetParametersBase::SyncLists(const std::vector<ActionParameter>& targetParameters,
                                  std::vector<ActionParameter>& localParameters,
                                  std::vector<int>& parameterIDs) {
    // The old contents are moved out so that the same vectors can be refilled; targetParameters
    // must therefore not be the same vector as localParameters.
    std::vector<ActionParameter> oldParameters = std::move(localParameters);
    std::vector<int> oldIDs = std::move(parameterIDs);
    // Missing recorded IDs become -1 and surplus ones are cut, so that an index into the
    // parameters is also valid here.
    oldIDs.resize(oldParameters.size(), -1);
    localParameters.clear();
    parameterIDs.clear();
    localParameters.reserve(targetParameters.size());
    parameterIDs.reserve(targetParameters.size());
    for (const ActionParameter& target : targetParameters) {
        // A stored value of another type than the parameter's is no value for it.
        auto match = std::find_if(
            oldParameters.begin(), oldParameters.end(), [&target](const ActionParameter& p) {
                return p.ID == target.ID && p.parameterType == target.parameterType;
            });
        if (match == oldParameters.end()) {
            localParameters.emplace_back(target, true);
            parameterIDs.push_back(-1);
            continue;
        }
        // The position is taken before the erase, which makes match invalid.
        const auto at = static_cast<std::size_t>(match - oldParameters.begin());
        localParameters.push_back(*match);
        parameterIDs.push_back(oldIDs[at]);
        // Each stored value serves one parameter.
        oldParameters.erase(match);
        // Erased in step with the parameter, or later values would pick up a neighbour's recorded
        // ID.
        oldIDs.erase(oldIDs.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void SetParametersBase::BulkAssignParameterValues(
    std::vector<ActionParameter>& targetParameters,
    const std::vector<ActionParameter>& localParameters, bool isAsset, bool fromAsset) {
    // Without isAsset the target is a scene list, whatever fromAsset says.
    BulkAssignParameterValues(targetParameters, localParameters,
                              isAsset && !fromAsset ? Target::SceneCopyOfAsset
                              : isAsset             ? Target::Asset
                                                    : Target::SceneList);
}

namespace {

void AssignGameObject(ActionParameter& target, const ActionParameter& stored,
                      SetParametersBase::Target where) {
    target.gameObjectParameterReferences = stored.gameObjectParameterReferences;
    engine::GameObject* object = stored.gameObject.get();
    if (!object) {
        // With no object stored, the stored integer is written in its place.
        target.SetValue(stored.intValue);
        return;
    }
    if (where != SetParametersBase::Target::SceneCopyOfAsset) {
        target.SetValue(object);
        return;
    }
    // What an asset keeps of a scene object is its identity.
    int id = 0;
    if (const ConstantID* identity = object->GetComponent<ConstantID>()) {
        id = identity->constantID;
    } else {
        QVDebug::LogWarning(object->name + " requires a ConstantID script component!", object);
    }
    // An object without a ConstantID is still assigned, with ID 0 and the warning above.
    target.SetValue(object, id);
}

void AssignComponentVariable(ActionParameter& target, const ActionParameter& stored) {
    Variables* holder = stored.variables.get();
    // The direct link wins; the Constant ID is looked up only when the link is empty, and 0 means
    // there is none. If both fail, a null holder is written along with the variable's number.
    if (!holder && stored.constantID != 0)
        holder = ConstantID::GetComponent<Variables>(stored.constantID);
    target.SetValue(holder, stored.intValue);
}

}  // namespace

void SetParametersBase::BulkAssignParameterValues(
    std::vector<ActionParameter>& targetParameters,
    const std::vector<ActionParameter>& localParameters, Target target) {
    // Pairs by position, not by ID. With three targets and two values, the third target keeps what
    // it had.
    const std::size_t count = std::min(targetParameters.size(), localParameters.size());
    for (std::size_t i = 0; i < count; ++i) {
        ActionParameter& p = targetParameters[i];
        const ActionParameter& stored = localParameters[i];
        // The receiving parameter's type decides which stored field is read; the stored value's
        // own type is not checked, so unaligned lists would copy the wrong field.
        switch (p.parameterType) {
            case ParameterType::GameObject:
                AssignGameObject(p, stored, target);
                break;
            case ParameterType::ComponentVariable:
                AssignComponentVariable(p, stored);
                break;
            case ParameterType::String:
                p.SetValue(stored.stringValue);
                break;
            case ParameterType::Float:
                p.SetValue(stored.floatValue);
                break;
            case ParameterType::EngineObject:
                p.SetValue(stored.objectValue.get());
                break;
            case ParameterType::Vector3:
                p.SetValue(stored.vector3Value);
                break;
            // The remaining types all carry their value in the integer.
            default:
                p.SetValue(stored.intValue);
                break;
        }
    }
}

}  // namespace QV
