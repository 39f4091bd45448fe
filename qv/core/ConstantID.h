#pragma once
// An integer identity for a scene object that stays the same across runs and saves, so that
// lists, parameters and save records can name the object. Registered while enabled. Also the
// home of the list codecs that save records use, and the base of remembered components.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/formats/FloatText.h"
#include "qv/core/ConstantIDManager.h"
#include "engine/routines/Routine.h"

namespace engine {
class Scene;
}  // namespace engine

namespace QV {

enum class AutoManual { Automatic = 0, Manual = 1 };
QV_ENUM_TABLE(AutoManual, {AutoManual::Automatic, "Automatic"}, {AutoManual::Manual, "Manual"})

class ConstantID : public engine::Behaviour {
public:
    int constantID = 0;
    bool retainInPrefab = false;
    AutoManual autoManual = AutoManual::Automatic;

    // The identity changes through here so that the registry's index follows it.
    void SetManualID(int _id);

    // The object's save record as text; remembered components return theirs.
    virtual std::string SaveData() { return {}; }
    // Scene-start handler; remembered components override it.
    virtual void OnInitialiseScene() {}

    // Applies a save record made by SaveData; remembered components override it.
    virtual void LoadData(const std::string& stringData) { (void)stringData; }
    // The same over as many frames as the component needs; the base applies it at once.
    virtual engine::Routine LoadDataCo(std::string stringData);
    // Lower orders are restored first.
    virtual int LoadOrder() const { return 0; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The engine's own per-object searches stay reachable beside the identity lookups.
    using engine::Component::GetComponent;
    using engine::Component::GetComponents;

    // Identity lookups; nothing for ID 0 or an ID no identity carries.
    static ConstantID* GetComponent(int constantIDValue);
    static ConstantID* GetComponent(int constantIDValue, engine::Scene* scene,
                                    bool sceneOnlyPrioritises = false);
    template <class T>
    static T* GetComponent(int constantIDValue);
    template <class T>
    static T* GetComponent(int constantIDValue, engine::Scene* scene,
                           bool sceneOnlyPrioritises = false);
    template <class T>
    static std::vector<T*> GetComponents(int constantIDValue);
    template <class T>
    static std::vector<T*> GetComponents(int constantIDValue, engine::Scene* scene);
    template <class T>
    static std::vector<T*> GetComponents(engine::Scene* scene);

    // List codecs of save records: elements joined by "|", each escaped for save text.
    template <class T>
    static std::string ArrayToString(const std::vector<T>& _list);
    // No array for missing or empty text, or when a piece is not a number.
    static std::optional<std::vector<bool>> StringToBoolArray(const std::string& _string);
    static std::optional<std::vector<int>> StringToIntArray(const std::string& _string);
    static std::optional<std::vector<float>> StringToFloatArray(const std::string& _string);
    static std::optional<std::vector<std::string>> StringToStringArray(const std::string& _string);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(constantID);
        QV_FIELD(retainInPrefab);
        QV_FIELD(autoManual);
    }

private:
    void RegisterWithStateHandler();
    static ConstantIDManager* Registry();
    // Without a registry: the identities in the loaded scenes that carry the ID, in scene order.
    static std::vector<ConstantID*> LoadedWithID(int constantIDValue);
    static std::string EscapeForSave(const std::string& text);

    engine::ScopedConnection initialiseSceneConnection_;
};

template <class T>
T* ConstantID::GetComponent(int constantIDValue) {
    if (constantIDValue == 0) return nullptr;
    if (ConstantIDManager* registry = Registry()) {
        return registry->GetComponent<T>(constantIDValue, true);
    }
    for (ConstantID* id : LoadedWithID(constantIDValue)) {
        if (T* t = id->gameObject()->template GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* ConstantID::GetComponent(int constantIDValue, engine::Scene* scene, bool sceneOnlyPrioritises) {
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetComponent<T>(constantIDValue, scene, sceneOnlyPrioritises)
                    : nullptr;
}

template <class T>
std::vector<T*> ConstantID::GetComponents(int constantIDValue) {
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetComponents<T>(constantIDValue) : std::vector<T*>{};
}

template <class T>
std::vector<T*> ConstantID::GetComponents(int constantIDValue, engine::Scene* scene) {
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetComponents<T>(constantIDValue, scene) : std::vector<T*>{};
}

template <class T>
std::vector<T*> ConstantID::GetComponents(engine::Scene* scene) {
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetComponents<T>(scene) : std::vector<T*>{};
}

template <class T>
std::string ConstantID::ArrayToString(const std::vector<T>& _list) {
    std::string out;
    for (size_t i = 0; i < _list.size(); ++i) {
        if (i > 0) out += '|';
        const T& element = _list[i];
        if constexpr (std::is_same_v<T, bool>) {
            out += element ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            out += engine::FloatText::Format(element);
        } else if constexpr (std::is_arithmetic_v<T>) {
            out += std::to_string(element);
        } else {
            out += EscapeForSave(std::string(element));
        }
    }
    return out;
}

}  // namespace QV
