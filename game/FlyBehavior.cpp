/*
 * Taps set the body's velocity, physics steps turn that into a tilt, and a collision starts the
 * Crash routine, which calls the music and later the game manager.
 */
#include "game/FlyBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/routines/Waits.h"
#include "game/FlappyGameManager.h"
#include "game/FlappyMusic.h"

namespace Game {

void FlyBehavior::Start() {
    if (!_rb) _rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!_animator) _animator = gameObject()->GetComponent<engine::Animator>();
}

void FlyBehavior::FlyUp() {
    if (_isBeingDestroyed || !_rb) return;
    // The velocity is replaced, not added to, so quick taps do not stack.
    _rb->velocity(engine::Vector2(0.0f, 1.0f) * _velocity);
}

void FlyBehavior::FixedUpdate() {
    if (!_rb) return;
    // At the default values a fresh tap gives 1.5 * 10 = 15 about z; falling turns the nose down.
    transform()->rotation(
        engine::QuaternionFromEuler({0.0f, 0.0f, _rb->velocity().y * _rotationSpeed}));
}

void FlyBehavior::OnCollisionEnter2D(engine::Collision2D*) {
    // Set at once so that taps are ignored during the wait before the game ends.
    _isBeingDestroyed = true;
    if (_animator) _animator->SetTrigger("Destroy");
    StartRoutine(Crash());
}

engine::Routine FlyBehavior::Crash() {
    if (FlappyMusic* music = FlappyMusic::instance.get()) music->fadeMusic();
    co_await engine::WaitForSeconds{3.0f};
    if (FlappyGameManager* manager = FlappyGameManager::instance.get()) manager->GameOver();
}

}  // namespace Game
