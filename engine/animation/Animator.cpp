/*
 * Runs layered state machines: an update moves the state times on, starts transitions whose
 * conditions hold, sets the sprite and then raises the IK event. The authored layers and
 * parameters are only read here. What changes lives in two parallel vectors, runtime_ beside the
 * layers and values_ beside the parameters, matched to them by position. Code that uses these
 * first goes through EnsureRuntime or SyncValues, after which the private steps index without
 * checks. Play, CrossFade and automatic transitions all work by setting a layer's current and next
 * state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

bool IsBoolLike(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool ||
           type == AnimatorControllerParameterType::Trigger;
}

// How far a state moves in normalised time over a span of seconds.
float NormalisedStep(const AnimatorState& state, float seconds) {
    // A zero, negative or NaN length cannot be divided by. Such a state moves a whole unit in one
    // step, so an exit time of up to 1 is met at once.
    if (!(state.length > 0.0f)) return seconds != 0.0f ? 1.0f : 0.0f;
    // Half a second at speed 2 in a state 4 seconds long gives 0.5 * 2 / 4 = 0.25.
    return seconds * state.speed / state.length;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    // Either form is accepted: the state's own name or "layer name.state name".
    return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // Without the cast, bytes above 127 would sign-extend where char is signed, and the hash
        // would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Hashes from 2^31 up come out as negative ints, so a negative hash is valid and must not be
    // used to mean "no state".
    return static_cast<int>(h);
}

// ---- Parameters ----

void Animator::SyncValues() const {
    // Parameters added after the first read start at their defaults.
    while (values_.size() < parameters.size()) {
        // The size of values_ is the index of the first parameter without a value: with two values
        // and three parameters, parameters[2] supplies the next defaults.
        const AnimatorControllerParameter& p = parameters[values_.size()];
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    // Values are matched to parameters by position alone, and a shorter list drops them from the
    // end.
    if (values_.size() > parameters.size()) values_.resize(parameters.size());
}

// Name and type must both match, so a Trigger is not found as a Bool. The result points into
// values_ and holds only until a sync resizes it, so callers use it at once and do not keep it.
const Animator::Value* Animator::Find(std::string_view name,
                                      AnimatorControllerParameterType type) const {
    SyncValues();
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type == type && parameters[i].name == name) return &values_[i];
    }
    return nullptr;
}

Animator::Value* Animator::Find(std::string_view name, AnimatorControllerParameterType type) {
    // Casting const away is allowed here because this overload runs on a non-const animator and
    // values_ is its own member.
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
}

// Searches in the same order as Find, so with duplicate parameters the name and the position lead
// to the same value.
int Animator::ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type == type && parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Animator::Value* Animator::At(int index, AnimatorControllerParameterType type) {
    SyncValues();
    if (index < 0 || index >= static_cast<int>(parameters.size())) return nullptr;
    // A position kept while the parameter list was edited may now belong to another type; null
    // then makes the setter do nothing.
    if (parameters[static_cast<size_t>(index)].type != type) return nullptr;
    return &values_[static_cast<size_t>(index)];
}

void Animator::SetFloat(int parameterIndex, float value) {
    if (Value* v = At(parameterIndex, AnimatorControllerParameterType::Float)) v->f = value;
}

void Animator::SetInteger(int parameterIndex, int value) {
    if (Value* v = At(parameterIndex, AnimatorControllerParameterType::Int)) v->i = value;
}

void Animator::SetBool(int parameterIndex, bool value) {
    if (Value* v = At(parameterIndex, AnimatorControllerParameterType::Bool)) v->b = value;
}

bool Animator::HasParameter(std::string_view name, AnimatorControllerParameterType type) const {
    return Find(name, type) != nullptr;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Float)) v->f = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Int)) v->i = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Bool);
    return v && v->b;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Bool)) v->b = value;
}

void Animator::SetTrigger(std::string_view name) {
    // Triggers share the bool slot with Bool parameters, so a defaultBool of true makes a trigger
    // start out set. UseTriggers clears it when a transition fires.
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Trigger);
    return v && v->b;
}

// ---- States ----

void Animator::Rebuild() {
    // Only discards the run-time view. The next EnsureRuntime builds it again, which puts layers
    // back to their default states and weights; parameter values are kept.
    runtimeBuilt_ = false;
    runtime_.clear();
}

void Animator::EnsureRuntime() const {
    // Compares only the controller pointer, the number of layers and the number of states in each.
    // Renamed states or edited transitions pass unnoticed, and that is when Rebuild is needed.
    if (runtimeBuilt_ && runtimeFor_ == runtimeAnimatorController.get() &&
        runtime_.size() == Layers().size()) {
        bool same = true;
        for (size_t i = 0; i < Layers().size() && same; ++i) {
            same = runtime_[i].states.size() == Layers()[i].states.size();
        }
        if (same) return;
    }
    runtimeFor_ = runtimeAnimatorController.get();
    // Replaces every layer's entry, so a change of shape in one layer also resets the times,
    // blends and set weights of the others.
    runtime_.assign(Layers().size(), LayerRuntime{});
    for (size_t l = 0; l < Layers().size(); ++l) {
        const AnimatorControllerLayer& layer = Layers()[l];
        LayerRuntime& r = runtime_[l];
        r.weight = l == 0 ? 1.0f : layer.defaultWeight;
        r.states.resize(layer.states.size());
        // All states are hashed before any transition is resolved, since a transition may lead to
        // a state later in the list.
        for (size_t s = 0; s < layer.states.size(); ++s) {
            r.states[s].hash = StringToHash(layer.states[s].name);
            r.states[s].fullPathHash = StringToHash(layer.name + "." + layer.states[s].name);
        }
        for (size_t s = 0; s < layer.states.size(); ++s) {
            for (const AnimatorStateTransition& t : layer.states[s].transitions) {
                TransitionRuntime tr;
                // Destinations are looked up by short name within the same layer. One that matches
                // nothing stays -1, and AdvanceLayer passes over it.
                const int destinationHash = StringToHash(t.destinationState);
                for (size_t d = 0; d < r.states.size(); ++d) {
                    if (r.states[d].hash == destinationHash) {
                        tr.destination = static_cast<int>(d);
                        break;
                    }
                }
                for (const AnimatorCondition& c : t.conditions) {
                    int index = -1;
                    for (size_t p = 0; p < parameters.size(); ++p) {
                        // Matched by name alone; ConditionsHold looks at the type when it
                        // evaluates the condition.
                        if (parameters[p].name == c.parameter) {
                            index = static_cast<int>(p);
                            break;
                        }
                    }
                    // An unknown parameter is stored as -1 and not left out, because this list is
                    // read with the same index as the transition's conditions.
                    tr.conditionParameters.push_back(index);
                }
                r.states[s].transitions.push_back(std::move(tr));
            }
        }
        r.current = -1;
        if (!layer.states.empty()) {
            // The first state is the fallback when no default is named or the name matches none.
            r.current = 0;
            if (!layer.defaultState.empty()) {
                const int wanted = StringToHash(layer.defaultState);
                for (size_t s = 0; s < r.states.size(); ++s) {
                    if (r.states[s].hash == wanted) r.current = static_cast<int>(s);
                }
            }
        }
    }
    runtimeBuilt_ = true;
}

const std::vector<AnimatorControllerLayer>& Animator::Layers() const {
    // A controller takes the place of the animator's own layers even when its list is empty.
    return runtimeAnimatorController ? runtimeAnimatorController->layers : layers;
}

float Animator::GetLayerWeight(int layerIndex) const {
    EnsureRuntime();
    // EnsureRuntime leaves one entry per layer, so the check against layerCount also bounds the
    // index into runtime_.
    if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
    return runtime_[static_cast<size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    EnsureRuntime();
    // The base layer always weighs 1.
    if (layerIndex <= 0 || layerIndex >= layerCount()) return;
    runtime_[static_cast<size_t>(layerIndex)].weight = weight;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < Layers().size(); ++i) {
        if (Layers()[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

// Takes a short or a full path hash. It builds the run-time view and turns down bad layer indexes,
// so a result of 0 or more tells the caller that runtime_ can be indexed with both numbers.
int Animator::FindState(int layerIndex, int stateHash) const {
    EnsureRuntime();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(runtime_.size())) return -1;
    const auto& states = runtime_[static_cast<size_t>(layerIndex)].states;
    for (size_t s = 0; s < states.size(); ++s) {
        if (states[s].hash == stateHash || states[s].fullPathHash == stateHash) {
            return static_cast<int>(s);
        }
    }
    return -1;
}

int Animator::FirstLayerWith(int stateHash) const {
    for (int l = 0; l < layerCount(); ++l) {
        if (FindState(l, stateHash) >= 0) return l;
    }
    return -1;
}

bool Animator::HasState(int layerIndex, int stateHash) const {
    return FindState(layerIndex, stateHash) >= 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // When no layer has the state, layer stays -1 and FindState rejects it, so the call does
    // nothing.
    if (layer < 0) layer = FirstLayerWith(stateHash);
    const int state = FindState(layer, stateHash);
    if (state < 0) return;
    LayerRuntime& r = runtime_[static_cast<size_t>(layer)];
    // kNoTime is minus infinity, and NaN or plus infinity are treated like it: as no time given.
    if (normalizedTime != kNoTime && std::isfinite(normalizedTime)) {
        r.currentTime = normalizedTime;
    } else if (r.current != state) {
        r.currentTime = 0.0f;
    }
    r.current = state;
    // Drops a blend in progress, even when the state asked for is already the current one.
    r.next = -1;
    ShowSprites();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (layer < 0) layer = FirstLayerWith(stateHash);
    const int state = FindState(layer, stateHash);
    if (state < 0) return;
    // The default kNoTime is not finite, so leaving the offset out starts the state at 0.
    const float offset = std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f;
    StartTransition(layer, state, normalizedTransitionDuration, offset);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::StartTransition(int layerIndex, int destination, float normalizedDuration,
                               float normalizedOffset) {
    LayerRuntime& r = runtime_[static_cast<size_t>(layerIndex)];
    const auto& states = Layers()[static_cast<size_t>(layerIndex)].states;
    const AnimatorState& source =
        states[static_cast<size_t>(r.current >= 0 ? r.current : destination)];
    // The duration is a fraction of the source state: 0.25 of a state 2 seconds long gives 0.5
    // seconds. The state's own speed does not enter into it.
    const float seconds = std::isfinite(normalizedDuration) && normalizedDuration > 0.0f
                              ? normalizedDuration * source.length
                              : 0.0f;
    // Written as a negated test so that NaN is caught too. With no time to blend over, the switch
    // happens at once and next stays empty.
    if (!(seconds > 0.0f) || r.current < 0) {
        r.current = destination;
        r.currentTime = normalizedOffset;
        r.next = -1;
        ShowSprites();
        return;
    }
    // The current state is left running until AdvanceLayer completes the blend. If another blend
    // was under way, its destination is replaced and the elapsed time starts again from 0.
    r.next = destination;
    r.nextTime = normalizedOffset;
    r.transitionSeconds = seconds;
    r.transitionElapsed = 0.0f;
    ShowSprites();
}

// Expects a layer index the caller has checked. A state index of -1, as next has outside a
// transition, gives the all-zero info.
AnimatorStateInfo Animator::Info(int layerIndex, int stateIndex, float normalizedTime) const {
    AnimatorStateInfo info;
    if (stateIndex < 0) return info;
    const AnimatorState& state =
        Layers()[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(stateIndex)];
    const StateRuntime& runtime =
        runtime_[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(stateIndex)];
    info.shortNameHash = runtime.hash;
    info.fullPathHash = runtime.fullPathHash;
    info.normalizedTime = normalizedTime;
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    EnsureRuntime();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(runtime_.size())) return {};
    const LayerRuntime& r = runtime_[static_cast<size_t>(layerIndex)];
    return Info(layerIndex, r.current, r.currentTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    EnsureRuntime();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(runtime_.size())) return {};
    const LayerRuntime& r = runtime_[static_cast<size_t>(layerIndex)];
    return Info(layerIndex, r.next, r.nextTime);
}

bool Animator::IsInTransition(int layerIndex) const {
    EnsureRuntime();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(runtime_.size())) return false;
    return runtime_[static_cast<size_t>(layerIndex)].next >= 0;
}

// All conditions must hold. With none the result is true, so a transition with only an exit time
// fires on time alone.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition,
                              const TransitionRuntime& runtime) const {
    SyncValues();
    for (size_t i = 0; i < transition.conditions.size(); ++i) {
        const AnimatorCondition& c = transition.conditions[i];
        const int p = runtime.conditionParameters[i];
        // A condition on an unknown parameter blocks the transition; it is not skipped.
        if (p < 0) return false;
        const AnimatorControllerParameterType type = parameters[static_cast<size_t>(p)].type;
        const Value& v = values_[static_cast<size_t>(p)];
        // Ints are compared as floats so that one threshold serves both types: an Int of 3 is
        // Greater than 2.5.
        const float number =
            type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = IsBoolLike(type) && v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = IsBoolLike(type) && !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The comparison is exact, with no tolerance, which matters for Float parameters
                // that are computed.
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Runs only for the transition that is taken, after ConditionsHold has synced values_. A trigger
// set early therefore waits until the transition's other conditions hold as well.
void Animator::UseTriggers(const AnimatorStateTransition& transition,
                           const TransitionRuntime& runtime) {
    for (size_t i = 0; i < transition.conditions.size(); ++i) {
        const int p = runtime.conditionParameters[i];
        if (p >= 0 &&
            parameters[static_cast<size_t>(p)].type == AnimatorControllerParameterType::Trigger) {
            values_[static_cast<size_t>(p)].b = false;
        }
    }
}

void Animator::AdvanceLayer(int layerIndex, float seconds) {
    LayerRuntime& r = runtime_[static_cast<size_t>(layerIndex)];
    const auto& states = Layers()[static_cast<size_t>(layerIndex)].states;
    if (r.current < 0) return;
    // Both states of a blend keep moving at their own speed and length, and the time is not
    // wrapped at 1.
    r.currentTime += NormalisedStep(states[static_cast<size_t>(r.current)], seconds);
    if (r.next >= 0) {
        r.nextTime += NormalisedStep(states[static_cast<size_t>(r.next)], seconds);
        r.transitionElapsed += seconds;
        // The blend is timed in seconds already scaled by the animator's speed. One of 0.5 seconds
        // with steps of 0.25 ends on the second update.
        if (r.transitionElapsed >= r.transitionSeconds) {
            r.current = r.next;
            // The new state carries on from the time it reached during the blend, so its frames do
            // not jump back.
            r.currentTime = r.nextTime;
            r.next = -1;
        }
        // Transitions are not tested during a blend, nor in the update that ends it; the new
        // state's own are first tested in the next update.
        return;
    }
    const AnimatorState& state = states[static_cast<size_t>(r.current)];
    const StateRuntime& runtime = r.states[static_cast<size_t>(r.current)];
    // List order is priority: the first transition that passes is taken, and a layer starts at
    // most one per update.
    for (size_t t = 0; t < state.transitions.size(); ++t) {
        const AnimatorStateTransition& transition = state.transitions[t];
        const TransitionRuntime& tr = runtime.transitions[t];
        if (tr.destination < 0) continue;
        // currentTime counts on through loops, so an exit time of 0.75 stays met from 0.75 onwards
        // and does not open again in each loop.
        if (transition.hasExitTime && r.currentTime < transition.exitTime) continue;
        if (!ConditionsHold(transition, tr)) continue;
        UseTriggers(transition, tr);
        StartTransition(layerIndex, tr.destination, transition.duration, 0.0f);
        return;
    }
}

// Play and StartTransition also call this, so a switch shows without waiting for the next update.
// It needs runtime_ to match Layers(), which callers ensure beforehand.
void Animator::ShowSprites() {
    if (!driveSprites) return;
    if (!spriteRendererLooked_) {
        // Marked before the search, so an animator with no renderer beside it searches only once.
        spriteRendererLooked_ = true;
        spriteRenderer_ = GetComponent<SpriteRenderer>();
    }
    SpriteRenderer* renderer = spriteRenderer_.get();
    if (!renderer) return;
    // Later layers overwrite the sprite of earlier ones, so the last layer with frames to show
    // wins. Layer weights play no part.
    for (size_t l = 0; l < runtime_.size(); ++l) {
        const LayerRuntime& r = runtime_[l];
        // Sprites cannot be mixed, so a blend shows the destination's frames from its start.
        const int shown = r.next >= 0 ? r.next : r.current;
        if (shown < 0) continue;
        const AnimatorState& state = Layers()[l].states[static_cast<size_t>(shown)];
        if (state.sprites.empty()) continue;
        // Time can fall below 0 when a speed is negative; it then shows the first frame.
        const float t = std::max(0.0f, r.next >= 0 ? r.nextTime : r.currentTime);
        const float count = static_cast<float>(state.sprites.size());
        // With 4 sprites and t = 2.6, a looping state takes the fraction 0.6, giving 2.4 and frame
        // 2. Without looping t is held at 1, giving 4.
        float position = state.loop ? (t - std::floor(t)) * count : std::min(t, 1.0f) * count;
        size_t frame = static_cast<size_t>(position);
        // A position of exactly the sprite count is one past the end, as for a finished state that
        // does not loop; it shows the last frame.
        if (frame >= state.sprites.size()) frame = state.sprites.size() - 1;
        renderer->sprite = state.sprites[frame].get();
    }
}

void Animator::Update(float deltaTime) {
    EnsureRuntime();
    // A NaN or infinite step would stay in the accumulated times for good, so it counts as 0.
    // Transitions are still tested in such an update.
    const float seconds =
        std::isfinite(deltaTime) && std::isfinite(speed) ? deltaTime * speed : 0.0f;
    // Layers advance in order and share the parameters, so a trigger used up by one layer is
    // already cleared when later layers test it.
    for (int l = 0; l < layerCount(); ++l) AdvanceLayer(l, seconds);
    ShowSprites();
    // Raised after all layers have moved, so listeners read this update's states. The layer count
    // is read again each round, which keeps the index in range if a listener changes the layers.
    for (int l = 0; l < layerCount(); ++l) {
        if (Layers()[static_cast<size_t>(l)].iKPass) onAnimatorIK.Raise(l);
    }
}

void Animator::Update() {
    Update(Time::deltaTime());
}

// ---- Inverse kinematics ----

void Animator::SetLookAtPosition(const Vector3& lookAtPosition) {
    lookAt_.position = lookAtPosition;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    // Weights are stored as given, without clamping. A call replaces all five, so arguments left
    // out go back to their defaults and do not keep earlier values.
    lookAt_.weight = weight;
    lookAt_.bodyWeight = bodyWeight;
    lookAt_.headWeight = headWeight;
    lookAt_.eyesWeight = eyesWeight;
    lookAt_.clampWeight = clampWeight;
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& goalPosition) {
    // The mask keeps the index within the four goals. The enum's values 0 to 3 pass unchanged,
    // while a cast value of 5 would land on 1.
    goals_[static_cast<int>(goal) & 3].position = goalPosition;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float value) {
    goals_[static_cast<int>(goal) & 3].positionWeight = value;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& goalRotation) {
    goals_[static_cast<int>(goal) & 3].rotation = goalRotation;
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float value) {
    goals_[static_cast<int>(goal) & 3].rotationWeight = value;
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    // A goal that was never set reads as position zero, the identity rotation and weights of 0.
    return goals_[static_cast<int>(goal) & 3].position;
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal) & 3].positionWeight;
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal) & 3].rotation;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal) & 3].rotationWeight;
}

}  // namespace engine
