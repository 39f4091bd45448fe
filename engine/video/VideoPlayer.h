#pragma once
// Plays a video clip on a scene object, by the clock: preparing takes one frame (then
// `prepareCompleted` is raised), playing advances the time by the frame time, and the end of
// the clip raises `loopPointReached` and stops the player, or starts the clip again when it
// loops.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoPlayer : public Behaviour {
public:
    Ref<VideoClip> clip;
    bool isLooping = false;
    bool playOnAwake = false;
    // Seconds into the clip.
    double time = 0.0;

    Event<void(VideoPlayer*)> prepareCompleted;
    Event<void(VideoPlayer*)> loopPointReached;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Prepares the clip; a prepared clip stays prepared until the clip changes or it stops.
    void Prepare();
    // Plays from where it is, preparing first when needed.
    void Play();
    void Pause();
    // Back to the start, unprepared.
    void Stop();

    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return prepared_ && preparedClip_.get() == clip.get(); }
    double length() const { return clip ? clip->length : 0.0; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(clip);
        QV_FIELD(isLooping);
        QV_FIELD(playOnAwake);
    }

private:
    void Advance(double deltaTime);

    bool preparing_ = false;
    bool prepared_ = false;
    Ref<VideoClip> preparedClip_;
    bool playing_ = false;
    // Play was asked for before the clip was prepared.
    bool playWhenPrepared_ = false;
};

}  // namespace engine
