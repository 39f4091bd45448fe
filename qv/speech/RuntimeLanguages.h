#pragma once
// The languages and translations in play, kept on the persistent engine object. Inert until
// translation lands: there is only the original language.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/save/MainData.h"

namespace QV {

// The kind of a translatable text; its values come with the translation system.
enum class QV_TextType;

class RuntimeLanguages : public engine::Behaviour {
public:
    // Takes the languages and translations over from the SpeechManager.
    void OnInitPersistentEngine();
    void TransferFromManager();

    // The text of a speech line in the current language.
    std::string GetCurrentLanguageText(int lineID) const;
    // An authored text in the given language; the text itself while there are no translations.
    std::string GetTranslation(const std::string& originalText, int lineID, int language,
                               QV_TextType textType) const;
    // The translations of a line, one per language after the original; empty for none.
    std::vector<std::string> GetTranslations(int lineID) const;
    bool LanguageReadsRightToLeft(int language) const;

    // The spoken-lines field of the main save record.
    MainData SaveMainData(MainData mainData) { return mainData; }
    void LoadMainData(const MainData& mainData) { (void)mainData; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
