#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Prepare() {
    if (!clip || isPrepared() || preparing_) return;
    prepared_ = false;
    preparing_ = true;
}

void VideoPlayer::Play() {
    if (!clip) return;
    if (isPrepared()) {
        playing_ = true;
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Pause() {
    playing_ = false;
    playWhenPrepared_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    playWhenPrepared_ = false;
    preparing_ = false;
    prepared_ = false;
    time = 0.0;
}

void VideoPlayer::Update() {
    if (preparing_) {
        preparing_ = false;
        prepared_ = static_cast<bool>(clip);
        preparedClip_ = clip.get();
        if (!prepared_) return;
        prepareCompleted.Raise(this);
        if (playWhenPrepared_) {
            playWhenPrepared_ = false;
            playing_ = true;
        }
        return;
    }
    if (playing_) Advance(Time::deltaTime());
}

void VideoPlayer::Advance(double deltaTime) {
    if (!isPrepared()) {
        playing_ = false;
        return;
    }
    time += deltaTime;
    const double end = length();
    if (time < end) return;
    if (isLooping && end > 0.0) {
        time = std::fmod(time, end);
    } else {
        time = end;
        playing_ = false;
    }
    loopPointReached.Raise(this);
}

}  // namespace engine
