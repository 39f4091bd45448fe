#pragma once
// A named snapshot of values for a whole store of variables.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class GVar;

// One variable's value in a preset, matched to the variable by ID.
class PresetValue {
public:
    int id = 0;
    int val = 0;
    float floatVal = 0.0f;
    std::string textVal;
    engine::Vector3 vector3Val{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> gameObjectVal;
    engine::Ref<engine::Object> objectVal;

    PresetValue() = default;
    explicit PresetValue(const GVar& variable);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(id);
        QV_FIELD(val);
        QV_FIELD(floatVal);
        QV_FIELD(textVal);
        QV_FIELD(vector3Val);
        QV_FIELD(gameObjectVal);
        QV_FIELD(objectVal);
    }
};

class VarPreset {
public:
    std::string label;
    int ID = 0;
    std::vector<PresetValue> presetValues;

    VarPreset() = default;
    // One snapshot per variable; the lowest preset ID not in use.
    VarPreset(const std::vector<GVar>& variables, std::span<const int> idArray);

    // Snapshots the variables it lacks and drops values whose variable is gone.
    void UpdateCollection(const std::vector<GVar>& variables);
    void UpdateCollection(const GVar& variable);
    // Adds a snapshot when the preset has no value for the variable yet.
    PresetValue* GetPresetValue(const GVar& variable);
    PresetValue* GetPresetValue(int id);
    const PresetValue* GetPresetValue(int id) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(ID);
        QV_FIELD(presetValues);
    }
};

}  // namespace QV
