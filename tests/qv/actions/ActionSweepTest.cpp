// Every catalogue kind, with each of its numeric and enumeration fields at -1 or at 99, and its
// switches as authored, all on, or all on but one, run in a small game with a player and a
// character, hotspot and marker whose Constant ID is 99: none may crash, and the game goes on.
// An enumeration value outside its table is refused when the action is read, so each kind
// also runs with only its numeric fields at the odd value.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fuzz/ActionFieldValues.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListManager.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

using fuzzing::ActionFieldValues;

class ActionSweep : public ActionKinds, public testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        ActionKinds::SetUp();
        Start(R"({"name": "Hero", "components": [{"type": "Player"}]},
                 {"name": "Ninety-nine", "components": [{"type": "ConstantID", "constantID": 99},
                     {"type": "NPC"}, {"type": "Hotspot"}, {"type": "Marker"}]},)" +
              List("Sweep", 1000, Say("ready")));
    }

    // Runs the action alone for a few frames, then ends every run it started.
    bool RunAlone(const ActionFieldValues::Kind& kind, const nlohmann::json& fields) {
        std::unique_ptr<Action> action = ActionFieldValues::Create(kind, fields);
        ActionList* list = Named("Sweep");
        if (!action || !list) return false;
        list->actions.clear();
        list->actions.push_back(std::move(action));
        list->Interact();
        game.Step(3);
        ActionListManager::KillAll();
        game.Step();
        return true;
    }
};

TEST_P(ActionSweep, NoKindCrashesOnOddFieldValues) {
    int ran = 0;
    for (const ActionFieldValues::Kind& kind : ActionFieldValues::Kinds()) {
        SCOPED_TRACE(kind.className);
        for (const bool enums : {true, false}) {
            const nlohmann::json authored = ActionFieldValues::AllAt(kind, GetParam(), enums);
            ran += RunAlone(kind, authored);
            for (std::size_t off = 0; off <= kind.switches.size(); ++off) {
                nlohmann::json fields = authored;
                ActionFieldValues::SwitchOn(kind, fields, off);
                ran += RunAlone(kind, fields);
            }
        }
    }
    EXPECT_GT(ran, 0);
    game.Step();
}

INSTANTIATE_TEST_SUITE_P(Values, ActionSweep, testing::Values(-1.0, 99.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.param < 0 ? std::string("Minus1") : std::string("99");
                         });

}  // namespace
}  // namespace QV::actiontest
