#pragma once
// Gives text labels the font of the current language (or a default) whenever the language
// changes or a menu turns on. With no labels listed, every label under the object is taken.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace Game {

class PerLanguageFont {
public:
    int languageIndex = 0;
    engine::Ref<engine::Font> font;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(languageIndex);
        QV_FIELD(font);
    }
};

class DynamicFontLanguage : public engine::Behaviour {
public:
    engine::Ref<engine::Font> defaultFont;
    std::vector<PerLanguageFont> perLanguageFonts;
    std::vector<engine::Ref<engine::Text>> texts;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateFonts();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(defaultFont);
        QV_FIELD(perLanguageFonts);
        QV_FIELD(texts);
    }

private:
    engine::Font* FontFor(int language) const;

    engine::EventConnection languageChange_;
    engine::EventConnection menuTurnOn_;
};

}  // namespace Game
