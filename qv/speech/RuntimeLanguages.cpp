#include "qv/speech/RuntimeLanguages.h"

namespace QV {

void RuntimeLanguages::OnInitPersistentEngine() {}

void RuntimeLanguages::TransferFromManager() {}

std::string RuntimeLanguages::GetCurrentLanguageText(int /*lineID*/) const { return {}; }

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int /*lineID*/,
                                             int /*language*/, QV_TextType /*textType*/) const {
    return originalText;
}

std::vector<std::string> RuntimeLanguages::GetTranslations(int /*lineID*/) const { return {}; }

bool RuntimeLanguages::LanguageReadsRightToLeft(int /*language*/) const { return false; }

}  // namespace QV
