#include "qv/inventory/RuntimeObjectives.h"

#include "qv/save/MainData.h"

namespace QV {

void RuntimeObjectives::OnInitPersistentEngine() {}

void RuntimeObjectives::ClearUniqueToPlayer() {}

void RuntimeObjectives::AssignPlayerObjectives(const PlayerData& /*playerData*/) {}

MainData RuntimeObjectives::SaveGlobalObjectives(MainData mainData) {
    return mainData;
}

void RuntimeObjectives::AssignGlobalObjectives(const MainData& /*mainData*/) {}

}  // namespace QV
