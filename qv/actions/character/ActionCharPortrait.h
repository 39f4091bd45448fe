#pragma once
// Replaces the portrait a character shows while speaking; a player who is not in control gets
// it in its stored record too, so that it shows once that player is back.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Char;

class ActionCharPortrait : public Action {
public:
    // The character: the player by playerID (or an Integer or PopUp parameter, which then
    // also becomes playerID), else the parameter's object, the object with the Constant ID,
    // or _char.
    engine::Ref<Char> _char;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    engine::Ref<Char> runtimeChar;
    engine::Ref<engine::Texture> newPortraitGraphic;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Switch Portrait"; }
    std::string Description() const override {
        return "Changes the 'speaking' graphic used by Characters. To display this graphic in a "
               "Menu, place a Graphic element of type Dialogue Portrait in a Menu of Appear "
               "type: When Speech Plays. If the new graphic is placed in a Resources folder, it "
               "will be stored in saved game files.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(_char);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(newPortraitGraphic);
    }
};

}  // namespace QV
