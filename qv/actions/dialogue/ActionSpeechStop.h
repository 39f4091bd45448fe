#pragma once
// Ends playing speech at once, limited by blocking or background lines and by speaker.

#include <string>

#include "qv/actionlists/Action.h"
#include "qv/speech/SpeechMenuFilters.h"

namespace QV {

class ActionSpeechStop : public Action {
public:
    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
    SpeechMenuType speechMenuType = SpeechMenuType::All;
    // Character names between ";" marks, for the specific-character types.
    std::string limitToCharacters;
    // Also turns the subtitle menus off at once.
    bool forceMenus = false;

    ActionCategory Category() const override { return ActionCategory::Dialogue; }
    std::string Title() const override { return "Stop speech"; }
    std::string Description() const override {
        return "Ends any currently-playing speech instantly.";
    }

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(speechMenuLimit);
        QV_FIELD(speechMenuType);
        QV_FIELD(limitToCharacters);
        QV_FIELD(forceMenus);
    }
};

}  // namespace QV
