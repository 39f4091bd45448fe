/*
 * Imports a translation from a text asset while the game runs and, if asked to, makes it the
 * current language. The import, the lookup and the switch must come in that order, as each relies
 * on the one before.
 */
#include "samples/demo/src/DemoImportTranslation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/KickStarter.h"
#include "qv/save/Options.h"
#include "qv/speech/RuntimeLanguages.h"

namespace qvplay {

float DemoImportTranslation::Run() {
    QV::RuntimeLanguages* languages = QV::KickStarter::runtimeLanguages();
    if (!languages || !file) {
        LogWarning("Cannot import a translation without the languages and a file.");
        return 0.0f;
    }
    languages->ImportRuntimeTranslation(file.get(), languageName, newTextColumn, ignoreEmptyCells,
                                        isRTL);
    // A new language has an index only once it is imported, so the lookup by name cannot come
    // earlier.
    const int index = languages->GetLanguageIndex(languageName);
    // A refused file leaves no language of that name behind; it has told why.
    if (index < 0 || !switchToLanguage) return 0.0f;
    // Set before the line below, where GetLanguageName takes no index and so names the current
    // language.
    QV::Options::SetLanguage(index);
    engine::Log::Info(fmt::format("[Language] now {} (language {}), imported from '{}'",
                                  QV::Options::GetLanguageName(), index, file->name));
    return 0.0f;
}

QV_REGISTER_TYPE(DemoImportTranslation);

}  // namespace qvplay
