/*
 * Pairs newLabel with lineID, and uses the pair twice: Run gives both to the conversation, and the
 * ITranslatable methods offer both for translation. AssignValues has to bind the conversation
 * before Run.
 */
#pragma once
// Gives one option of a conversation a new, translatable label.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class Conversation;

class ActionDialogOptionRename : public Action, public ITranslatable {
public:
    int optionID = 0;
    std::string newLabel;
    // Translation ID of newLabel; it starts at -1.
    int lineID = -1;
    engine::Ref<Conversation> linkedConversation;
    int constantID = 0;

    // Set by AssignValues and left out of Reflect.
    engine::Ref<Conversation> runtimeLinkedConversation;

    ActionCategory Category() const override { return ActionCategory::Dialogue; }
    std::string Title() const override { return "Rename option"; }
    std::string Description() const override { return "Renames the label of a dialogue option."; }

    void AssignValues() override;
    float Run() override;

    // There is one text only, so the index is ignored here and in GetTranslationID.
    std::string GetTranslatableString(int /*index*/) const override { return newLabel; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(optionID);
        QV_FIELD(newLabel);
        QV_FIELD(lineID);
        QV_FIELD(linkedConversation);
        QV_FIELD(constantID);
    }
};

}  // namespace QV
