/*
 * Gives cursor icons their IDs, button names and translated labels. The translation is cached with
 * its tokens still in it, and they are converted on each request, so changing values show up.
 */
#include "qv/cursors/CursorIcon.h"

#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/save/Options.h"
#include "qv/speech/QV_TextType.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

// One pass is enough only for IDs in ascending order, as CursorManager::GetIDArray returns them:
// {0, 1, 3} gives ID 2 and the label "Icon 3".
CursorIcon::CursorIcon(const std::vector<int>& idArray) {
    for (const int used : idArray) {
        if (used == id) ++id;
    }
    label = "Icon " + std::to_string(id + 1);
}

std::string CursorIcon::GetButtonName() const {
    if (label.empty()) return "Icon_" + std::to_string(id);
    std::string name = "Icon_";
    for (char c : label) {
        if (c != ' ') name += c;
    }
    return name;
}

namespace {

std::string Translation(const std::string& label, int lineID, int languageNumber) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    return languages
               ? languages->GetTranslation(label, lineID, languageNumber, QV_TextType::CursorIcon)
               : label;
}

}  // namespace

std::string CursorIcon::GetLabel(int languageNumber) {
    if (languageNumber == Options::GetLanguage()) {
        // An empty cache means "not looked up yet". The cache does not record its language, so it
        // must be cleared or updated when the language changes.
        if (cachedLabel.empty()) UpdateLabel(languageNumber);
        return QuelGame::ConvertTokens(cachedLabel);
    }
    return QuelGame::ConvertTokens(Translation(label, lineID, languageNumber));
}

void CursorIcon::UpdateLabel(int languageNumber) {
    cachedLabel = Translation(label, lineID, languageNumber);
}

void CursorIcon::ClearCache() {
    cachedLabel.clear();
    CursorIconBase::ClearCache();
}

void CursorIcon::Copy(const CursorIcon& other, bool includeTranslation) {
    label = other.label;
    // Without the translation, this icon keeps its own lineID.
    if (includeTranslation) lineID = other.lineID;
    id = other.id;
    dontCycle = other.dontCycle;
    CursorIconBase::Copy(other);
}

QV_TextType CursorIcon::GetTranslationType() const { return QV_TextType::CursorIcon; }

}  // namespace QV
