#pragma once
// One variable: a typed value with a label and an ID, global, local to a scene, or on a
// Variables component. Setters raise the variable-change event when the value changed; they
// never push the value to its link (that is Upload, for whoever wants the link updated).

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/variables/VariableType.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class PopUpLabelData;
class PresetValue;
class Variables;
enum class QV_TextType;

class GVar {
public:
    std::string label;
    int id = 0;
    VariableType type = VariableType::Boolean;
    int val = 0;
    float floatVal = 0.0f;
    std::string textVal;
    engine::Ref<engine::GameObject> gameObjectVal;
    GameObjectParameterReferences gameObjectSaveReferences =
        GameObjectParameterReferences::ReferenceSceneInstance;
    engine::Ref<engine::Object> objectVal;
    std::vector<std::string> popUps;
    engine::Vector3 vector3Val{0.0f, 0.0f, 0.0f};
    VarLink link = VarLink::None;
    std::string visualScriptVar;
    bool updateLinkOnStart = false;
    bool canTranslate = true;
    int popUpID = 0;
    bool ignorePresets = false;
    int textValLineID = -1;
    int popUpsLineID = -1;
    float backupFloatVal = 0.0f;
    int backupVal = 0;
    std::vector<std::string> runtimeTranslations;

    GVar() = default;
    // A new variable with the lowest ID not in use.
    explicit GVar(std::span<const int> idArray);
    // The run-time copy of an authored variable: translations are made afresh.
    GVar(const GVar& assetVariable);
    GVar& operator=(const GVar& other) = default;
    GVar(GVar&&) = default;
    GVar& operator=(GVar&&) = default;

    bool BooleanValue() const { return val == 1; }
    void BooleanValue(bool value);
    int IntegerValue() const { return val; }
    void IntegerValue(int value);
    float FloatValue() const { return floatVal; }
    void FloatValue(float value);
    const std::string& TextValue() const { return textVal; }
    void TextValue(const std::string& value);
    void SetStringValue(const std::string& newValue, int lineID = -1);
    std::string PopUpValue() const;
    engine::Vector3 Vector3Value() const { return vector3Val; }
    void Vector3Value(const engine::Vector3& value);
    engine::GameObject* GameObjectValue() const { return gameObjectVal.get(); }
    void GameObjectValue(engine::GameObject* value);
    engine::Object* EngineObjectValue() const { return objectVal.get(); }
    void EngineObjectValue(engine::Object* value);

    bool SavePrefabReference() const {
        return type == VariableType::GameObject &&
               gameObjectSaveReferences == GameObjectParameterReferences::ReferencePrefab;
    }

    std::string GetValue(int languageNumber = 0) const;
    std::string GetPopUpForIndex(int index, int language = 0) const;
    int GetNumPopUpValues() const;
    std::string GetPopUpsString() const;

    void CreateRuntimeTranslations();
    bool HasTranslations() const;
    const std::vector<std::string>& GetTranslations() const { return runtimeTranslations; }

    void CopyFromVariable(GVar* oldVar, VariableLocation oldLocation, bool skipDownload = false);
    void AssignPreset(const PresetValue& presetValue);
    void BackupValue();
    void RestoreBackupValue();
    void Upload(VariableLocation location = VariableLocation::Global,
                Variables* variables = nullptr);
    void Download(VariableLocation location = VariableLocation::Global,
                  Variables* variables = nullptr);
    bool IsGlobalVariable() const;
    // Whether this very variable is an element of the list (not an equal copy): an address
    // test, so membership costs the same however long the list is.
    bool IsIn(const std::vector<GVar>& list) const;
    void AssignUniqueID(std::span<const int> idArray);
    std::string ToString() const;

    std::string GetTranslatableString(int index) const;
    int GetTranslationID(int index) const;
    QV_TextType GetTranslationType(int index) const;

    // A float for an integer field: truncated toward zero; NaN gives 0 and values past the
    // integer range the nearest limit, each with a warning.
    static int FloatToInt(float value);
    // Within float tolerance: |a - b| < max(1e-6 * max(|a|, |b|), 8 * smallest float).
    static bool Approximately(float a, float b);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(id);
        QV_FIELD(type);
        QV_FIELD(val);
        QV_FIELD(floatVal);
        QV_FIELD(textVal);
        QV_FIELD(gameObjectVal);
        QV_FIELD(gameObjectSaveReferences);
        QV_FIELD(objectVal);
        QV_FIELD(popUps);
        QV_FIELD(vector3Val);
        QV_FIELD(link);
        QV_FIELD(visualScriptVar);
        QV_FIELD(updateLinkOnStart);
        QV_FIELD(canTranslate);
        QV_FIELD(popUpID);
        QV_FIELD(ignorePresets);
        QV_FIELD(textValLineID);
        QV_FIELD(popUpsLineID);
        QV_FIELD(backupFloatVal);
        QV_FIELD(backupVal);
        QV_FIELD(runtimeTranslations);
    }

private:
    PopUpLabelData* SharedLabels() const;
    void RaiseChange();
};

}  // namespace QV
