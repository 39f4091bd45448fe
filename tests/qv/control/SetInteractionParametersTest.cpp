// The interaction setter writes its stored values into the list of the one button it names,
// by the button's kind and position, and only for its own hotspot.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "qv/actionlists/Interaction.h"
#include "qv/control/Hotspot.h"
#include "qv/control/SetInteractionParameters.h"
#include "qv/core/EventManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

using Type = SetInteractionParameters::InteractionType;

// One object carries the setter and a hotspot with six buttons. Each button has an Interaction
// list of its own, so a value that lands on the wrong button shows up as a wrong digit in
// Served().
class InteractionSetter : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        engine::GameObject* object = game.host().CreateGameObject("Chest");
        hotspot = object->AddComponent<Hotspot>();
        hotspot->provideUseInteraction = hotspot->provideLookInteraction =
            hotspot->provideInvInteraction = hotspot->provideUnhandledInvInteraction = true;
        // Both vectors get their final size before AllButtons() takes pointers into them; a later
        // resize could move the buttons and leave those pointers dangling.
        hotspot->useButtons.resize(2);
        hotspot->invButtons.resize(2);
        for (Button* b : AllButtons()) b->interaction = AddList(object);
        setter = object->AddComponent<SetInteractionParameters>();
        setter->hotspot = hotspot;
        // The single stored value is 7, which differs from the 0 that Served() resets to, so
        // reading 7 proves that the setter wrote it.
        ActionParameter value;
        value.parameterType = ParameterType::Integer;
        value.intValue = 7;
        setter->initialGUIData.fromParameters.push_back(value);
    }

    // Each list has exactly one integer parameter, which is what makes parameters[0] valid in
    // Served().
    static Interaction* AddList(engine::GameObject* object) {
        Interaction* list = object->AddComponent<Interaction>();
        list->useParameters = true;
        ActionParameter p;
        p.parameterType = ParameterType::Integer;
        list->parameters.push_back(p);
        return list;
    }
    // The order here fixes the digit order of Served()'s string, so the expected strings in the
    // test depend on it.
    std::vector<Button*> AllButtons() {
        return {&hotspot->useButtons[0], &hotspot->useButtons[1], &hotspot->lookButton,
                &hotspot->invButtons[0], &hotspot->invButtons[1], &hotspot->unhandledInvButton};
    }
    // The buttons whose list received the value when every button was used once.
    std::string Served() {
        std::string served;
        for (Button* b : AllButtons()) {
            // Cleared before each event, so that a 7 left by an earlier call cannot count as
            // served.
            b->interaction->parameters[0].intValue = 0;
            EventManager::Call_OnInteractHotspot(hotspot, b);
            served += b->interaction->parameters[0].intValue == 7 ? '1' : '0';
        }
        return served;
    }

    Hotspot* hotspot = nullptr;
    SetInteractionParameters* setter = nullptr;
};

TEST_F(InteractionSetter, ServesTheButtonOfItsKindAtItsPosition) {
    // Buttons in order: use 0, use 1, examine, inventory 0, inventory 1, unhandled inventory.
    const struct {
        // The index matters only for kinds with several buttons: Examine at 1 still serves the one
        // examine button. For Use, -1 and 5 lie outside the two buttons and serve none.
        Type type;
        int index;
        const char* served;
    } cases[] = {
        {Type::Use, 1, "010000"},
        {Type::Use, 0, "100000"},
        {Type::Examine, 1, "001000"},
        {Type::Inventory, 1, "000010"},
        {Type::UnhandledInventory, 0, "000001"},
        {Type::Use, -1, "000000"},
        {Type::Use, 5, "000000"},
    };
    for (const auto& c : cases) {
        setter->interactionType = c.type;
        setter->buttonIndex = c.index;
        EXPECT_EQ(Served(), c.served) << static_cast<int>(c.type) << " at " << c.index;
    }

    // Use at 0 gave "100000" above, so each all-zero result below comes from the one condition
    // changed. Each condition is restored before the next is tried.
    setter->interactionType = Type::Use;
    setter->buttonIndex = 0;
    hotspot->provideUseInteraction = false;
    EXPECT_EQ(Served(), "000000") << "a kind the hotspot does not provide";
    hotspot->provideUseInteraction = true;
    hotspot->interactionSource = InteractionSource::CustomScript;
    EXPECT_EQ(Served(), "000000") << "a script runs: no list to fill";
    hotspot->interactionSource = InteractionSource::InScene;
    setter->hotspot = nullptr;
    EXPECT_EQ(Served(), "000000") << "another hotspot's button";
}

}  // namespace
}  // namespace QV
