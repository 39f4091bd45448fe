#pragma once
// Binds one variable, global or on a Variables component, to the animator parameter of the
// same name. An ordinary variable drives the parameter every frame; a variable linked to
// game code (CustomScript) keeps its value in the animator through the upload and download
// events, so the animator is its storage and the value still survives saving.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/variables/VariableType.h"

namespace engine {
class Animator;
}

namespace QV {

class GVar;
class SaveFile;
class Variables;

class LinkVariableToAnimator : public engine::Behaviour {
public:
    std::string sharedVariableName;
    engine::Ref<Variables> variables;
    engine::Ref<engine::Animator> animator;
    LinkableVariableLocation variableLocation = LinkableVariableLocation::Component;
    // The parameter's value as text while a save is being written; empty otherwise.
    std::string saveDataBackup;

    GVar* linkedVariable() const { return linkedVariable_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(sharedVariableName);
        QV_FIELD(variables);
        QV_FIELD(animator);
        QV_FIELD(variableLocation);
    }

private:
    void AssignVariable();
    void OnDownload(GVar* variable, Variables* store);
    void OnUpload(GVar* variable, Variables* store);
    void OnPrepareSaveThread(SaveFile* saveFile);
    void ClearBackup();
    void WriteToAnimator();
    std::string ObjectText() const;

    // Resolved once; component variables live in their component's list.
    GVar* linkedVariable_ = nullptr;
    // Which animator the parameter position was found in; compared, never followed.
    const engine::Animator* cachedAnimator_ = nullptr;
    int parameterIndex_ = -1;
    engine::EventConnection download_, upload_, prepareSave_, saveFailed_, saveFinished_;
};

}  // namespace QV
