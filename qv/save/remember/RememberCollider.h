#pragma once
// Remembers whether the object's collider (3D, else 2D) is enabled.

#include "qv/core/QV_OnOff.h"
#include "qv/save/remember/Remember.h"

namespace engine {
class Behaviour;
}  // namespace engine

namespace QV {

class RememberCollider : public Remember {
public:
    QV_OnOff startState = QV_OnOff::On;

    void OnInitialiseScene() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(startState);
    }

private:
    engine::Behaviour* Target();
};

}  // namespace QV
