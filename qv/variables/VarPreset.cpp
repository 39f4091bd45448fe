/*
 * Copies variables' values into a preset and keeps that list matched to a set of variables.
 * Entries pair with variables by ID, so neither the order nor the position in the two lists has to
 * agree. The lookups scan presetValues from the front, and the overload taking a variable appends
 * a copy of it when the scan finds nothing. Pointers returned from here lead into the vector, so a
 * later append or erase can leave them dangling.
 */
#include "qv/variables/VarPreset.h"

#include <algorithm>

#include "qv/core/IDAllocation.h"
#include "qv/variables/GVar.h"

namespace QV {

PresetValue::PresetValue(const GVar& variable)
    : id(variable.id),
      val(variable.val),
      floatVal(variable.floatVal),
      textVal(variable.textVal),
      vector3Val(variable.vector3Val),
      gameObjectVal(variable.gameObjectVal),
      objectVal(variable.objectVal) {}

VarPreset::VarPreset(const std::vector<GVar>& variables, std::span<const int> idArray)
    : label("New preset"), ID(IDAllocation::LowestFreeID(idArray, 0)) {
    presetValues.reserve(variables.size());
    for (const GVar& variable : variables) presetValues.emplace_back(variable);
}

void VarPreset::UpdateCollection(const std::vector<GVar>& variables) {
    for (const GVar& variable : variables) UpdateCollection(variable);
    // Runs after the missing entries are added. With variables 1, 2, 3 and a preset holding 2, 5,
    // the loop gives 2, 5, 1, 3 and this leaves 2, 1, 3.
    std::erase_if(presetValues, [&](const PresetValue& value) {
        return std::none_of(variables.begin(), variables.end(),
                            [&](const GVar& variable) { return variable.id == value.id; });
    });
}

void VarPreset::UpdateCollection(const GVar& variable) {
    // An entry that already exists keeps its stored value, even when the variable now holds
    // another.
    if (!GetPresetValue(variable.id)) presetValues.emplace_back(variable);
}

PresetValue* VarPreset::GetPresetValue(const GVar& variable) {
    if (PresetValue* value = GetPresetValue(variable.id)) return value;
    presetValues.emplace_back(variable);
    return &presetValues.back();
}

PresetValue* VarPreset::GetPresetValue(int id) {
    for (PresetValue& value : presetValues) {
        if (value.id == id) return &value;
    }
    return nullptr;
}

const PresetValue* VarPreset::GetPresetValue(int id) const {
    // Casting const away holds good because the ID overload only reads; the overload taking a
    // variable may append.
    return const_cast<VarPreset*>(this)->GetPresetValue(id);
}

}  // namespace QV
