/*
 * Delegates animation to an engine object chosen by class name. Assigning values makes or reuses
 * that engine, lets it resolve its own settings, and then fills in the names and the player's
 * shapeable; Run and Skip afterwards hand over to the same engine. The action passes itself along
 * each time, so its public fields are the state the two share.
 */
#include "qv/actions/object/ActionAnim.h"

#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"

namespace QV {

ActionAnim::ActionAnim() = default;
// Defined here because the header only forward-declares AnimEngine, and destroying the unique_ptr
// needs the complete type.
ActionAnim::~ActionAnim() = default;

AnimEngine* ActionAnim::ResetAnimationEngine() {
    // A kind named "Legacy" gives "AnimEngine_Legacy". The custom kind with an empty class name
    // also keeps the name built this way.
    std::string className = "AnimEngine_" + std::string(engine::EnumName(animationEngine));
    if (animationEngine == AnimationEngine::Custom && !customClassName.empty()) {
        className = customClassName;
    }
    // An engine of the right class is kept along with its state. If creation fails the pointer
    // stays null, so the next call tries again.
    if (!animEngine || animEngine->ClassName() != className) {
        animEngine = AnimEngine::Create(className);
        if (animEngine) animEngine->Declare(nullptr);
    }
    return animEngine.get();
}

bool ActionAnim::PlayerBlendShape() const {
    // The state-machine engines read the state-machine method.
    const bool stateMachine = animationEngine == AnimationEngine::StateMachine ||
                              animationEngine == AnimationEngine::SpritesNativeComplex;
    const bool blendShape = stateMachine ? methodStateMachine == AnimMethodStateMachine::BlendShape
                                         : method == AnimMethod::BlendShape;
    return isPlayer && blendShape;
}

void ActionAnim::AssignValues(std::vector<ActionParameter>* parameters) {
    // Cleared so that a repeated run does not start with the flag left by the last one.
    enteredCorrectState = false;
    if (AnimEngine* engine = ResetAnimationEngine()) {
        engine->ActionAnimAssignValues(this, parameters);
    }
    parameterName = AssignString(parameters, parameterNameID, parameterName);
    clip2D = AssignString(parameters, clip2DParameterID, clip2D);
    // Done after the engine's own assignment, so the player's shapeable, or null, is what remains
    // for the run.
    if (PlayerBlendShape()) {
        const Player* player = KickStarter::player();
        runtimeShapeObject = player ? player->GetComponent<Shapeable>() : nullptr;
    }
}

float ActionAnim::Run() {
    // Only warns; the engine is still run and has to cope with the null shapeable.
    if (PlayerBlendShape() && !runtimeShapeObject) {
        LogWarning("Cannot BlendShape Player since cannot find Shapeable script on Player.");
    }
    // The kind was matched when the values were assigned, before the run.
    AnimEngine* engine = animEngine ? animEngine.get() : ResetAnimationEngine();
    if (!engine) {
        LogWarning("Could not create animation engine!");
        return 0.0f;
    }
    return engine->ActionAnimRun(this);
}

void ActionAnim::Skip() {
    AnimEngine* engine = animEngine ? animEngine.get() : ResetAnimationEngine();
    if (engine) engine->ActionAnimSkip(this);
}

std::string ActionAnim::Label() {
    // Resets instead of reusing blindly, so the label follows a changed kind; this can replace the
    // engine.
    AnimEngine* engine = ResetAnimationEngine();
    return engine ? engine->ActionAnimLabel(this) : std::string();
}

void ActionAnim::ReportWarning(const std::string& message, const engine::Object* context) const {
    QVDebug::LogWarning(message, nullptr, this, context);
}

}  // namespace QV
