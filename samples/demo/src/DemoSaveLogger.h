#pragma once
// Sample script: logs every save and load event with the frame it arrives in, so that a
// threaded save is seen to end later than it began.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"

namespace qvplay {

class DemoSaveLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    static void Note(const std::string& what);

    engine::ScopedConnection beforeSave_, afterSave_, failSave_, beforeLoad_, afterLoad_, failLoad_;
};

}  // namespace qvplay
