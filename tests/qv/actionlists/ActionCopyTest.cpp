// Copies of actions keep their links: assets by path, live scene objects by instance.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionTemplate.h"
#include "engine/formats/JsonText.h"
#include "qv/actionlists/JsonAction.h"
#include "tests/qv/actionlists/ActionListFixture.h"

namespace QV::testing_actionlists {
namespace {

using engine::LogType;

// A kind with links of each sort a designer sets.
class LinkingAction : public Action {
public:
    // The four types differ in how a copy can find its target again: a game object, a component on
    // one, an asset, and a base type that can point at any object at all.
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> marker;
    engine::Ref<ActionListAsset> shared;
    engine::Ref<engine::Object> loose;

    // Reading and writing both go through this list, so a link left out of it would be lost in a
    // copy. The base comes in first and brings the links that all actions have.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(target);
        QV_FIELD(marker);
        QV_FIELD(shared);
        QV_FIELD(loose);
    }
};

class Copies : public ActionListTest {
protected:
    void SetUp() override {
        // SetUp runs before every test, but the type registry lasts for the whole process. The
        // static initialiser runs once, so the type is registered a single time.
        static bool once = [] {
            engine::TypeRegistry::Register<LinkingAction>("LinkingAction");
            return true;
        }();
        (void)once;
        ActionListTest::SetUp();
        engine::Log::SetStderr(false);
    }
    void TearDown() override { engine::Log::SetStderr(true); }
    engine::LogCapture log;
};

TEST_F(Copies, KeepAssetAndSceneObjectLinks) {
    // The store takes ownership and hands back a base pointer, hence the cast. The path given here
    // is what a copy uses to find the asset again.
    auto* asset = static_cast<ActionListAsset*>(
        game.host().resources().Add("Lists/Shared", std::make_unique<ActionListAsset>()));
    engine::GameObject* door = game.host().CreateGameObject("Door");
    engine::GameObject* mark = game.host().CreateGameObject("Mark");
    Cutscene* cutscene = MakeList("Intro");
    ActionTemplate plainObject;  // neither an asset nor in a scene

    LinkingAction original;
    original.target = door;
    original.marker = mark->transform();
    original.shared = asset;
    original.linkedAsset = asset;
    original.linkedCutscene = cutscene;
    original.loose = &plainObject;

    // The copy is made through JSON text, so each link has to be written out and resolved again;
    // the checks below compare pointers to show that it reaches the same object and not a
    // duplicate.
    std::unique_ptr<Action> copy = JsonAction::CreateCopy(&original);
    ASSERT_NE(copy, nullptr);
    auto* linking = dynamic_cast<LinkingAction*>(copy.get());
    ASSERT_NE(linking, nullptr);
    EXPECT_EQ(linking->target.get(), door);
    EXPECT_EQ(linking->marker.get(), mark->transform());
    EXPECT_EQ(linking->shared.get(), asset);
    EXPECT_EQ(linking->linkedAsset.get(), asset);
    EXPECT_EQ(linking->linkedCutscene.get(), cutscene);
    // A link that can be expressed neither as a path nor as a live instance comes back empty,
    // while the rest of the copy stays intact.
    EXPECT_FALSE(linking->loose);
}

TEST_F(Copies, LinksToObjectsGoneByReadTimeReadAsNone) {
    engine::GameObject* door = game.host().CreateGameObject("Door");
    LinkingAction original;
    original.target = door;
    const std::string text = engine::ToJsonText(original);
    EXPECT_EQ(text.find("instance"), std::string::npos);  // the plain writer names no one

    // The text is put together by hand with the door's current instance ID, the form that the
    // plain writer above leaves out. Such an ID only means something while that object lives.
    const JsonAction live("QV.LinkingAction",
                          "{\"target\": {\"instance\": " + std::to_string(door->GetInstanceID()) + "}}",
                          1);
    std::unique_ptr<Action> found = live.CreateAction();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<LinkingAction*>(found.get())->target.get(), door);

    // No object has the ID -5. The action is still created, with that one link empty and a warning
    // that names the ID.
    const JsonAction gone("QV.LinkingAction", R"({"target": {"instance": -5}})", 1);
    std::unique_ptr<Action> missing = gone.CreateAction();
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(static_cast<LinkingAction*>(missing.get())->target);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no live instance -5"));
}

}  // namespace
}  // namespace QV::testing_actionlists
