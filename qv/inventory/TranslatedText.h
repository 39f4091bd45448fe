#pragma once
// The one way inventory texts (labels, titles) pick their language.

#include <string>

namespace QV {

enum class QV_TextType;

// The authored text for language 0 or when no translation exists; else the translation of
// the speech line in that language.
std::string TranslatedText(const std::string& original, int lineID, int language);
// Through the languages' lookup for a text of that type (types the settings do not translate
// stay as written); the authored text without languages.
std::string TranslatedText(const std::string& original, int lineID, int language,
                           QV_TextType textType);

}  // namespace QV
