#pragma once
// The authoring tools' catalogue of ready-made scene objects; no run-time data.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace QV {

// One ready-made object of the catalogue.
class SceneManagerPrefabData {
public:
    std::string category;
    std::string label;
    std::string description;
    // A texture, linked as a plain asset and cast where it is drawn.
    engine::Ref<engine::Object> icon;
    engine::Ref<engine::GameObject> prefab;

    const std::string& Category() const { return category; }
    const std::string& Label() const { return label; }
    const std::string& Description() const { return description; }
    engine::Object* Icon() const { return icon.get(); }
    engine::GameObject* Prefab() const { return prefab.get(); }
    // Named, with an icon and a template.
    bool IsValid() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(category);
        QV_FIELD(label);
        QV_FIELD(description);
        QV_FIELD(icon);
        QV_FIELD(prefab);
    }
};

class SceneManager : public engine::ScriptableObject {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
    }
};

}  // namespace QV
