#pragma once
// The record of one remembered component: the constant ID of its object and the component's
// own record as text.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Reflect.h"

namespace QV {

struct ScriptData {
    static constexpr std::string_view kNrbfTypeName = "QV.ScriptData";
    static constexpr bool kNrbfValueType = true;

    int objectID = 0;
    // Base64 of the component's serialised record; null only in a record nothing wrote.
    std::optional<std::string> data;

    ScriptData() = default;
    ScriptData(int _objectID, std::string _data) : objectID(_objectID), data(std::move(_data)) {}

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(objectID);
        QV_FIELD(data);
    }
};

}  // namespace QV
