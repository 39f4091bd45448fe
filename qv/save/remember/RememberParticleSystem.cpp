/*
 * Saves a particle system's time and whether it plays or is paused, and brings it back to that
 * state. Neither flag set means stopped.
 */
#include "qv/save/remember/RememberParticleSystem.h"

#include "engine/render/ParticleSystem.h"
#include "qv/save/remember/ParticleSystemData.h"

namespace QV {

std::string RememberParticleSystem::SaveData() {
    const auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) return {};
    ParticleSystemData data;
    data.isPlaying = particles->isPlaying();
    data.isPaused = particles->isPaused();
    data.currentTime = particles->time();
    return SaveRecord(data);
}

void RememberParticleSystem::LoadData(const std::string& stringData) {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    auto data = LoadRecord<ParticleSystemData>(stringData);
    if (!data) return;
    particles->time(data->currentTime);
    if (data->isPlaying) {
        // Simulating up to the saved time before playing gives the effect the particles it would
        // have by then.
        particles->Simulate(data->currentTime);
        particles->Play();
    } else if (data->isPaused) {
        particles->Pause();
    } else {
        particles->Stop();
    }
    // Set again so the saved time stands whatever the calls above did to it.
    particles->time(data->currentTime);
}

}  // namespace QV
