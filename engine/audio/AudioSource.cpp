/*
 * Drives playback from one list of enabled sources, which OnEnable and OnDisable maintain and
 * AdvanceAll walks once per frame. For each source, Advance first adds the coming stretch of sound
 * to the shared mix and then moves the positions on by the same frame time. Positions are
 * fractional clip frames, so pitch and differing sample rates only change the step. Methods that
 * change or move the clip position call FollowClip first; the const readers check ClipIsCurrent
 * instead and report a swapped clip as stopped at 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixdown.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// The enabled sources, in the order they were enabled.
std::vector<AudioSource*>& Sources() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* sources = new std::vector<AudioSource*>();
    return *sources;
}

// Adds a clip, from `position` on and `step` clip frames per output frame, into the
// interleaved stereo `mix`, its gain moving from `gainFrom` to `gainTo` over the frame; a
// clip that does not loop falls silent at its end. Mono feeds both sides.
void AddVoice(const AudioClip& c, double position, double step, bool looping, float gainFrom,
              float gainTo, std::span<float> mix) {
    const size_t frames = mix.size() / AudioMixdown::kChannels;
    if (c.samples <= 0 || frames == 0) return;
    const double length = c.samples;
    const int right = c.channels > 1 ? 1 : 0;
    for (size_t k = 0; k < frames; ++k) {
        // Computed from k rather than summed, so rounding errors do not build up over a long
        // frame.
        double p = position + step * static_cast<double>(k);
        if (p >= length) {
            if (!looping) break;
            p = std::fmod(p, length);
        }
        const int i = static_cast<int>(p);
        const auto frac = static_cast<float>(p - i);
        // The fraction blends two neighbouring frames: p = 10.25 gives three quarters of frame 10
        // and one quarter of frame 11. On the last frame a loop blends into frame 0, which keeps
        // the seam smooth; otherwise -1 names no frame of the clip.
        const int next = i + 1 < c.samples ? i + 1 : (looping ? 0 : -1);
        // Using k + 1 makes the last frame land exactly on gainTo, where the next mix takes over:
        // 0.5 to 1.0 over 4 frames gives 0.625, 0.75, 0.875, 1.0.
        const float gain =
            gainFrom + (gainTo - gainFrom) * static_cast<float>(k + 1) / static_cast<float>(frames);
        const float l = c.Sample(i, 0) + (c.Sample(next, 0) - c.Sample(i, 0)) * frac;
        const float r = c.Sample(i, right) + (c.Sample(next, right) - c.Sample(i, right)) * frac;
        mix[2 * k] += l * gain;
        mix[2 * k + 1] += r * gain;
    }
}
}  // namespace

// One-shots are left alone here, since they hold their own clip and position.
void AudioSource::FollowClip() {
    if (ClipIsCurrent()) return;
    playedClip_ = clip;
    position_ = 0.0;
    playing_ = paused_ = false;
    mixedGain_ = -1.0f;
}

bool AudioSource::isPlaying() const {
    if (playing_ && !paused_ && clip && ClipIsCurrent()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& s) { return static_cast<bool>(s.clip); });
}

float AudioSource::time() const {
    if (!clip || !ClipIsCurrent() || clip->frequency <= 0) return 0.0f;
    return static_cast<float>(position_ / clip->frequency);
}

void AudioSource::time(float seconds) {
    FollowClip();
    if (!clip || !std::isfinite(seconds)) return;
    position_ = std::clamp(static_cast<double>(seconds) * clip->frequency, 0.0,
                           static_cast<double>(clip->samples));
}

int AudioSource::timeSamples() const {
    return clip && ClipIsCurrent() ? static_cast<int>(position_) : 0;
}

void AudioSource::timeSamples(int samples) {
    FollowClip();
    if (!clip) return;
    position_ = std::clamp(samples, 0, std::max(clip->samples, 0));
}

void AudioSource::Play() {
    FollowClip();
    if (!clip) return;
    // Only a position at the end rewinds; calling this in the middle of a clip goes on from there.
    if (position_ >= clip->samples) position_ = 0.0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    FollowClip();
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    oneShots_.clear();
    mixedGain_ = -1.0f;
}

// Holds only the clip: one-shots go on sounding and advancing, and isPlaying still counts them.
void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    // A clip without a rate would never advance, so its entry would stay in the list and keep
    // isPlaying true.
    if (!oneShot || oneShot->samples <= 0 || oneShot->frequency <= 0) return;
    oneShots_.push_back({Ref<AudioClip>(oneShot), 0.0, std::max(volumeScale, 0.0f)});
}

AudioSource* AudioSource::PlayClipAtPoint(AudioClip* oneShot, const Vector3& position,
                                          float volume) {
    Host* host = Host::Current();
    if (!oneShot || !host) return nullptr;
    GameObject* object = host->CreateGameObject("One shot audio");
    object->transform()->position(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = oneShot;
    source->volume = volume;
    source->spatialBlend = 1.0f;
    // Makes Advance destroy the whole object once nothing on this source plays any more.
    source->destroyWhenDone_ = true;
    source->Play();
    if (!source->isPlaying()) host->Destroy(object);
    return source;
}

float AudioSource::outputGain() const {
    if (mute) return 0.0f;
    // A volume that is not finite counts as silence. The group's gain is applied after the clamp:
    // volume 0.5 in a group at -20 dB gives 0.05.
    const float own = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    const AudioMixerGroup* group = outputAudioMixerGroup.get();
    return group ? own * group->gain() : own;
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
    std::fill(samples.begin(), samples.end(), 0.0f);
    if (!isActiveAndEnabled() || (AudioListener::pause() && !ignoreListenerPause)) return;
    const float gain = outputGain();
    const auto n = static_cast<double>(samples.size());
    const double rate = std::max(pitch, 0.0f);
    auto add = [&](const AudioClip& c, double end, bool looping, float scale) {
        if (c.samples <= 0) return;
        const int ch = c.channels == 1 ? 0 : channel;
        for (size_t k = 0; k < samples.size(); ++k) {
            // With end 1000, 256 samples and pitch 1, this reads frames 744 to 999.
            double p = end - (n - static_cast<double>(k)) * rate;
            if (p < 0.0) {
                if (!looping) continue;
                // fmod keeps the sign of p, so adding the length wraps it back into the loop: -6
                // in a clip of 100 frames reads frame 94.
                p = std::fmod(p, static_cast<double>(c.samples)) + c.samples;
            }
            samples[k] += c.Sample(static_cast<int>(p), ch) * gain * scale;
        }
    };
    if (playing_ && !paused_ && clip && ClipIsCurrent()) add(*clip, position_, loop, 1.0f);
    for (const OneShot& s : oneShots_) {
        if (s.clip) add(*s.clip, s.position, false, s.volumeScale);
    }
}

// The clip frames passed in deltaTime: 0.02 s at 44100 Hz and pitch 1 is 882. A negative pitch
// counts as 0, so a position never moves backwards.
double AudioSource::Step(const AudioClip& c, float deltaTime) const {
    return static_cast<double>(deltaTime) * c.frequency * std::max(pitch, 0.0f);
}

void AudioSource::Mix(std::span<float> mix, float gainFrom, float gainTo) const {
    const auto outRate = static_cast<double>(AudioMixdown::sampleRate());
    const double rate = std::max(pitch, 0.0f);
    if (playing_ && !paused_ && clip) {
        // The step converts between rates: a 22050 Hz clip in a 44100 Hz mix moves half a clip
        // frame per output frame.
        AddVoice(*clip, position_, clip->frequency * rate / outRate, loop, gainFrom, gainTo, mix);
    }
    for (const OneShot& s : oneShots_) {
        if (!s.clip) continue;
        AddVoice(*s.clip, s.position, s.clip->frequency * rate / outRate, false,
                 gainFrom * s.volumeScale, gainTo * s.volumeScale, mix);
    }
}

void AudioSource::Advance(float deltaTime, std::span<float> mix) {
    FollowClip();
    if (!mix.empty()) {
        const float gain = outputGain();
        // A source that was not sounding starts flat at its gain; one already sounding ramps from
        // where the last mix ended, so a volume change makes no jump.
        Mix(mix, mixedGain_ < 0.0f ? gain : mixedGain_, gain);
        mixedGain_ = isPlaying() ? gain : -1.0f;
    }
    // Runs after mixing, so that a one-shot ending within this frame has had its last part mixed
    // before it is dropped.
    std::erase_if(oneShots_, [&](OneShot& s) {
        if (!s.clip) return true;
        s.position += Step(*s.clip, deltaTime);
        return s.position >= s.clip->samples;
    });
    if (playing_ && !paused_ && clip) {
        position_ += Step(*clip, deltaTime);
        const auto length = static_cast<double>(clip->samples);
        if (position_ >= length) {
            if (loop && length > 0.0) {
                // Keeps the overshoot so the loop stays in time: position 1010 in a clip of 1000
                // frames becomes 10.
                position_ = std::fmod(position_, length);
            } else {
                playing_ = false;
                position_ = 0.0;
            }
        }
    }
    if (destroyWhenDone_ && !isPlaying()) {
        if (Host* host = Host::Current()) host->Destroy(gameObject());
    }
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
    Sources().push_back(this);
}

// Playing state and position are kept, so a source enabled again goes on from where it was.
void AudioSource::OnDisable() {
    std::erase(Sources(), this);
}

void AudioSource::AdvanceAll(float unscaledDeltaTime) {
    // Comes before the sources so that their gains use this frame's mixer values; it also runs
    // while the listener is paused.
    AudioMixer::AdvanceTransitions(unscaledDeltaTime);
    // Read once, so that BeginFrame and EndFrame stay paired whatever happens in between.
    const bool mixing = AudioMixdown::active();
    const std::span<float> mix =
        mixing ? AudioMixdown::BeginFrame(unscaledDeltaTime) : std::span<float>{};
    if (unscaledDeltaTime > 0.0f) {
        const bool paused = AudioListener::pause();
        for (AudioSource* source : Sources()) {
            if (!paused || source->ignoreListenerPause) source->Advance(unscaledDeltaTime, mix);
        }
    }
    if (mixing) AudioMixdown::EndFrame();
}

}  // namespace engine
