#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Prepare() {
    if (prepared_ || !clip) return;
    preparing_ = true;
}

void VideoPlayer::Update() {
    if (preparing_) {
        preparing_ = false;
        prepared_ = true;
        if (!texture_) {
            texture_ = std::make_unique<Texture>();
            texture_->name = clip ? clip->name : "";
        }
        prepareCompleted.Raise(this);
        if (playWhenPrepared_) {
            playWhenPrepared_ = false;
            playing_ = true;
        }
        return;
    }
    if (!playing_ || !clip) return;
    time_ += Time::deltaTime();
    if (clip->length > 0.0 && time_ >= clip->length) {
        if (isLooping) {
            time_ = std::fmod(time_, clip->length);
        } else {
            time_ = clip->length;
            playing_ = false;
        }
    }
}

void VideoPlayer::Play() {
    if (prepared_) {
        playing_ = true;
    } else {
        playWhenPrepared_ = true;
        Prepare();
    }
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
    time_ = 0.0;
}

void VideoPlayer::time(double value) {
    time_ = value < 0.0 ? 0.0 : value;
}

std::int64_t VideoPlayer::frame() const {
    if (!clip) return -1;
    return static_cast<std::int64_t>(std::floor(time_ * clip->frameRate));
}

Texture* VideoPlayer::texture() const {
    return prepared_ ? texture_.get() : nullptr;
}

}  // namespace engine
