/*
 * Pairs an action with one translatable text: the newName and lineID that Run gives the hotspot
 * are also what the ITranslatable getters report.
 */
#pragma once
// Gives a hotspot (or an NPC's hotspot) a new, translatable display name.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class Hotspot;

class ActionRename : public Action, public ITranslatable {
public:
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Hotspot> hotspot;
    // AssignValues writes its result back here, so the getter below then reports the assigned
    // name.
    std::string newName;
    int newNameParameterID = -1;
    int lineID = -1;

    // Filled by AssignValues, which must run before Run; while it is null, Run changes nothing.
    engine::Ref<Hotspot> runtimeHotspot;

    ActionCategory Category() const override { return ActionCategory::Hotspot; }
    std::string Title() const override { return "Rename"; }
    std::string Description() const override {
        return "Renames a Hotspot, or an NPC with a Hotspot component.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // There is one text, so both getters ignore the index.
    std::string GetTranslatableString(int /*index*/) const override { return newName; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
        QV_FIELD(hotspot);
        QV_FIELD(newName);
        QV_FIELD(newNameParameterID);
        QV_FIELD(lineID);
    }
};

}  // namespace QV
