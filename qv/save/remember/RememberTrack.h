#pragma once
// Remembers which snap points of a drag track are enabled.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class DragTrack;

class RememberTrack : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<DragTrack> trackToSave;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(trackToSave);
    }

private:
    DragTrack* Target();
};

}  // namespace QV
