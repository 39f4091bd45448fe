/*
 * Start stores the sprite's size, and Update widens the sprite until it is reset to that size.
 */
#include "game/LoopGround.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Game {

void LoopGround::Start() {
    _spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (_spriteRenderer) _startSize = _spriteRenderer->size;
}

void LoopGround::Update() {
    engine::SpriteRenderer* ground = _spriteRenderer.get();
    if (!ground) return;
    ground->size.x += _speed * engine::Time::deltaTime();
    // From a width of 4, speed 1 and limit 6 give about two seconds per round; any overshoot is
    // dropped.
    if (ground->size.x > _width) ground->size = _startSize;
}

}  // namespace Game
