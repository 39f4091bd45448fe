#pragma once
// Remembers the pan of a draggable 2D camera.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class GameCamera2DDrag;

class RememberGameCamera2DDrag : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<GameCamera2DDrag> dragCamera;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(dragCamera);
    }

private:
    GameCamera2DDrag* Target();
};

}  // namespace QV
