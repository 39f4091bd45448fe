#pragma once
// Remembers a moveable object: on or off, its transform, and any timed change that was
// running (restored at its end).

#include "engine/core/Ref.h"
#include "qv/core/QV_OnOff.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class Moveable;

enum class Space { WorldSpace = 0, LocalSpace = 1 };
QV_ENUM_TABLE(Space, {Space::WorldSpace, "WorldSpace"}, {Space::LocalSpace, "LocalSpace"})

class RememberMoveable : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<Moveable> moveableToSave;
    QV_OnOff startState = QV_OnOff::On;
    Space saveTransformInSpace = Space::WorldSpace;

    void OnInitialiseScene() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(moveableToSave);
        QV_FIELD(startState);
        QV_FIELD(saveTransformInSpace);
    }

private:
    Moveable* Target();
};

}  // namespace QV
