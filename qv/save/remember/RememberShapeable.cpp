/*
 * Stores each shape group's active key and value as two parallel lists, where entry i of both
 * belongs to group i. Loading matches them by position, so reordering the groups changes which one
 * gets a stored key.
 */
#include "qv/save/remember/RememberShapeable.h"

#include <vector>

#include "qv/save/remember/ShapeableData.h"
#include "qv/sceneobjects/Shapeable.h"

namespace QV {

// Groups with key 3 at 40 and key 7 at 100 give the ids {3, 7} and the values {40, 100}.
std::string RememberShapeable::SaveData() {
    Shapeable* shapeable = GetComponent<Shapeable>();
    if (!shapeable) return {};
    std::vector<int> ids;
    std::vector<float> values;
    for (const ShapeGroup& group : shapeable->shapeGroups) {
        ids.push_back(group.GetActiveKeyID());
        values.push_back(group.GetActiveKeyValue());
    }
    ShapeableData data;
    data._activeKeyIDs = ArrayToString(ids);
    data._values = ArrayToString(values);
    return SaveRecord(data);
}

void RememberShapeable::LoadData(const std::string& stringData) {
    Shapeable* shapeable = GetComponent<Shapeable>();
    if (!shapeable) return;
    auto data = LoadRecord<ShapeableData>(stringData);
    if (!data) return;
    // A list that can't be parsed counts as empty, which makes the loop below run zero times and
    // leaves the shapeable as it is.
    const auto ids = StringToIntArray(data->_activeKeyIDs).value_or(std::vector<int>{});
    const auto values = StringToFloatArray(data->_values).value_or(std::vector<float>{});
    // Only the groups that both lists and the shapeable have.
    for (size_t i = 0; i < ids.size() && i < values.size() && i < shapeable->shapeGroups.size();
         ++i)
        shapeable->shapeGroups[i].SetActive(ids[i], values[i], 0.0f, MoveMethod::Linear, nullptr);
}

}  // namespace QV
