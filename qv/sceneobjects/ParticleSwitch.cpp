/*
 * Every action goes through one lookup that keeps the system it finds, and does nothing beyond
 * that lookup's warning when there is none.
 */
#include "qv/sceneobjects/ParticleSwitch.h"

#include "engine/render/ParticleSystem.h"
#include "qv/core/QVDebug.h"

namespace QV {

void ParticleSwitch::Awake() {
    Switch(enableOnStart);
}

engine::ParticleSystem* ParticleSwitch::ParticleSystem() {
    // A system assigned beforehand wins; the object is searched only while the reference is empty,
    // so a failed search is repeated, and warned about, at the next call.
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
    if (!_particleSystem)
        QVDebug::LogWarning("No Particle System attached to Particle Switch!", this);
    return _particleSystem.get();
}

void ParticleSwitch::Switch(bool turnOn) {
    engine::ParticleSystem* particles = ParticleSystem();
    if (!particles) return;
    if (turnOn) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

void ParticleSwitch::Pause() {
    engine::ParticleSystem* particles = ParticleSystem();
    // A system that is already paused is left alone.
    if (particles && !particles->isPaused()) particles->Pause();
}

void ParticleSwitch::Interact() {
    if (engine::ParticleSystem* particles = ParticleSystem())
        particles->Emit(particles->maxParticles);
}

}  // namespace QV
