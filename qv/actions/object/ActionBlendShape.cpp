/*
 * Picks the shapeable from the player or from the scene, then passes one key change to it. Run and
 * Skip share Apply and differ only in the time given. The shapeable does the blending, while the
 * action merely waits out the fade.
 */
#include "qv/actions/object/ActionBlendShape.h"

#include "qv/characters/Player.h"
#include "qv/sceneobjects/Shapeable.h"

namespace QV {

void ActionBlendShape::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        Player* player = AssignPlayer(playerID, parameters, playerParameterID);
        runtimeShapeObject = player ? player->GetComponent<Shapeable>() : nullptr;
    } else {
        runtimeShapeObject =
            AssignFile<Shapeable>(parameters, parameterID, constantID, shapeObject.get());
    }
}

void ActionBlendShape::Apply(float time) {
    Shapeable* shapeable = runtimeShapeObject.get();
    if (!shapeable) return;
    // Clearing the group takes precedence, and the key and its value are then unused.
    if (disableAllKeys) {
        shapeable->DisableAllKeys(shapeGroupID, time, moveMethod, &timeCurve);
    } else {
        shapeable->SetActiveKey(shapeGroupID, shapeKeyID, shapeValue, time, moveMethod, &timeCurve);
    }
}

float ActionBlendShape::Run() {
    // The second call comes after the fade time has been returned once, so it ends the action
    // without applying the change again.
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    if (isPlayer && !runtimeShapeObject) {
        LogWarning("Cannot BlendShape Player since cannot find Shapeable script on Player.");
        return 0.0f;
    }
    Apply(fadeTime);
    if (willWait && fadeTime > 0.0f) {
        isRunning = true;
        return fadeTime;
    }
    return 0.0f;
}

void ActionBlendShape::Skip() {
    // Time 0 in place of fadeTime, with the same target.
    Apply(0.0f);
}

}  // namespace QV
