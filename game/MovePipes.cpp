/*
 * Shifts the object along negative x by speed times frame time; at 0.65 a 0.02 s frame moves it
 * 0.013.
 */
#include "game/MovePipes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/time/Time.h"

namespace Game {

void MovePipes::Update() {
    transform()->position(transform()->position() +
                          engine::Vector3(-1.0f, 0.0f, 0.0f) * _speed * engine::Time::deltaTime());
}

}  // namespace Game
