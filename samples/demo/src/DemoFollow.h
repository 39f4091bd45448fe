#pragma once
// Sets a non-player character following the active player (or another character).

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {
class Char;
class NPC;
}  // namespace QV

namespace qvplay {

class DemoFollow : public QV::Action {
public:
    engine::Ref<QV::NPC> character;
    // With followPlayer the active player is followed, else the target.
    bool followPlayer = true;
    engine::Ref<QV::Char> target;
    float frequency = 1.0f;
    float distance = 1.0f;
    float distanceMax = 3.0f;
    bool faceWhenIdle = true;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(character);
        QV_FIELD(followPlayer);
        QV_FIELD(target);
        QV_FIELD(frequency);
        QV_FIELD(distance);
        QV_FIELD(distanceMax);
        QV_FIELD(faceWhenIdle);
    }
};

}  // namespace qvplay
