#pragma once
// Gives a character a new, translatable display name; a player who is not in the scene gets
// it in its stored record.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class Char;

class ActionCharRename : public Action, public ITranslatable {
public:
    engine::Ref<Char> _char;
    int _charID = 0;
    bool isPlayer = false;
    int playerID = -1;
    std::string newName;
    int lineID = -1;

    engine::Ref<Char> runtimeChar;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Rename"; }
    std::string Description() const override {
        return "Changes the display name of a Character when subtitles are used.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    std::string GetTranslatableString(int /*index*/) const override { return newName; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(_char);
        QV_FIELD(_charID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(newName);
        QV_FIELD(lineID);
    }
};

}  // namespace QV
