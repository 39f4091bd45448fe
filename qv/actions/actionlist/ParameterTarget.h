#pragma once
// Where the parameter kinds find the parameters they set or check: the running list's own,
// another scene list's (its asset's run-time parameters when it takes them from an asset it
// syncs with), or a list asset's run-time parameters.

#include <vector>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/actionlists/ActionParameter.h"

namespace QV {

class ActionList;
class ActionListAsset;

class ParameterTarget {
public:
    ParameterTarget() = delete;

    // The list of a scene target is found by its Constant ID first, and kept in `actionList`.
    // None when the target takes no parameters.
    static std::vector<ActionParameter>* Find(bool own, std::vector<ActionParameter>* running,
                                              ActionListSource source,
                                              engine::Ref<ActionList>& actionList,
                                              int actionListConstantID,
                                              ActionListAsset* actionListAsset);
};

}  // namespace QV
