/*
 * Checks how components are found by their integer ID, and how lists are written to text and read
 * back. Most tests share a fixture in which a StateHandler holds the registry: identities enter it
 * when registered, leave it when disabled or destroyed, and the static lookups on ConstantID
 * choose among them by ID and scene. One test leaves the handler out to exercise the search
 * through the loaded scenes. The last needs no game at all, since the list codecs are plain static
 * functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "qv/core/ConstantID.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/Container.h"
#include "qv/save/remember/RememberName.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

// Builds a scene with one object. SceneWith("MainDoor", 7, true) gives an object named MainDoor
// whose components are a ConstantID holding 7 and a Container. The name goes into the JSON
// unescaped, so it must not contain quotes or backslashes.
std::string SceneWith(const std::string& name, int constantID, bool withContainer = false) {
    std::string components =
        R"({"type": "ConstantID", "constantID": )" + std::to_string(constantID) + "}";
    if (withContainer) components += R"(, {"type": "Container"})";
    return R"({"objects": [{"name": ")" + name + R"(", "id": 1, "components": [)" + components +
           "]}]}";
}

// A main scene and a sub-scene that both carry ID 7, and a persistent engine with only the
// frame driver, which holds the registry.
class Identities : public testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        game.Write("Scenes/Main.json", SceneWith("MainDoor", 7, true));
        game.Write("Scenes/Sub.json", SceneWith("SubDoor", 7, true));
        ASSERT_TRUE(game.Load({"Main", "Sub"}));
        ASSERT_TRUE(game.Open("Main"));
        // Main is opened before the StateHandler exists, yet the tests expect its door in the
        // registry once the persistent engine is set.
        engine::GameObject* persistent = game.host().CreateGameObject("PersistentEngine");
        persistent->AddComponent<StateHandler>();
        game.host().scenes().DontDestroyOnLoad(persistent);
        ASSERT_TRUE(KickStarter::SetPersistentEngine());
        main = game.host().scenes().GetActiveScene();
    }

    engine::Scene* OpenSub() {
        game.host().scenes().LoadScene("Sub", engine::LoadSceneMode::Additive);
        // A frame is stepped between the load request and the fetch by name, so the scene is there
        // to be found.
        game.Step();
        return game.host().scenes().GetSceneByName("Sub");
    }

    // A new object carrying the ID in the persistent scene.
    ConstantID* PersistentIdentity(int id) {
        engine::GameObject* object = game.host().CreateGameObject("Kept");
        // The object moves to the persistent scene before it gets its identity, so the ID is
        // assigned to a component that already lives there.
        game.host().scenes().DontDestroyOnLoad(object);
        auto* constantID = object->AddComponent<ConstantID>();
        constantID->SetManualID(id);
        return constantID;
    }

    // Gives "none" for a failed lookup, so the mismatch prints a readable name and the test does
    // not dereference null.
    static std::string Owner(const engine::Component* c) {
        return c ? c->gameObject()->name : "none";
    }

    qvtest::TestGame game;
    engine::Scene* main = nullptr;
};

TEST_F(Identities, MainScenePersistentObjectsAndTheGivenSceneChooseBetweenSharedIDs) {
    EXPECT_EQ(Owner(ConstantID::GetComponent(7, game.host().scenes().PersistentScene(), false)),
              "MainDoor");  // no sub-scene open: the scene given is ignored

    engine::Scene* sub = OpenSub();
    ASSERT_NE(sub, nullptr);
    // Both doors now carry 7. Without a scene the main scene's door wins; naming the sub-scene
    // picks the other one.
    EXPECT_EQ(Owner(ConstantID::GetComponent(7)), "MainDoor");
    EXPECT_EQ(Owner(ConstantID::GetComponent(7, sub, false)), "SubDoor");
    EXPECT_EQ(Owner(ConstantID::GetComponent<Container>(7, sub, false)), "SubDoor");
    EXPECT_EQ(Owner(ConstantID::GetComponent<Container>(7)), "MainDoor");
    // The set lookup does not choose: it returns both containers unless a scene narrows it. The
    // overload without an ID filters by scene alone.
    EXPECT_EQ(ConstantID::GetComponents<Container>(7).size(), 2u);
    ASSERT_EQ(ConstantID::GetComponents<Container>(7, sub).size(), 1u);
    EXPECT_EQ(Owner(ConstantID::GetComponents<Container>(sub).front()), "SubDoor");

    // Only a match in the given scene counts unless the scene only prioritises.
    EXPECT_EQ(ConstantID::GetComponent(7, game.host().scenes().PersistentScene(), false), nullptr);
    // With true as the last argument, a scene without a match falls back to the usual choice; with
    // false, as just above, the answer is null.
    EXPECT_EQ(Owner(ConstantID::GetComponent(7, game.host().scenes().PersistentScene(), true)),
              "MainDoor");

    // Registered after the sub-scene's, yet preferred: it is kept across scene loads.
    engine::GameObject* subRoot = sub->roots().front().get();
    // Moving the sub-scene's door from 7 to 9 leaves 9 shared by that door and the kept object,
    // with no main-scene match to take precedence.
    subRoot->GetComponent<ConstantID>()->SetManualID(9);
    PersistentIdentity(9);
    EXPECT_EQ(Owner(ConstantID::GetComponent(9)), "Kept");
    EXPECT_EQ(Owner(ConstantID::GetComponent(9, sub, false)), "SubDoor");
}

// Zero and an ID that nobody carries are answered alike: null from the single lookups and an empty
// list from the set lookup, so callers must check the result.
TEST_F(Identities, MissingIDsAndZeroGiveNothing) {
    EXPECT_EQ(ConstantID::GetComponent(0), nullptr);
    EXPECT_EQ(ConstantID::GetComponent(12345), nullptr);
    EXPECT_EQ(ConstantID::GetComponent<Container>(0), nullptr);
    EXPECT_TRUE(ConstantID::GetComponents<Container>(12345).empty());
}

TEST_F(Identities, RegisteringTwiceKeepsOneEntryAndDisablingLeaves) {
    ConstantID* door = ConstantID::GetComponent(7);
    ASSERT_NE(door, nullptr);
    StateHandler* handler = KickStarter::stateHandler();
    // The door is already in the registry, since the lookup above found it; the second
    // registration must not add another entry.
    handler->Register(door);
    EXPECT_EQ(handler->ConstantIDs().size(), 1u);
    door->enabled(false);
    EXPECT_TRUE(handler->ConstantIDs().empty());
    EXPECT_EQ(ConstantID::GetComponent(7), nullptr);
    // Enabling registers the component again under the ID it kept while disabled.
    door->enabled(true);
    EXPECT_EQ(ConstantID::GetComponent(7), door);
}

TEST_F(Identities, DestroyedComponentsLeaveTheRegistryAndAreSkipped) {
    ConstantID* kept = PersistentIdentity(7);  // registered after the main door
    ConstantID* door = ConstantID::GetComponent(7);
    // Both objects carry 7 and the main scene's door wins the lookup, so destroying the door
    // leaves kept as the only candidate.
    ASSERT_NE(door, kept);
    game.host().DestroyImmediate(door);
    EXPECT_EQ(ConstantID::GetComponent(7), kept);
    // The whole list is compared, to show that no pointer to the destroyed door stays behind.
    EXPECT_EQ(KickStarter::stateHandler()->ConstantIDs(), std::vector<ConstantID*>{kept});

    // Destroyed while disabled: OnDisable does not run again, OnDestroy still removes it.
    kept->enabled(false);
    KickStarter::stateHandler()->Register(kept);  // as the scene-start registration would
    game.host().DestroyImmediate(kept);
    EXPECT_EQ(ConstantID::GetComponent(7), nullptr);
    EXPECT_TRUE(KickStarter::stateHandler()->ConstantIDs().empty());
}

TEST_F(Identities, AnIDWrittenDirectlyIsFoundUnderItsNewValue) {
    ConstantID* door = ConstantID::GetComponent(7);
    ASSERT_NE(door, nullptr);
    // Writing the field bypasses SetManualID, so the registry still has the door filed under 7.
    // The lookup for 7 meets that old entry, sees that the component now says 11 and rejects it;
    // the lookup for 11 then succeeds.
    door->constantID = 11;
    EXPECT_EQ(ConstantID::GetComponent(7), nullptr);  // the lookup files it again
    EXPECT_EQ(ConstantID::GetComponent(11), door);
}

TEST_F(Identities, PersistentComponentsApartFromThoseInTheScenes) {
    ConstantID* kept = PersistentIdentity(5);
    Container* keptContainer = kept->gameObject()->AddComponent<Container>();
    // The main scene's door has a Container too, so comparing with a list of one shows that scene
    // objects are left out.
    EXPECT_EQ(KickStarter::stateHandler()
                  ->ConstantIDManager()
                  .GetPersistentButNotPlayerComponents<Container>(),
              std::vector<Container*>{keptContainer});
}

// Only remembered components under a canvas kept across scenes are menu identities; those
// stay registered when disabled and are found only by the persistent-components lookup.
TEST_F(Identities, RememberedComponentsOnPersistentCanvasesAreMenuIdentities) {
    struct Case {
        const char* name;
        // The first three are the conditions and menu is the expected outcome. Each later row
        // drops exactly one condition from the first, which shows that all three are needed.
        bool remember, canvas, persistent, menu;
    };
    const Case cases[] = {
        {"remembered, on a kept canvas", true, true, true, true},
        {"plain identity, on a kept canvas", false, true, true, false},
        {"remembered, on a scene canvas", true, true, false, false},
        {"remembered, kept, no canvas", true, false, true, false},
    };
    StateHandler* handler = KickStarter::stateHandler();
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* root = game.host().CreateGameObject("MenuRoot");
        if (c.canvas) root->AddComponent<engine::Canvas>();
        if (c.persistent) game.host().scenes().DontDestroyOnLoad(root);
        engine::GameObject* child = game.host().CreateGameObject("Slot");
        // The child is parented before its identity is added, so the canvas and the persistent
        // root are already above it when it registers.
        child->transform()->SetParent(root->transform());
        // Both branches convert to ConstantID*, which works because RememberName derives from it.
        ConstantID* identity = c.remember ? child->AddComponent<RememberName>()
                                          : child->AddComponent<ConstantID>();
        // The rows get IDs 101 to 104, so they clash neither with each other nor with the main
        // door's 7.
        identity->SetManualID(++id);
        Container* container = child->AddComponent<Container>();
        handler->Register(identity);  // as the start of the next frame would

        auto contains = [identity](const std::vector<ConstantID*>& ids) {
            return std::find(ids.begin(), ids.end(), identity) != ids.end();
        };
        EXPECT_EQ(contains(handler->ConstantIDManager().MenuConstantIDs()), c.menu);
        // An identity is in exactly one of the two lists; a menu identity is kept out of the
        // ordinary registry.
        EXPECT_EQ(contains(handler->ConstantIDs()), !c.menu);
        const auto persistentContainers =
            handler->ConstantIDManager().GetPersistentButNotPlayerComponents<Container>();
        // This depends on persistence alone: the plain identity on a kept canvas and the
        // remembered one without a canvas each count once, though neither is a menu identity.
        EXPECT_EQ(std::count(persistentContainers.begin(), persistentContainers.end(), container),
                  c.persistent ? 1 : 0);

        // Disabling takes an ordinary identity out of its list but leaves a menu identity in the
        // menu list, so after this the ordinary list holds neither kind.
        identity->enabled(false);
        EXPECT_EQ(contains(handler->ConstantIDManager().MenuConstantIDs()), c.menu);
        EXPECT_FALSE(contains(handler->ConstantIDs()));
    }
}

TEST(IdentitiesWithoutStateHandler, LookupsSearchTheLoadedScenes) {
    RegisterAllTypes();
    qvtest::TestGame game;
    game.Write("Scenes/Main.json", SceneWith("MainDoor", 7, true));
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    // The precondition of the test: no persistent engine was set up, so there is no registry and
    // the single lookups have to search the scenes themselves.
    ASSERT_EQ(KickStarter::stateHandler(), nullptr);
    ASSERT_NE(ConstantID::GetComponent(7), nullptr);
    EXPECT_EQ(ConstantID::GetComponent(7)->gameObject()->name, "MainDoor");
    EXPECT_NE(ConstantID::GetComponent<Container>(7), nullptr);
    EXPECT_EQ(ConstantID::GetComponent(8), nullptr);
    EXPECT_TRUE(
        ConstantID::GetComponents<Container>(7).empty());  // the set lookups need a registry
}

TEST(ListCodecs, RoundTripsAndEdgeCases) {
    // Capturing starts before the first parse, so the warning about 'x' is recorded for the check
    // below.
    engine::LogCapture log;
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<int>{3, -1, 0}), "3|-1|0");
    EXPECT_EQ(ConstantID::StringToIntArray("3|-1|0"), (std::vector<int>{3, -1, 0}));
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<int>{}), "");
    // An empty list is written as "", but "" reads back as no value, not as an empty list, so
    // callers must handle that case.
    EXPECT_EQ(ConstantID::StringToIntArray(""), std::nullopt);
    // One unreadable piece rejects the whole list; the 1 before it is not returned.
    EXPECT_EQ(ConstantID::StringToIntArray("1|x"), std::nullopt);
    EXPECT_EQ(ConstantID::StringToIntArray("1||2"), std::nullopt);  // an empty piece is no number
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Cannot read 'x' as a whole number"));

    // The floats are compared exactly. Since 0.1f has no exact decimal short form, the text must
    // carry enough digits to restore the same bits.
    const std::vector<float> floats{0.1f, -2.5f, 1e-7f};
    EXPECT_EQ(ConstantID::StringToFloatArray(ConstantID::ArrayToString(floats)), floats);
    EXPECT_EQ(ConstantID::StringToFloatArray(""), std::nullopt);

    EXPECT_EQ(ConstantID::ArrayToString(std::vector<bool>{true, false}), "True|False");
    // Unlike the integer reader, this one does not reject an unknown piece: "x" reads as true.
    EXPECT_EQ(ConstantID::StringToBoolArray("True|False|x"),
              (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ConstantID::StringToBoolArray(""), std::nullopt);

    // Four texts need three separators, so the count of 3 below shows that the bar inside "c|d" is
    // written in another form. The colon in "a:b" is replaced as well, and the empty text keeps
    // its place.
    const std::vector<std::string> texts{"a:b", "c|d", "", "plain"};
    const std::string saved = ConstantID::ArrayToString(texts);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), 3);  // separators only
    EXPECT_EQ(saved.find(':'), std::string::npos);
    EXPECT_EQ(ConstantID::StringToStringArray(saved), texts);
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<std::string>{"one"}), "one");
    // An empty piece is a valid string, so "a||b" gives three texts, while the integer reader
    // refuses "1||2".
    EXPECT_EQ(ConstantID::StringToStringArray("a||b"), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace QV
