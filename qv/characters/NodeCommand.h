#pragma once
// What a character does on reaching one node of a path: the list to run (a scene list or an
// asset, by the path's command source), which of its parameters receives the character, and
// whether the character waits there until the list has finished.

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionListType.h"

namespace engine {
class GameObject;
}

namespace QV {

class ActionListAsset;
class Cutscene;

struct NodeCommand {
    engine::Ref<Cutscene> cutscene;
    engine::Ref<ActionListAsset> actionListAsset;
    int parameterID = -1;
    bool pausesCharacter = true;

    // Gives the walking character to the list's parameter, and runs the list at once when it
    // does not pause the character.
    void SetParameter(ActionListSource source, engine::GameObject* characterOb);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(cutscene);
        QV_FIELD(actionListAsset);
        QV_FIELD(parameterID);
        QV_FIELD(pausesCharacter);
    }
};

}  // namespace QV
