#pragma once
// Blend-shape groups of a mesh: keys by ID and label, each with a value from 0 to 100. Only
// what characters call is here so far, and values are set at once: the timed blends come with
// the scene-object kinds.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/core/MoveMethod.h"

namespace engine {
class AnimationCurve;
}

namespace QV {

struct ShapeKey {
    int ID = 0;
    std::string label;
    float value = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(value);
    }
};

struct ShapeGroup {
    int ID = 0;
    std::string label;
    std::vector<ShapeKey> shapeKeys;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(shapeKeys);
    }
};

class Shapeable : public engine::Behaviour {
public:
    std::vector<ShapeGroup> shapeGroups;

    // One key (by its ID, in any group) to a value over a time (0: at once).
    void Change(int keyID, float value, float time);
    // The labelled (or numbered) key of a group to a value, the group's others to 0.
    void SetActiveKey(int groupID, const std::string& keyLabel, float value, float time,
                      MoveMethod moveMethod, const engine::AnimationCurve* timeCurve);
    void SetActiveKey(int groupID, int keyID, float value, float time, MoveMethod moveMethod,
                      const engine::AnimationCurve* timeCurve);
    // Every key of the group to 0.
    void DisableAllKeys(int groupID, float time, MoveMethod moveMethod,
                        const engine::AnimationCurve* timeCurve);
    ShapeGroup* GetGroup(int groupID);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(shapeGroups);
    }
};

}  // namespace QV
