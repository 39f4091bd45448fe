#pragma once
// The authored state machine an Animator runs: layers of named states, each with a length, a
// loop flag, a speed, the sprite frames it shows over its length, and transitions to other
// states of its layer on parameter conditions (and, optionally, once an exit time is reached).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"

namespace engine {

// The values are the engine's own, so authored integers keep their meaning.
enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};
QV_ENUM_TABLE(AnimatorConditionMode, {AnimatorConditionMode::If, "If"},
              {AnimatorConditionMode::IfNot, "IfNot"}, {AnimatorConditionMode::Greater, "Greater"},
              {AnimatorConditionMode::Less, "Less"}, {AnimatorConditionMode::Equals, "Equals"},
              {AnimatorConditionMode::NotEqual, "NotEqual"})

// If / IfNot test a bool or trigger; the others compare a float or integer with threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(mode);
        QV_FIELD(parameter);
        QV_FIELD(threshold);
    }
};

struct AnimatorStateTransition {
    std::string destinationState;
    // All must hold; triggers they test are used up when the transition starts.
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // In the source state's normalised time.
    float exitTime = 1.0f;
    // In the source state's normalised time.
    float duration = 0.1f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(destinationState);
        QV_FIELD(conditions);
        QV_FIELD(hasExitTime);
        QV_FIELD(exitTime);
        QV_FIELD(duration);
    }
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    float speed = 1.0f;
    // Shown one after the other over the state's length on the sprite renderer beside the
    // animator.
    std::vector<Ref<Sprite>> sprites;
    std::vector<AnimatorStateTransition> transitions;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(length);
        QV_FIELD(loop);
        QV_FIELD(speed);
        QV_FIELD(sprites);
        QV_FIELD(transitions);
    }
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    // The state the layer starts in; empty: its first state.
    std::string defaultState;
    float defaultWeight = 1.0f;
    // The layer runs an inverse-kinematics pass after each update.
    bool iKPass = false;
    std::vector<AnimatorState> states;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(defaultState);
        QV_FIELD(defaultWeight);
        QV_FIELD(iKPass);
        QV_FIELD(states);
    }
};

}  // namespace engine
