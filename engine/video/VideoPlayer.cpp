/*
 * Runs a clip's clock through flags that Update advances. Play on an unprepared clip records the
 * wish and starts preparing; the next Update finishes that and starts playback, and time moves
 * from the Update after. Stop drops the preparation and rewinds, while Pause keeps both the time
 * and a finished preparation.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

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

void VideoPlayer::Update() {
    if (preparing_) {
        preparing_ = false;
        // The clip may have been cleared since Prepare was called.
        prepared_ = static_cast<bool>(clip);
        preparedClip_ = clip.get();
        if (!prepared_) return;
        if (!texture_ || texture_->name != clip->name) {
            texture_ = std::make_unique<Texture>();
            texture_->name = clip ? clip->name : "";
        }
        prepareCompleted.Raise(this);
        // Checked after the event, so a listener that calls Pause cancels the pending start.
        if (playWhenPrepared_) {
            playWhenPrepared_ = false;
            playing_ = true;
        }
        return;
    }
    if (!playing_) return;
    // Assigning another clip during playback ends it here.
    if (!isPrepared()) {
        playing_ = false;
        return;
    }
    time_ += Time::deltaTime();
    const double end = length();
    if (time_ < end) return;
    if (isLooping && end > 0.0) {
        // Keeps the overshoot: 10.2 seconds into a 10-second clip continues at 0.2.
        time_ = std::fmod(time_, end);
    } else {
        time_ = end;
        playing_ = false;
    }
    loopPointReached.Raise(this);
}

void VideoPlayer::Play() {
    if (!clip) return;
    if (isPrepared()) {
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
    return isPrepared() ? texture_.get() : nullptr;
}

}  // namespace engine
