#pragma once
// The authoring tools' catalogue of ready-made scene objects; no run-time data.

#include "engine/core/ScriptableObject.h"

namespace QV {

class SceneManager : public engine::ScriptableObject {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
    }
};

}  // namespace QV
