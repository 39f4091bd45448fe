// Binding forms that resolve through the running game: component variables, inventory
// labels, scene items, components of scene objects and players.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/characters/Player.h"
#include "qv/core/ConstantID.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/SceneItem.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/Variables.h"
#include "tests/qv/actionlists/ActionListFixture.h"

namespace QV::testing_actionlists {
namespace {

using engine::LogType;

// Builds the parameters that these tests hand to the static Assign helpers of Action, and checks
// whether the parameter's target or the authored fallback comes back. In the lists below, each
// parameter's ID equals its position, so the number passed to a helper points at the same entry
// either way. The fixture supplies named inventory entries and objects with a Constant ID, and
// captures the log for the cases that warn.
ActionParameter Param(int id, ParameterType type) {
    ActionParameter p(id);
    p.parameterType = type;
    return p;
}

class Binding : public ActionListTest {
protected:
    // The text is spliced in after a manager's other fields, hence the leading comma; other
    // managers get nothing extra. Items use the key "id", while documents and objectives use "ID".
    std::string ManagerFields(const std::string& manager) const override {
        if (manager != "InventoryManager") return {};
        return R"(, "items": [{"id": 4, "label": "Key"}],
                   "documents": [{"ID": 2, "title": "Letter"}],
                   "objectives": [{"ID": 6, "title": "Escape"}])";
    }

    void SetUp() override {
        ActionListTest::SetUp();
        // Expected warnings would clutter the test output. The switch is global, so TearDown has
        // to turn it back on for the tests that follow.
        engine::Log::SetStderr(false);
    }
    void TearDown() override { engine::Log::SetStderr(true); }

    // A scene object with a Constant ID and a component variable 3 labelled "Score".
    engine::GameObject* Holder(const std::string& name, int constantID) {
        engine::GameObject* object = game.host().CreateGameObject(name);
        // This ID is what lets a helper find the object by number alone, without a pointer to it.
        object->AddComponent<ConstantID>()->SetManualID(constantID);
        auto* variables = object->AddComponent<Variables>();
        GVar score;
        // The ID is 3 while the variable sits at position 0, so a lookup by position instead of by
        // ID would fail.
        score.id = 3;
        score.label = "Score";
        variables->vars.push_back(score);
        return object;
    }

    engine::LogCapture log;
};

TEST_F(Binding, ComponentVariablesResolveThroughTheirComponent) {
    engine::GameObject* holder = Holder("Holder", 71);
    auto* variables = holder->GetComponent<Variables>();

    ActionParameter p = Param(0, ParameterType::ComponentVariable);
    // Stores both halves of the binding: the component to look in and the ID of the variable
    // there.
    p.SetValue(variables, 3);
    ASSERT_NE(p.GetVariable(), nullptr);
    EXPECT_EQ(p.GetVariable()->label, "Score");
    EXPECT_EQ(p.GetLabel(), "Score");
    // The second argument decides whether the component link comes along: true keeps it, false
    // leaves it out.
    ActionParameter copied(p, true);
    EXPECT_EQ(copied.variables.get(), variables);
    EXPECT_FALSE(ActionParameter(p, false).variables);
    p.SetValue(5);  // any other value clears the component
    EXPECT_FALSE(p.variables);
    EXPECT_EQ(p.GetVariable(), nullptr);

    // Stands for the value set on the action itself, returned when the parameter offers no
    // component. It belongs to no object, so it cannot be confused with the holder's.
    Variables authored;
    std::vector<ActionParameter> params{Param(0, ParameterType::ComponentVariable),
                                        Param(1, ParameterType::GameObject),
                                        Param(2, ParameterType::Integer)};
    params[0].SetValue(variables, 3);
    params[1].SetValue(holder);
    // Three routes: a component variable gives its own component, a game object gives the
    // Variables component attached to it, and an integer offers neither, so the authored one comes
    // back.
    EXPECT_EQ(Action::AssignVariablesComponent(&params, 0, &authored), variables);
    EXPECT_EQ(Action::AssignVariablesComponent(&params, 1, &authored), variables);
    EXPECT_EQ(Action::AssignVariablesComponent(&params, 2, &authored), &authored);
    EXPECT_EQ(Action::AssignVariable(&params, 0, nullptr), variables->GetVariable(3));
    // The cast picks the game object overload, as a bare nullptr names no type. The component's
    // owner is the answer here, and the next line asks for that owner's transform.
    EXPECT_EQ(Action::AssignFile(&params, 0, 0, static_cast<engine::GameObject*>(nullptr)), holder);
    EXPECT_EQ(Action::AssignFile<engine::Transform>(&params, 0, 0, nullptr), holder->transform());
}

TEST_F(Binding, StringsNameInventoryItemsDocumentsAndObjectives) {
    struct Row {
        ParameterType type;
        int value;
        std::string expected;
    };
    // The rows with 99 match no entry and keep the authored text. The Integer row holds 4, the
    // same number as the Key item, but its type does not refer to items, so it keeps the text as
    // well.
    const Row rows[] = {
        {ParameterType::InventoryItem, 4, "Key"},     {ParameterType::Document, 2, "Letter"},
        {ParameterType::Objective, 6, "Escape"},      {ParameterType::InventoryItem, 99, "field"},
        {ParameterType::Document, 99, "field"},       {ParameterType::Objective, 99, "field"},
        {ParameterType::Integer, 4, "field"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(engine::EnumName(row.type)) + " " + std::to_string(row.value));
        std::vector<ActionParameter> params{Param(0, row.type)};
        params[0].SetValue(row.value);
        EXPECT_EQ(Action::AssignString(&params, 0, "field"), row.expected);
        // Only rows that found an entry are compared here, as "field" comes from the call above
        // and the parameter knows nothing of it.
        if (row.expected != "field") {
            EXPECT_EQ(params[0].GetLabel(), row.expected);
        }
    }
}

TEST_F(Binding, SceneItemsNameTheirItemWhileTheirStackIsValid) {
    engine::GameObject* object = game.host().CreateGameObject("Pickup");
    auto* sceneItem = object->AddComponent<SceneItem>();
    std::vector<ActionParameter> params{Param(0, ParameterType::GameObject),
                                        Param(1, ParameterType::InventoryItem)};
    params[0].SetValue(object);
    // No item 8 is defined, yet the last check expects 8: an inventory parameter passes its ID on
    // without looking it up.
    params[1].SetValue(8);
    EXPECT_EQ(Action::AssignInvItemID(&params, 0, -1), -1);  // no stack yet
    // Item 4 is defined in ManagerFields, so the stack counts as valid and its ID replaces the -1
    // fallback.
    sceneItem->linkedInvInstance = std::make_shared<InvInstance>(4, 1);
    EXPECT_EQ(Action::AssignInvItemID(&params, 0, -1), 4);
    EXPECT_EQ(Action::AssignInvItemID(&params, 1, -1), 8);
}

TEST_F(Binding, ComponentFilesComeFromTheParameterOrTheConstantID) {
    engine::GameObject* holder = Holder("Holder", 72);
    engine::GameObject* bare = game.host().CreateGameObject("Bare");
    Variables authored;
    std::vector<ActionParameter> params{Param(0, ParameterType::GameObject),
                                        Param(1, ParameterType::GameObject)};
    // The holder is given with its Constant ID and the bare object without one; the bare object
    // also has no Variables component.
    params[0].SetValue(holder, 72);
    params[1].SetValue(bare);

    auto* variables = holder->GetComponent<Variables>();
    EXPECT_EQ(Action::AssignFile<Variables>(&params, 0, 0, &authored), variables);
    // Without parameters the Constant ID 72 leads to the holder. On the next line the ID is 0,
    // which means none, so the authored component stays.
    EXPECT_EQ(Action::AssignFile<Variables>(nullptr, -1, 72, &authored), variables);
    EXPECT_EQ(Action::AssignFile<Variables>(nullptr, -1, 0, &authored), &authored);
    // The parameter wins over the Constant ID. Its object lacks the component, so the result is
    // null with a warning, though 72 would have led to the holder and an authored value was given.
    EXPECT_EQ(Action::AssignFile<Variables>(&params, 1, 72, &authored), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No Variables component attached to Bare!"));
}

TEST_F(Binding, PlayersComeFromTheSettingsList) {
    SettingsManager* settings = KickStarter::settingsManager();
    ASSERT_NE(settings, nullptr);
    auto* second = game.host().CreateGameObject("Second")->AddComponent<Player>();
    second->ID(2);
    // The list entry and the player in the scene are matched by ID, so both have to carry 2.
    PlayerPrefab entry;
    entry.ID = 2;
    settings->players.push_back(entry);
    std::vector<ActionParameter> params{Param(0, ParameterType::Integer)};
    params[0].SetValue(2);

    settings->playerSwitching = PlayerSwitching::DoNotAllow;
    // With switching off there is a single player, so the ID asked for is ignored.
    EXPECT_EQ(Action::AssignPlayer(2, nullptr, -1), KickStarter::player());
    settings->playerSwitching = PlayerSwitching::Allow;
    // The direct ID is -1, but the integer parameter holds 2 and takes its place.
    EXPECT_EQ(Action::AssignPlayer(-1, &params, 0), second);
    EXPECT_EQ(Action::AssignPlayer(2, nullptr, -1), second);
    // An unknown ID gives null and not the current player, so callers have to handle a missing
    // one.
    EXPECT_EQ(Action::AssignPlayer(5, nullptr, -1), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "No Player entry was found with ID 5"));
}

}  // namespace
}  // namespace QV::testing_actionlists
