#include "qv/actions/object/ActionAnim.h"

#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/QVDebug.h"

namespace QV {

ActionAnim::ActionAnim() = default;
ActionAnim::~ActionAnim() = default;

AnimEngine* ActionAnim::ResetAnimationEngine() {
    std::string className = "AnimEngine_" + std::string(engine::EnumName(animationEngine));
    if (animationEngine == AnimationEngine::Custom && !customClassName.empty()) {
        className = customClassName;
    }
    if (!animEngine || animEngine->ClassName() != className) {
        animEngine = AnimEngine::Create(className);
        if (animEngine) animEngine->Declare(nullptr);
    }
    return animEngine.get();
}

void ActionAnim::AssignValues(std::vector<ActionParameter>* parameters) {
    enteredCorrectState = false;
    if (AnimEngine* engine = ResetAnimationEngine()) {
        engine->ActionAnimAssignValues(this, parameters);
    }
}

float ActionAnim::Run() {
    // The kind was matched when the values were assigned, before the run.
    AnimEngine* engine = animEngine ? animEngine.get() : ResetAnimationEngine();
    return engine ? engine->ActionAnimRun(this) : 0.0f;
}

void ActionAnim::Skip() {
    AnimEngine* engine = animEngine ? animEngine.get() : ResetAnimationEngine();
    if (engine) engine->ActionAnimSkip(this);
}

std::string ActionAnim::Label() {
    AnimEngine* engine = ResetAnimationEngine();
    return engine ? engine->ActionAnimLabel(this) : std::string();
}

void ActionAnim::ReportWarning(const std::string& message, const engine::Object* context) const {
    QVDebug::LogWarning(message, nullptr, this, context);
}

}  // namespace QV
