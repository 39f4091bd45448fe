#pragma once
// The run-time global variables, kept across scenes, with the custom text tokens and the
// speech log.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/variables/GVar.h"

namespace QV {

class MainData;
class VarPreset;

// A text that "[token:ID]" stands for in displayed text.
class CustomToken {
public:
    int ID = 0;
    std::string replacementText;

    CustomToken() = default;
    CustomToken(int id, std::string text) : ID(id), replacementText(std::move(text)) {}

    // The text escaped for a save string, and back.
    std::string GetSafeReplacementText() const;
    void SetSafeReplacementText(const std::string& safeText);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(replacementText);
    }
};

// One spoken line, as the speech log keeps it.
class SpeechLog {
public:
    std::string fullText;
    std::string speakerName;
    int lineID = -1;
    std::string textWithRichTextTags;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(fullText);
        QV_FIELD(speakerName);
        QV_FIELD(lineID);
        QV_FIELD(textWithRichTextTags);
    }
};

class RuntimeVariables : public engine::Behaviour {
public:
    std::vector<GVar> globalVars;
    std::vector<CustomToken> customTokens;
    std::vector<SpeechLog> speechLines;
    std::vector<std::string> textEventTokenKeys;

    const std::vector<std::string>& TextEventTokenKeys() const { return textEventTokenKeys; }
    void TextEventTokenKeys(const std::vector<std::string>& value) { textEventTokenKeys = value; }

    // Copies the global variables out of the VariablesManager.
    void TransferFromManager();
    void OnInitPersistentEngine();
    void AssignOptionsLinkedVariables();
    void LinkAllValues();

    void AssignFromPreset(const VarPreset& varPreset, bool ignoreOptionLinked = false);
    void AssignFromPreset(int presetID, bool ignoreOptionLinked = false);
    VarPreset* GetPreset(int presetID);

    // A token set again moves to the end of the list.
    void SetCustomToken(int tokenID, const std::string& replacementText);
    void ClearCustomTokens() { customTokens.clear(); }
    std::string ConvertCustomTokens(const std::string& text) const;
    std::string GetCustomTokensAsString() const;
    void AssignCustomTokensFromString(const std::string& tokenData);

    // A line logged again with the same line ID replaces its earlier entry.
    void AddToSpeechLog(const SpeechLog& log);
    std::vector<SpeechLog> GetSpeechLog() const { return speechLines; }
    void ClearSpeechLog() { speechLines.clear(); }

    // Fills in the custom-token text of the main save record.
    void SaveMainData(MainData& mainData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(globalVars);
        QV_FIELD(customTokens);
        QV_FIELD(speechLines);
        QV_FIELD(textEventTokenKeys);
    }
};

}  // namespace QV
