/*
 * Keeps a fractional particle count and a cycle time, both moved on by Advance, which Update calls
 * while playing and Simulate calls directly.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Start() {
    // A system already paused, for instance by Simulate before Start, stays paused.
    if (playOnAwake && !playing_ && !paused_) Play();
}

void ParticleSystem::Update() {
    if (playing_) Advance(Time::deltaTime());
}

void ParticleSystem::Play() {
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    particles_ = 0.0f;
}

void ParticleSystem::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        time_ = 0.0f;
        particles_ = 0.0f;
    }
    Advance(std::max(t, 0.0f));
    // Update advances only while playing, so the simulated state holds until Play.
    playing_ = false;
    paused_ = true;
}

void ParticleSystem::Emit(int count) {
    particles_ = std::min(particles_ + static_cast<float>(std::max(count, 0)),
                          static_cast<float>(std::max(maxParticles, 0)));
}

void ParticleSystem::time(float value) {
    time_ = std::max(value, 0.0f);
}

void ParticleSystem::Advance(float deltaTime) {
    const float cap = static_cast<float>(std::max(maxParticles, 0));
    // Emission adds at the rate; old particles die out over their lifetime.
    const float decay = startLifetime > 0.0f ? particles_ * deltaTime / startLifetime : particles_;
    // With the defaults, 50 particles lose 50 / 5 = 10 per second, just what emission adds, so the
    // count levels off there.
    particles_ = std::clamp(particles_ + rateOverTime * deltaTime - decay, 0.0f, cap);
    time_ += deltaTime;
    if (duration <= 0.0f || time_ < duration) return;
    if (loop) {
        // Keeps the overshoot: with a duration of 5, 5.2 becomes 0.2.
        time_ = std::fmod(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

}  // namespace engine
