/*
 * Two parameterless messages each pass their own configured size to SetSizes, which applies it to
 * the camera list. Nothing here detects the device, so the caller picks the message.
 */
#pragma once
// Sets the view size of the game's orthographic cameras for tablets or phones.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Game {

class CameraSizeAdjuster : public engine::Behaviour {
public:
    // Filled from scene data through Reflect; an empty list makes both messages do nothing.
    std::vector<engine::Ref<engine::Camera>> cameras;
    float iPadSize = 5.0f;
    float iPhoneSize = 5.0f;

    void AdjustCameraSizeIPad() { SetSizes(iPadSize); }
    void AdjustCameraSizeIPhone() { SetSizes(iPhoneSize); }

    QV_MESSAGES(CameraSizeAdjuster, QV_MESSAGE(CameraSizeAdjuster, AdjustCameraSizeIPad),
                QV_MESSAGE(CameraSizeAdjuster, AdjustCameraSizeIPhone))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(cameras);
        QV_FIELD(iPadSize);
        QV_FIELD(iPhoneSize);
    }

private:
    void SetSizes(float size);
};

}  // namespace Game
