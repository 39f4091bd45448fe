/*
 * Holds the working copies of the global variables and moves their values between links, presets
 * and save data. TransferFromManager has to fill the list first, since the linking and preset
 * methods work on what it holds. Custom tokens are kept in an ordered list that is applied to text
 * in sequence and written to a save as one string. The speech log is a plain list in which a
 * line's latest entry comes last.
 */
#include "qv/variables/RuntimeVariables.h"

#include <algorithm>
#include <charconv>

#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/save/MainData.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/VarPreset.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

std::string CustomToken::GetSafeReplacementText() const {
    return QuelGame::PrepareStringForSaving(replacementText);
}

void CustomToken::SetSafeReplacementText(const std::string& safeText) {
    replacementText = QuelGame::PrepareStringForLoading(safeText);
}

// Refills the list from copies, so later changes do not touch the manager's own variables.
// Pointers into the old list are no longer valid afterwards, which is why Timer checks its cached
// one. Without a manager the present list is kept.
void RuntimeVariables::TransferFromManager() {
    VariablesManager* manager = KickStarter::variablesManager();
    if (!manager) return;
    globalVars.clear();
    globalVars.reserve(manager->vars.size());
    for (const GVar& assetVariable : manager->vars) {
        globalVars.emplace_back(assetVariable);
        globalVars.back().CreateRuntimeTranslations();
    }
}

void RuntimeVariables::OnInitPersistentEngine() {
    // The stored option values go in first; otherwise an Upload in LinkAllValues would send out
    // values from before they were applied.
    AssignOptionsLinkedVariables();
    LinkAllValues();
}

void RuntimeVariables::AssignOptionsLinkedVariables() {
    if (!KickStarter::variablesManager()) return;
    if (!Options::optionsData || Options::optionsData->linkedVariables.empty()) return;
    if (SaveSystem* save = KickStarter::saveSystem())
        save->AssignVariables(Options::optionsData->linkedVariables, true);
}

// Only links to options data and to game code are handled at this point. updateLinkOnStart decides
// which side wins: the link's value when set, the variable's own when not.
void RuntimeVariables::LinkAllValues() {
    for (GVar& variable : globalVars) {
        if (variable.link != VarLink::OptionsData && variable.link != VarLink::CustomScript)
            continue;
        if (variable.updateLinkOnStart) {
            variable.Download(VariableLocation::Global);
        } else {
            variable.Upload(VariableLocation::Global);
        }
    }
}

// Each changed variable is uploaded straight away so that its link agrees with the preset. With
// ignoreOptionLinked, the variables tied to options keep their values.
void RuntimeVariables::AssignFromPreset(const VarPreset& varPreset, bool ignoreOptionLinked) {
    for (GVar& variable : globalVars) {
        const PresetValue* value = varPreset.GetPresetValue(variable.id);
        if (!value) continue;
        if (ignoreOptionLinked && variable.link == VarLink::OptionsData) continue;
        variable.AssignPreset(*value);
        variable.Upload(VariableLocation::Global);
    }
}

void RuntimeVariables::AssignFromPreset(int presetID, bool ignoreOptionLinked) {
    if (const VarPreset* preset = GetPreset(presetID))
        AssignFromPreset(*preset, ignoreOptionLinked);
}

VarPreset* RuntimeVariables::GetPreset(int presetID) {
    VariablesManager* manager = KickStarter::variablesManager();
    return manager ? manager->GetPreset(presetID) : nullptr;
}

void RuntimeVariables::SetCustomToken(int tokenID, const std::string& replacementText) {
    const auto it = std::find_if(customTokens.begin(), customTokens.end(),
                                 [tokenID](const CustomToken& t) { return t.ID == tokenID; });
    // Removing the old entry first keeps one entry per ID for tokens set through here.
    if (it != customTokens.end()) customTokens.erase(it);
    customTokens.emplace_back(tokenID, replacementText);
}

// Tokens are applied in list order, so a replacement may itself hold the marker of a later token.
// If 1 stands for "[token:2]" and 2 for "x", "[token:1]" becomes "x" when 1 is listed first, but
// stays "[token:2]" when 2 is.
std::string RuntimeVariables::ConvertCustomTokens(const std::string& text) const {
    if (text.find("[token:") == std::string::npos) return text;
    std::string result = text;
    for (const CustomToken& token : customTokens) {
        const std::string key = "[token:" + std::to_string(token.ID) + "]";
        size_t at = 0;
        while ((at = result.find(key, at)) != std::string::npos) {
            result.replace(at, key.size(), token.replacementText);
            // Searching resumes after the inserted text, so a replacement that holds its own
            // marker cannot loop for ever.
            at += token.replacementText.size();
        }
    }
    return result;
}

// Gives, for example, "1:Bob|2:Ann". The text goes through the save escaping because the reader
// splits at every '|'.
std::string RuntimeVariables::GetCustomTokensAsString() const {
    std::string text;
    for (const CustomToken& token : customTokens) {
        if (!text.empty()) text += '|';
        text += std::to_string(token.ID);
        text += ':';
        text += token.GetSafeReplacementText();
    }
    return text;
}

// Reverses GetCustomTokensAsString. An empty string returns before the list is cleared, so the
// present tokens stay.
void RuntimeVariables::AssignCustomTokensFromString(const std::string& tokenData) {
    if (tokenData.empty()) return;
    customTokens.clear();
    size_t start = 0;
    while (start <= tokenData.size()) {
        size_t end = tokenData.find('|', start);
        if (end == std::string::npos) end = tokenData.size();
        const std::string_view piece(tokenData.data() + start, end - start);
        // Only the first ':' separates the ID from the text, so further colons belong to the text.
        const size_t colon = piece.find(':');
        if (colon == std::string_view::npos) {
            QVDebug::LogWarning("Skipping custom token data '" + std::string(piece) +
                                "' - it has no ':' between the ID and the text.");
        } else {
            int id = 0;
            const std::string_view idText = piece.substr(0, colon);
            const auto parsed = std::from_chars(idText.data(), idText.data() + idText.size(), id);
            // The whole ID must be a number: "12x" becomes 0, as does an empty or overflowing one.
            if (parsed.ec != std::errc() || parsed.ptr != idText.data() + idText.size()) id = 0;
            CustomToken token;
            token.ID = id;
            token.SetSafeReplacementText(std::string(piece.substr(colon + 1)));
            customTokens.push_back(std::move(token));
        }
        start = end + 1;
    }
}

void RuntimeVariables::AddToSpeechLog(const SpeechLog& log) {
    // Lines with a negative ID cannot be told apart by it, so they are all kept.
    if (log.lineID >= 0) {
        const auto it = std::find_if(speechLines.begin(), speechLines.end(),
                                     [&](const SpeechLog& l) { return l.lineID == log.lineID; });
        if (it != speechLines.end()) speechLines.erase(it);
    }
    speechLines.push_back(log);
}

void RuntimeVariables::SaveMainData(MainData& mainData) {
    // Linked variables are pulled first so that the save holds their current values, not the last
    // ones copied here.
    GlobalVariables::DownloadAll();
    mainData.runtimeVariablesData =
        SaveSystem::CreateVariablesData(globalVars, false, VariableLocation::Global);
    mainData.customTokenData = GetCustomTokensAsString();
}

}  // namespace QV
