#pragma once
// A particle emitter as a model: it plays, pauses and stops on the game clock, emits at a
// rate up to its maximum count, and can be simulated forward. Particles are counted, not
// drawn one by one.

#include "engine/core/Behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    // Seconds of one cycle; a looping system starts the next cycle at the end.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    // Particles emitted per second while playing.
    float rateOverTime = 10.0f;
    // Seconds each particle lives.
    float startLifetime = 5.0f;

    void Start() override;
    void Update() override;

    void Play();
    // Stops emitting and clears the particles; the time goes back to 0.
    void Stop();
    void Pause();
    // Advances by t seconds at once (from the start with restart) and leaves it paused.
    void Simulate(float t, bool restart = true);
    // Emits count particles at once, up to the maximum.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    float time() const { return time_; }
    void time(float value);
    int particleCount() const { return static_cast<int>(particles_); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(duration);
        QV_FIELD(loop);
        QV_FIELD(playOnAwake);
        QV_FIELD(maxParticles);
        QV_FIELD(rateOverTime);
        QV_FIELD(startLifetime);
    }

private:
    void Advance(float deltaTime);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float particles_ = 0.0f;
};

}  // namespace engine
