/*
 * Describes where a list goes after an action: on to the next one, to a stop, to a chosen action,
 * or into another list. The result kind decides which of the target fields matter.
 */
#pragma once
// One output of an action: what happens when the action leaves through it.

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace QV {

class Action;
class ActionListAsset;
class Cutscene;

enum class ResultAction { Continue = 0, Stop = 1, Skip = 2, RunCutscene = 3 };
QV_ENUM_TABLE(ResultAction, {ResultAction::Continue, "Continue"}, {ResultAction::Stop, "Stop"},
              {ResultAction::Skip, "Skip"}, {ResultAction::RunCutscene, "RunCutscene"})

struct ActionEnd {
    ResultAction resultAction = ResultAction::Continue;
    // ActionList passes the whole ending to ResolveSkipIndex and stores the resulting index in its
    // own copy before jumping.
    int skipAction = -1;
    engine::Ref<Action> skipActionActual;
    engine::Ref<Cutscene> linkedCutscene;
    engine::Ref<ActionListAsset> linkedAsset;

    ActionEnd() = default;
    // The argument type picks the meaning: ActionEnd(true) stops, while ActionEnd(1) skips to
    // index 1.
    explicit ActionEnd(bool stopAfter)
        : resultAction(stopAfter ? ResultAction::Stop : ResultAction::Continue) {}
    explicit ActionEnd(int skipTo) : resultAction(ResultAction::Skip), skipAction(skipTo) {}
    explicit ActionEnd(Action* skipTo);
    explicit ActionEnd(Cutscene* cutscene);
    explicit ActionEnd(ActionListAsset* asset);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(resultAction);
        QV_FIELD(skipAction);
        QV_FIELD(skipActionActual);
        QV_FIELD(linkedCutscene);
        QV_FIELD(linkedAsset);
    }
};

}  // namespace QV
