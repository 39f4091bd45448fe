#pragma once
// The legacy clip player: named clip states in layers, played at once or cross-faded, advanced
// by the game clock. It keeps times and weights; posing a skeleton is left to the renderer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
QV_ENUM_TABLE(PlayMode, {PlayMode::StopSameLayer, "StopSameLayer"}, {PlayMode::StopAll, "StopAll"})

class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    // The default clip, added under its name on Awake and played on Start when asked.
    Ref<AnimationClip> clip;
    bool playAutomatically = true;
    // Used by states whose own wrap mode is Default.
    WrapMode wrapMode = WrapMode::Default;

    // Adds a state for the clip under a name; an existing state of that name takes the new
    // clip and keeps its time and weight, so a running fade is not cut.
    void AddClip(AnimationClip* clip, const std::string& newName);
    void RemoveClip(std::string_view name);
    // Removes every state that plays this clip.
    void RemoveClip(const AnimationClip* clip);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationClip* GetClip(std::string_view name) const;

    // Null when there is no such state.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    // In the order the clips were added.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Plays a state at full weight and stops the others of its layer (or all); false when
    // there is no such state.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades a state in over fadeLength seconds while the others of its layer (or all) fade
    // out and stop; a length of 0 or less plays at once.
    void CrossFade(std::string_view name, float fadeLength = 0.3f,
                   PlayMode mode = PlayMode::StopSameLayer);
    // Moves a state's weight toward a target over fadeLength seconds (at once for 0 or less)
    // without touching the other states; a state blended down to 0 stops.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Moves every enabled state on by deltaTime seconds of game time (scaled by its speed).
    void Advance(float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(clip);
        QV_FIELD(playAutomatically);
        QV_FIELD(wrapMode);
    }

private:
    static void StopState(AnimationState& state);
    WrapMode EffectiveWrap(const AnimationState& state) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
