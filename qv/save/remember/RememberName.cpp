/*
 * Writes the object's current name to a record and sets it again on load; an unreadable record
 * leaves the name alone.
 */
#include "qv/save/remember/RememberName.h"

#include "engine/core/GameObject.h"
#include "qv/save/remember/NameData.h"

namespace QV {

std::string RememberName::SaveData() {
    NameData data;
    data.newName = gameObject()->name;
    return SaveRecord(data);
}

void RememberName::LoadData(const std::string& stringData) {
    if (auto data = LoadRecord<NameData>(stringData)) gameObject()->name = data->newName;
}

}  // namespace QV
