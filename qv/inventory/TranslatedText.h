#pragma once
// The one way inventory texts (labels, titles) pick their language.

#include <string>

namespace QV {

// The authored text for language 0 or when no translation exists; else the translation of
// the speech line in that language.
std::string TranslatedText(const std::string& original, int lineID, int language);

}  // namespace QV
