/*
 * Keeps one variable and its animator parameter in step, in a direction set by the variable's
 * link. Enabling or starting the component resolves the variable once and makes a first exchange.
 * After that, Update pushes an ordinary variable's value to the animator, while a CustomScript
 * variable is exchanged when an upload or download event names it. Around a save, the prepare
 * event copies the parameter to text, downloads read that text in place of the animator, and the
 * finish or failure event empties it again.
 */
#include "qv/variables/LinkVariableToAnimator.h"

#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/formats/FloatText.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/Variables.h"

namespace QV {

std::string LinkVariableToAnimator::ObjectText() const {
    return gameObject()->name;
}

// A missing animator gives a warning but does not stop the set-up: the events are still
// subscribed, and the handlers test the animator themselves.
void LinkVariableToAnimator::OnEnable() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator) {
        QVDebug::LogWarning(
            "No Animator component found for Link Variable To Animator on " + ObjectText(),
            gameObject());
    }
    // This try can come too early, for instance while the variables reference is unset. Start
    // fills that reference and tries again, as do the upload, download and prepare-save handlers.
    AssignVariable();
    download_ = EventManager::OnDownloadVariable.Subscribe(
        [this](GVar* variable, Variables* store) { OnDownload(variable, store); });
    upload_ = EventManager::OnUploadVariable.Subscribe(
        [this](GVar* variable, Variables* store) { OnUpload(variable, store); });
    prepareSave_ = EventManager::OnPrepareSaveThread.Subscribe(
        [this](SaveFile* saveFile) { OnPrepareSaveThread(saveFile); });
    saveFailed_ = EventManager::OnFailSaving.Subscribe([this](int) { ClearBackup(); });
    saveFinished_ = EventManager::OnFinishSaving.Subscribe([this](SaveFile*) { ClearBackup(); });
}

// The handlers capture this, so they must not stay connected once the component is off. The
// resolved variable is kept, so enabling again does not repeat the first exchange.
void LinkVariableToAnimator::OnDisable() {
    download_.Disconnect();
    upload_.Disconnect();
    prepareSave_.Disconnect();
    saveFailed_.Disconnect();
    saveFinished_.Disconnect();
}

void LinkVariableToAnimator::Start() {
    if (variableLocation == LinkableVariableLocation::Component && !variables) {
        variables = GetComponent<Variables>();
        if (!variables) {
            QVDebug::LogWarning(
                "No Variables component found for Link Variable To Animator on " + ObjectText(),
                gameObject());
            return;
        }
    }
    if (sharedVariableName.empty()) {
        QVDebug::LogWarning(
            "No shared variable name set for Link Variable To Animator on " + ObjectText(),
            gameObject());
        return;
    }
    AssignVariable();
}

// Returns at once when a variable is already linked. That also ends the recursion, because
// OnDownload and OnUpload call back here after linkedVariable_ has been set. If two component
// variables share the label, the first one wins.
void LinkVariableToAnimator::AssignVariable() {
    if (linkedVariable_ || sharedVariableName.empty()) return;
    if (variableLocation == LinkableVariableLocation::Component) {
        if (!variables) return;
        for (GVar& variable : variables->vars) {
            if (variable.label == sharedVariableName) {
                linkedVariable_ = &variable;
                break;
            }
        }
    } else {
        linkedVariable_ = GlobalVariables::GetVariable(sharedVariableName, false);
    }
    if (linkedVariable_) {
        // Both handlers ignore a variable whose link is not CustomScript, so an ordinary one first
        // reaches the animator in the next Update.
        if (linkedVariable_->updateLinkOnStart) {
            OnDownload(linkedVariable_, variables.get());
        } else {
            OnUpload(linkedVariable_, variables.get());
        }
    } else if (KickStarter::persistentEngine() && GlobalVariables::GetAllVars()) {
        // Reported only when the persistent engine and the global list exist; before that, a
        // failed lookup stays silent and a later call tries again.
        QVDebug::LogWarning("Variable '" + sharedVariableName +
                                "' was not found for Link Variable To Animator on " + ObjectText(),
                            gameObject());
    }
}

// The variable's type picks the parameter type, with a pop-up stored as the integer index of its
// choice. Other variable types have no matching parameter here and are left alone.
void LinkVariableToAnimator::WriteToAnimator() {
    engine::Animator* target = animator.get();
    if (!target || !linkedVariable_) return;
    engine::AnimatorControllerParameterType type;
    switch (linkedVariable_->type) {
        case VariableType::Boolean:
            type = engine::AnimatorControllerParameterType::Bool;
            break;
        case VariableType::Integer:
        case VariableType::PopUp:
            type = engine::AnimatorControllerParameterType::Int;
            break;
        case VariableType::Float:
            type = engine::AnimatorControllerParameterType::Float;
            break;
        default:
            return;
    }
    // The parameter's position is looked up once per animator, not every frame.
    if (cachedAnimator_ != target) {
        parameterIndex_ = target->ParameterIndex(sharedVariableName, type);
        cachedAnimator_ = target;
    }
    switch (type) {
        case engine::AnimatorControllerParameterType::Bool:
            // Booleans are held in val as a number, and only 1 counts as true.
            target->SetBool(parameterIndex_, linkedVariable_->val == 1);
            break;
        case engine::AnimatorControllerParameterType::Int:
            target->SetInteger(parameterIndex_, linkedVariable_->val);
            break;
        default:
            target->SetFloat(parameterIndex_, linkedVariable_->floatVal);
            break;
    }
}

// A CustomScript variable is left out because its value lives in the animator: writing every frame
// would overwrite what game code had set there.
void LinkVariableToAnimator::Update() {
    if (linkedVariable_ && linkedVariable_->link != VarLink::CustomScript) WriteToAnimator();
}

// Pulls the parameter into the variable. The event can name any variable, so one that is not this
// component's own is ignored.
void LinkVariableToAnimator::OnDownload(GVar* variable, Variables*) {
    AssignVariable();
    if (!variable || variable != linkedVariable_ || variable->link != VarLink::CustomScript) return;
    engine::Animator* source = animator.get();
    // Text is present only between the prepare event and the end of the save, so at other times
    // the live parameter is read.
    const bool useBackup = !saveDataBackup.empty();
    switch (variable->type) {
        case VariableType::Boolean:
            if (useBackup) {
                variable->BooleanValue(saveDataBackup == "1");
            } else if (source) {
                variable->BooleanValue(source->GetBool(sharedVariableName));
            }
            break;
        case VariableType::Integer:
        case VariableType::PopUp: {
            int parsed = 0;
            const char* end = saveDataBackup.data() + saveDataBackup.size();
            const auto result = std::from_chars(saveDataBackup.data(), end, parsed);
            // The whole text has to be a number: "12" gives 12, but "12x" stops before the end and
            // falls back to the animator.
            if (useBackup && result.ec == std::errc() && result.ptr == end) {
                variable->IntegerValue(parsed);
            } else if (source) {
                variable->IntegerValue(source->GetInteger(sharedVariableName));
            }
            break;
        }
        case VariableType::Float: {
            const auto parsed = engine::FloatText::ParseFloat(saveDataBackup);
            if (useBackup && parsed) {
                variable->FloatValue(*parsed);
            } else if (source) {
                variable->FloatValue(source->GetFloat(sharedVariableName));
            }
            break;
        }
        default:
            break;
    }
}

void LinkVariableToAnimator::OnUpload(GVar* variable, Variables*) {
    AssignVariable();
    if (!variable || variable != linkedVariable_ || variable->link != VarLink::CustomScript) return;
    WriteToAnimator();
}

// Copies the live parameter to text before the save is written. There is no link test here, but
// only a CustomScript variable reads the text back, in OnDownload.
void LinkVariableToAnimator::OnPrepareSaveThread(SaveFile*) {
    AssignVariable();
    engine::Animator* source = animator.get();
    if (!linkedVariable_ || !source) return;
    // The save writer's thread may pull this variable: it reads this text, never the animator.
    switch (linkedVariable_->type) {
        case VariableType::Boolean:
            // OnDownload compares with "1", so these two texts must stay in step with it.
            saveDataBackup = source->GetBool(sharedVariableName) ? "1" : "0";
            break;
        case VariableType::Integer:
        case VariableType::PopUp:
            saveDataBackup = std::to_string(source->GetInteger(sharedVariableName));
            break;
        case VariableType::Float:
            saveDataBackup = engine::FloatText::Format(source->GetFloat(sharedVariableName));
            break;
        default:
            break;
    }
}

// Has to run after a failed save as well as a finished one, or later downloads would go on
// returning the old text instead of the live parameter.
void LinkVariableToAnimator::ClearBackup() {
    saveDataBackup.clear();
}

}  // namespace QV
