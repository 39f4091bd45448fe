// The object kinds that add, remove and swap objects, change tint maps and hand animation to an
// engine: their runs, waits and warnings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actions/object/ActionAnim.h"
#include "qv/actions/object/ActionInstantiate.h"
#include "qv/actions/object/ActionTintMap.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/characters/TintMap.h"
#include "qv/save/remember/RememberTransform.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

// Runs the object actions directly, without an action list around them, and judges them by what
// they leave in the scene, by the time they return and by the log. SetUp opens one plain scene and
// clears the log last, so a warning found by a test comes from that test's own actions. A test
// fills an action's fields and passes it to Begin, which assigns its values and then runs it.
// Where objects are removed, the test steps the game before it looks for them.
class ObjectPlacementActions : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        game.Step();
        game.log().Clear();
    }
    engine::GameObject* Object(const std::string& name) {
        return game.host().CreateGameObject(name);
    }
    template <class A>
    static float Begin(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        // Values are assigned before each run, so one action object can be changed and begun again
        // within a test. A null parameter list means that only the action's own fields count.
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        return action.Run();
    }
    bool Logged(engine::LogType type, const std::string& text) {
        return game.log().Contains(type, text);
    }
    // The active objects of that name.
    static std::vector<engine::GameObject*> Named(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* t : engine::FindAll<engine::Transform>()) {
            // The match is exact: "Lamp" does not find "Lamp(Clone)", and "Chair" does not find
            // "Broken chair". The tests rely on this to tell copies from originals.
            if (t->gameObject()->name == name) found.push_back(t->gameObject());
        }
        return found;
    }
};

TEST_F(ObjectPlacementActions, AddingAnObjectAlreadyRememberedInTheSceneOnlyWarns) {
    engine::GameObject* lamp = Object("Lamp(Clone)");
    lamp->transform()->position({1, 0, 0});
    auto* remember = lamp->AddComponent<RememberTransform>();
    // The same ID as add.constantID below, so the action's object and its remembered ID agree.
    remember->SetManualID(50);
    remember->saveScenePresence = true;
    ActionInstantiate add;
    add.gameObject = lamp;
    add.constantID = 50;
    Begin(add);
    EXPECT_TRUE(Logged(engine::LogType::Warning,
                       "Lamp(Clone) cannot be instantiated, as it is already present in the "
                       "scene.  To allow for multiple instances"));
    EXPECT_TRUE(Named("Lamp").empty());

    // With a linked template ID copies are allowed: named without "(Clone)", placed by the
    // entered vector and handed to the parameter.
    remember->linkedPrefabID = 7;
    add.positionRelativeTo = PositionRelativeTo::EnteredValue;
    add.relativeVector = {0, 2, 0};
    // Matches the ID of the single parameter below. The new object is read back from the test's
    // own vector, so the action must write into the list it was given.
    add.spawnedObjectParameterID = 3;
    std::vector<ActionParameter> parameters(1);
    parameters[0].ID = 3;
    parameters[0].parameterType = ParameterType::GameObject;
    Begin(add, &parameters);
    engine::GameObject* made = parameters[0].gameObject.get();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, lamp);
    EXPECT_EQ(made->name, "Lamp");
    // The entered vector is added to the source object's position: {1, 0, 0} plus {0, 2, 0} gives
    // {1, 2, 0}.
    EXPECT_EQ(made->transform()->position(), engine::Vector3(1, 2, 0));
    EXPECT_NE(made->GetComponent<RememberTransform>()->constantID, 50);  // a spawned ID
}

TEST_F(ObjectPlacementActions, ReplacingSwapsAtTheOldPlaceAndRemovingDeletes) {
    engine::GameObject* chair = Object("Chair");
    engine::GameObject* broken = Object("Broken chair");
    broken->transform()->position({4, 0, 1});
    ActionInstantiate swap;
    swap.invAction = InvAction::Replace;
    swap.gameObject = chair;
    Begin(swap);
    EXPECT_TRUE(Logged(engine::LogType::Warning,
                       "Cannot perform swap because the object to remove was not found in the "
                       "scene."));
    // The same action runs again, now with an object to take out. The first run only warned, so
    // the broken chair is still at {4, 0, 1}.
    swap.replaceGameObject = broken;
    Begin(swap);
    // The removal is checked only after these steps, not straight after the run.
    game.Step(2);
    EXPECT_EQ(engine::GameObject::Find("Broken chair"), nullptr);
    bool placed = false;
    // The original chair stays in the scene and shares the copy's name, so it is left out by
    // pointer. One copy at the old place is enough.
    for (engine::GameObject* o : Named("Chair"))
        placed |= o != chair && o->transform()->position() == engine::Vector3(4, 0, 1);
    EXPECT_TRUE(placed);

    ActionInstantiate remove;
    remove.invAction = InvAction::Remove;
    remove.gameObject = chair;
    Begin(remove);
    game.Step(2);
    EXPECT_EQ(Named("Chair").size(), 1u);  // only the copy is left
}

TEST_F(ObjectPlacementActions, TintMapsChangeOrWarnAndIntensitiesWaitTheirTime) {
    engine::GameObject* walker = Object("Walker");
    walker->AddComponent<engine::SpriteRenderer>();
    auto* follower = walker->AddComponent<FollowTintMap>();
    ActionTintMap change;
    change.followTintMap = follower;
    // With the default map off, followDefault unset and no new map given, the action has nothing
    // to change to.
    follower->useDefaultTintMap = false;
    Begin(change);
    EXPECT_TRUE(
        Logged(engine::LogType::Warning, "Could not change Walker - no alternative provided!"));
    change.followDefault = true;
    Begin(change);
    EXPECT_TRUE(follower->useDefaultTintMap);

    change.followDefault = false;
    // The follower is on the default map from the run before, so this run has to switch that off
    // as well as store the new map.
    change.newTintMap = Object("Cellar map")->AddComponent<TintMap>();
    Begin(change);
    EXPECT_FALSE(follower->useDefaultTintMap);
    EXPECT_EQ(follower->tintMap.get(), change.newTintMap.get());

    ActionTintMap fade;
    fade.followTintMap = follower;
    fade.tintMapMethod = TintMapMethod::ChangeIntensity;
    fade.newIntensity = 0.25f;
    fade.timeToChange = 2.0f;
    fade.willWait = true;
    EXPECT_FLOAT_EQ(Begin(fade), 2.0f);
    // Run is called directly, without assigning again, as the second call after the wait. It
    // returns 0, which ends the action.
    EXPECT_FLOAT_EQ(fade.Run(), 0.0f);
    // No frame has been stepped, so the target is checked here and not the current intensity.
    EXPECT_FLOAT_EQ(follower->targetIntensity, 0.25f);
    // Instant takes precedence over willWait and the 2 seconds, which are both still set: the run
    // returns 0 and the intensity itself is 0.5 at once.
    fade.isInstant = true;
    fade.newIntensity = 0.5f;
    EXPECT_FLOAT_EQ(Begin(fade), 0.0f);
    EXPECT_FLOAT_EQ(follower->intensity, 0.5f);
}

TEST_F(ObjectPlacementActions, AnimatingWithoutAnEngineWarnsAndEnds) {
    ActionAnim anim;
    anim.animationEngine = AnimationEngine::Custom;
    anim.customClassName = "AnimEngine_Nothing";
    // A failed engine costs no waiting time: the run returns 0 and leaves only the warning.
    EXPECT_FLOAT_EQ(Begin(anim), 0.0f);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Could not create animation engine!"));
}

}  // namespace
}  // namespace QV
