/*
 * Holds one text and its line ID, and listens for language changes only between OnEnable and
 * OnDisable. A change made while it is disabled does not reach the text.
 */
#include "game/CustomTranslatableExample.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

void CustomTranslatableExample::OnEnable() {
    changeLanguageConnection_ = EventManager::OnChangeLanguage.Subscribe([this](int) {
        if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
            myCustomText = languages->GetTranslation(myCustomLineID);
        }
    });
}

void CustomTranslatableExample::OnDisable() {
    changeLanguageConnection_.Disconnect();
}

// The index is ignored because there is just one text to translate.
std::string CustomTranslatableExample::GetTranslatableString(int) const {
    return myCustomText;
}

int CustomTranslatableExample::GetTranslationID(int) const {
    return myCustomLineID;
}

}  // namespace QV
