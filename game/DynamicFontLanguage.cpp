/*
 * Two event subscriptions, held from OnEnable to OnDisable, lead to UpdateFonts, which asks
 * FontFor for the current language's font and sets it on every label in texts.
 */
#include "game/DynamicFontLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "qv/core/EventManager.h"
#include "qv/save/Options.h"

namespace Game {

void DynamicFontLanguage::OnEnable() {
    languageChange_ = QV::EventManager::OnChangeLanguage.Subscribe([this](int) { UpdateFonts(); });
    menuTurnOn_ =
        QV::EventManager::OnMenuTurnOn.Subscribe([this](QV::Menu*, bool) { UpdateFonts(); });
}

void DynamicFontLanguage::OnDisable() {
    languageChange_.Disconnect();
    menuTurnOn_.Disconnect();
}

// The first entry that matches the language and has a font wins; a matching entry without a font
// is passed over, so the default can still apply.
engine::Font* DynamicFontLanguage::FontFor(int language) const {
    for (const PerLanguageFont& entry : perLanguageFonts) {
        if (entry.languageIndex == language && entry.font) return entry.font.get();
    }
    return defaultFont.get();
}

void DynamicFontLanguage::UpdateFonts() {
    engine::Font* font = FontFor(QV::Options::GetLanguage());
    if (!font) return;
    // The search result is stored in texts, so later calls reuse it and do not pick up labels
    // added afterwards.
    if (texts.empty()) {
        std::vector<engine::Text*> found;
        gameObject()->GetComponentsInChildren<engine::Text>(found, true);
        texts.assign(found.begin(), found.end());
    }
    for (const engine::Ref<engine::Text>& text : texts) {
        if (text) text->font = font;
    }
}

}  // namespace Game
