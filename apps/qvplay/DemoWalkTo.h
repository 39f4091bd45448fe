#pragma once
// Sends a character walking: to a point, by the scene's navigation engine, or along a path
// object; and waits until it arrives when asked.

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/Action.h"

namespace QV {
class Char;
class Paths;
}  // namespace QV

namespace qvplay {

class DemoWalkTo : public QV::Action {
public:
    engine::Ref<QV::Char> character;
    engine::Vector3 destination{0.0f};
    // When set, the character follows this path instead.
    engine::Ref<QV::Paths> path;
    bool run = false;
    bool waitUntilFinish = true;

    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(character);
        QV_FIELD(destination);
        QV_FIELD(path);
        QV_FIELD(run);
        QV_FIELD(waitUntilFinish);
    }
};

}  // namespace qvplay
