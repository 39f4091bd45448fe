/*
 * Serves an object's own variables by ID or label and lines them up with their links when a scene
 * is initialised. OnEnable subscribes to the scene event and OnDisable ends the subscription, so a
 * disabled component misses it. Lookups call Download on the match before handing it out, which
 * makes them more than plain reads. The pointers they return lead into vars and last until that
 * vector is resized.
 */
#include "qv/variables/Variables.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"

namespace QV {

GVar* Variables::GetVariable(int id) {
    for (GVar& variable : vars) {
        if (variable.id != id) continue;
        variable.Download(VariableLocation::Component, this);
        return &variable;
    }
    return nullptr;
}

GVar* Variables::GetVariable(const std::string& label) {
    for (GVar& variable : vars) {
        if (variable.label != label) continue;
        variable.Download(VariableLocation::Component, this);
        return &variable;
    }
    return nullptr;
}

GVar* Variables::GetVariable(int id, VariableType type) {
    GVar* variable = GetVariable(id);
    // The type is compared after the lookup, so a variable of the wrong type has had its Download
    // even though the caller gets null.
    return variable && variable->type == type ? variable : nullptr;
}

GVar* Variables::GetVariable(const std::string& label, VariableType type) {
    GVar* variable = GetVariable(label);
    return variable && variable->type == type ? variable : nullptr;
}

std::string Variables::GetTranslatableString(int index) const {
    // These two take a position in vars, not a variable ID; out of range gives an empty string
    // here and -1 below.
    if (index < 0 || index >= static_cast<int>(vars.size())) return {};
    return vars[static_cast<size_t>(index)].GetTranslatableString(0);
}

int Variables::GetTranslationID(int index) const {
    if (index < 0 || index >= static_cast<int>(vars.size())) return -1;
    return vars[static_cast<size_t>(index)].GetTranslationID(0);
}

void Variables::Start() {
    // With no persistent engine there is nothing to do at this point. Otherwise the scene event
    // may make the same call again for a variable.
    if (!KickStarter::persistentEngine()) return;
    for (GVar& variable : vars) variable.CreateRuntimeTranslations();
}

void Variables::OnEnable() {
    initialiseScene_ = EventManager::OnInitialiseScene.Subscribe([this]() { OnInitialiseScene(); });
}

void Variables::OnDisable() {
    initialiseScene_.Disconnect();
}

void Variables::OnInitialiseScene() {
    for (GVar& variable : vars) {
        variable.CreateRuntimeTranslations();
        // The flag picks which side wins at scene start: set, the linked value replaces the
        // variable's; clear, the variable's value is sent out to the link.
        if (variable.updateLinkOnStart) {
            variable.Download(VariableLocation::Component, this);
        } else {
            variable.Upload(VariableLocation::Component, this);
        }
    }
}

}  // namespace QV
