#pragma once
// An animation state machine: named float, integer, bool and trigger parameters that game code
// and the framework read and write by name, and layers of states (AnimatorControllerLayer) that
// play by the game clock, switch by Play and CrossFade or by transitions on the parameters,
// and show their sprite frames on the sprite renderer beside the animator. After each update a
// layer with an IK pass raises onAnimatorIK, where listeners set the look-at and limb goals
// that are recorded here (no skeleton is posed).

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace engine {

class SpriteRenderer;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
QV_ENUM_TABLE(AnimatorControllerParameterType, {AnimatorControllerParameterType::Float, "Float"},
              {AnimatorControllerParameterType::Int, "Int"},
              {AnimatorControllerParameterType::Bool, "Bool"},
              {AnimatorControllerParameterType::Trigger, "Trigger"})

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
QV_ENUM_TABLE(AvatarIKGoal, {AvatarIKGoal::LeftFoot, "LeftFoot"},
              {AvatarIKGoal::RightFoot, "RightFoot"}, {AvatarIKGoal::LeftHand, "LeftHand"},
              {AvatarIKGoal::RightHand, "RightHand"})

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(type);
        QV_FIELD(defaultFloat);
        QV_FIELD(defaultInt);
        QV_FIELD(defaultBool);
    }
};

// Where one layer's current (or next) state stands. A layer without states, or a layer index
// out of range, reads as all zero.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    // Of "layer name.state name".
    int fullPathHash = 0;
    // Counts on past 1: its whole part is the number of completed loops.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    // The authored parameters; values start at their defaults.
    std::vector<AnimatorControllerParameter> parameters;
    // The authored state machine. Code that edits it after the first update calls Rebuild.
    std::vector<AnimatorControllerLayer> layers;
    // With a controller, its layers are the ones played and `layers` is unused.
    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    // Playback speed of every layer.
    float speed = 1.0f;
    bool applyRootMotion = false;
    // Sets the sprite of the renderer beside the animator from the playing states' frames.
    bool driveSprites = true;
    // Keep the playing states while the object is switched off. This animator never rewinds on
    // disabling, so the flag only records the wish.
    bool keepAnimatorStateOnDisable = false;

    // The name's stable 32-bit hash (the same in every run), as states are addressed by it.
    static int StringToHash(std::string_view name);

    // A name that is not a parameter of that type reads as 0 / false and ignores writes, as a
    // state machine does.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // A trigger stays set until a transition uses it up or it is reset.
    bool IsTriggerSet(std::string_view name) const;

    bool HasParameter(std::string_view name, AnimatorControllerParameterType type) const;

    // The position of a parameter of that type in `parameters`, or -1: callers that write
    // every frame look the name up once and pass the position.
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const;
    // By position; a position that is out of range or of another type is ignored.
    void SetFloat(int parameterIndex, float value);
    void SetInteger(int parameterIndex, int value);
    void SetBool(int parameterIndex, bool value);

    // ---- States ----
    // There is a controller to run: at least one layer.
    bool hasController() const { return !Layers().empty(); }
    int layerCount() const { return static_cast<int>(Layers().size()); }
    // Layer 0 weighs 1 always; others start at their default weight.
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);
    int GetLayerIndex(std::string_view layerName) const;
    bool HasState(int layerIndex, int stateHash) const;
    // Switches the layer to the state at once (layer -1: the first layer that has it). Without a
    // time the state restarts unless it is already current, when it goes on from where it is.
    void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    // Blends to the state over a duration in the current state's normalised time; the state
    // starts at the offset (0 without one).
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state being blended to, or all zero outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    // Call after editing `layers` once the animator has run.
    void Rebuild();

    // Moves every layer on by deltaTime seconds of game time (times speed), follows the
    // transitions whose conditions hold, shows the sprite frames, then runs the IK passes.
    void Update(float deltaTime);
    void Update() override;

    // ---- Inverse kinematics (set during onAnimatorIK; kept until changed) ----
    Event<void(int layerIndex)> onAnimatorIK;
    void SetLookAtPosition(const Vector3& lookAtPosition);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    void SetIKPosition(AvatarIKGoal goal, const Vector3& goalPosition);
    void SetIKPositionWeight(AvatarIKGoal goal, float value);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& goalRotation);
    void SetIKRotationWeight(AvatarIKGoal goal, float value);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    Vector3 lookAtPosition() const { return lookAt_.position; }
    float lookAtWeight() const { return lookAt_.weight; }
    // Body, head, eyes and clamp weights.
    Vector4 lookAtFactors() const {
        return {lookAt_.bodyWeight, lookAt_.headWeight, lookAt_.eyesWeight, lookAt_.clampWeight};
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(parameters);
        QV_FIELD(layers);
        QV_FIELD(runtimeAnimatorController);
        QV_FIELD(speed);
        QV_FIELD(applyRootMotion);
        QV_FIELD(driveSprites);
        QV_FIELD(keepAnimatorStateOnDisable);
    }

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    // Per state: its hashes and, per transition, the destination's index and each condition's
    // parameter position (-1 when it names none).
    struct TransitionRuntime {
        int destination = -1;
        std::vector<int> conditionParameters;
    };
    struct StateRuntime {
        int hash = 0;
        int fullPathHash = 0;
        std::vector<TransitionRuntime> transitions;
    };
    struct LayerRuntime {
        std::vector<StateRuntime> states;
        int current = -1;
        float currentTime = 0.0f;  // normalised
        int next = -1;
        float nextTime = 0.0f;  // normalised
        float transitionSeconds = 0.0f;
        float transitionElapsed = 0.0f;
        float weight = 1.0f;
    };
    struct Goal {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAt {
        Vector3 position{0.0f};
        float weight = 0.0f;
        float bodyWeight = 0.0f;
        float headWeight = 1.0f;
        float eyesWeight = 0.0f;
        float clampWeight = 0.5f;
    };

    // Looked up by name among the parameters; values live beside them, made on first use so
    // that authored defaults apply.
    Value* Find(std::string_view name, AnimatorControllerParameterType type);
    const Value* Find(std::string_view name, AnimatorControllerParameterType type) const;
    Value* At(int index, AnimatorControllerParameterType type);
    void SyncValues() const;

    // Builds the run-time view of the layers when they are new or changed in shape.
    void EnsureRuntime() const;
    // The controller's layers when there is one, else the animator's own.
    const std::vector<AnimatorControllerLayer>& Layers() const;
    int FindState(int layerIndex, int stateHash) const;
    int FirstLayerWith(int stateHash) const;
    AnimatorStateInfo Info(int layerIndex, int stateIndex, float normalizedTime) const;
    void AdvanceLayer(int layerIndex, float deltaTime);
    void StartTransition(int layerIndex, int destination, float normalizedDuration,
                         float normalizedOffset);
    bool ConditionsHold(const AnimatorStateTransition& transition,
                        const TransitionRuntime& runtime) const;
    void UseTriggers(const AnimatorStateTransition& transition, const TransitionRuntime& runtime);
    void ShowSprites();

    mutable std::vector<Value> values_;
    mutable std::vector<LayerRuntime> runtime_;
    mutable bool runtimeBuilt_ = false;
    mutable const RuntimeAnimatorController* runtimeFor_ = nullptr;
    Ref<SpriteRenderer> spriteRenderer_;
    bool spriteRendererLooked_ = false;
    Goal goals_[4];
    LookAt lookAt_;
};

}  // namespace engine
