#pragma once
// Plays a video clip: preparing takes until the next frame and ends with a notice; a playing
// video's time runs with the game clock and loops or stops at the clip's end. The picture is
// a texture of the clip's name (no frames are decoded).

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

namespace engine {

enum class VideoRenderMode {
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    APIOnly = 4
};
QV_ENUM_TABLE(VideoRenderMode, {VideoRenderMode::CameraFarPlane, "CameraFarPlane"},
              {VideoRenderMode::CameraNearPlane, "CameraNearPlane"},
              {VideoRenderMode::RenderTexture, "RenderTexture"},
              {VideoRenderMode::MaterialOverride, "MaterialOverride"},
              {VideoRenderMode::APIOnly, "APIOnly"})

class VideoPlayer : public Behaviour {
public:
    Ref<VideoClip> clip;
    bool playOnAwake = true;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    float targetCameraAlpha = 1.0f;

    // Raised once preparation completes.
    Event<void(VideoPlayer*)> prepareCompleted;
    // Raised when the clip reaches its end (looping or not).
    Event<void(VideoPlayer*)> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    // A prepared clip stays prepared until the clip changes or the player stops.
    bool isPrepared() const { return prepared_ && preparedClip_.get() == clip.get(); }
    double length() const { return clip ? clip->length : 0.0; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return prepared_ && !playing_ && time_ > 0.0; }
    double time() const { return time_; }
    void time(double value);
    std::int64_t frame() const;
    // None until prepared.
    Texture* texture() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(clip);
        QV_FIELD(playOnAwake);
        QV_FIELD(isLooping);
        QV_FIELD(renderMode);
        QV_FIELD(targetCameraAlpha);
    }

private:
    bool prepared_ = false;
    Ref<VideoClip> preparedClip_;
    bool preparing_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    double time_ = 0.0;
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
