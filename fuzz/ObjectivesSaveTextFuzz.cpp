// libFuzzer target for the objectives save text of the main and player records: any text must
// load into instances that each name an objective, and write a text that reads back to
// itself, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "qv/core/KickStarter.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/save/PlayerData.h"

namespace {

struct Objectives {
    QV::InventoryManager manager;

    Objectives() {
        for (int id = 0; id < 6; ++id) {
            QV::Objective objective;
            objective.ID = id;
            objective.states = {QV::ObjectiveState(0, "Started", QV::ObjectiveStateType::Active),
                                QV::ObjectiveState(1, "Done", QV::ObjectiveStateType::Complete)};
            manager.objectives.push_back(objective);
        }
        QV::KickStarter::inventoryManager(&manager);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Objectives objectives;
    const std::string text(reinterpret_cast<const char*>(data), size);
    QV::RuntimeObjectives runtime;
    QV::MainData main;
    main.globalObjectivesData = text;
    runtime.AssignGlobalObjectives(main);
    QV::PlayerData record;
    record.playerObjectivesData = text;
    runtime.AssignPlayerObjectives(record);
    for (const auto* list :
         {&runtime.globalObjectiveInstances, &runtime.playerObjectiveInstances}) {
        for (const auto& instance : *list) {
            if (!instance || !instance->linkedObjective) __builtin_trap();
        }
    }
    QV::MainData saved;
    runtime.SaveGlobalObjectives(saved);
    const std::string written = saved.globalObjectivesData.value_or(std::string());
    main.globalObjectivesData = written;
    QV::RuntimeObjectives again;
    QV::MainData resaved;
    again.AssignGlobalObjectives(main);
    again.SaveGlobalObjectives(resaved);
    if (resaved.globalObjectivesData != written) __builtin_trap();
    return 0;
}
