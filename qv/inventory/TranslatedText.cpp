/*
 * Looks up a text's translation in the runtime languages and falls back to the authored text when
 * there is none.
 */
#include "qv/inventory/TranslatedText.h"

#include <vector>

#include "qv/core/KickStarter.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

std::string TranslatedText(const std::string& original, int lineID, int language) {
    if (language <= 0 || lineID < 0) return original;
    RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return original;
    const std::vector<std::string> translations = languages->GetTranslations(lineID);
    // Language 0 is the authored text, so translations start at language 1: language 3 reads index
    // 2.
    const size_t index = static_cast<size_t>(language - 1);
    if (index >= translations.size() || translations[index].empty()) return original;
    return translations[index];
}

// Language and line are passed on unchecked; the lookup itself decides on the fallback.
std::string TranslatedText(const std::string& original, int lineID, int language,
                           QV_TextType textType) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    return languages ? languages->GetTranslation(original, lineID, language, textType) : original;
}

}  // namespace QV
