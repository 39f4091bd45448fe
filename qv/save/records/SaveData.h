#pragma once
// The main part of a save: the global record and one record per player seen.

#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "qv/save/records/MainData.h"
#include "qv/save/records/PlayerData.h"

namespace QV {

class SaveData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.SaveData";

    MainData mainData;
    std::vector<PlayerData> playerData;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(mainData);
        QV_FIELD(playerData);
    }
};

}  // namespace QV
