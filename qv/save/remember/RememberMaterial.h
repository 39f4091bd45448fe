#pragma once
// Remembers which material assets a renderer uses.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace QV {

class RememberMaterial : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<engine::Renderer> rendererToSave;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(rendererToSave);
    }

private:
    engine::Renderer* Target();
};

}  // namespace QV
