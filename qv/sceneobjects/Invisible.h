#pragma once
// Hides an object's renderers (and, as chosen, those of its children) when the scene loads.

#include "engine/core/Behaviour.h"

namespace QV {

enum class ChildrenToAffect { None = 0, OnlyActive = 1, All = 2 };
QV_ENUM_TABLE(ChildrenToAffect, {ChildrenToAffect::None, "None"},
              {ChildrenToAffect::OnlyActive, "OnlyActive"}, {ChildrenToAffect::All, "All"})

class Invisible : public engine::Behaviour {
public:
    bool affectOwnGameObject = true;
    ChildrenToAffect childrenToAffect = ChildrenToAffect::None;

    void Awake() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(affectOwnGameObject);
        QV_FIELD(childrenToAffect);
    }
};

}  // namespace QV
