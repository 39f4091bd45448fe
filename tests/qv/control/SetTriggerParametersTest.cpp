// The trigger setter writes its stored values into the asset of the trigger about to run, and
// into another trigger's on the same object only when the assets take as many values.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics3d/BoxCollider.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/QV_Trigger.h"
#include "qv/control/SetTriggerParameters.h"
#include "qv/core/EventManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

class TriggerSetter : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
    }

    // An asset with `count` integer parameters (IDs 0, 1, ...), each 0.
    std::unique_ptr<ActionListAsset> MakeAsset(int count) {
        auto asset = std::make_unique<ActionListAsset>();
        asset->useParameters = true;
        for (int i = 0; i < count; ++i) {
            ActionParameter p;
            p.ID = i;
            p.parameterType = ParameterType::Integer;
            asset->parameters.push_back(p);
        }
        return asset;
    }
    static QV_Trigger* AddTrigger(engine::GameObject* object, ActionListAsset* asset) {
        QV_Trigger* trigger = object->AddComponent<QV_Trigger>();
        trigger->source = ActionListSource::AssetFile;
        trigger->assetFile = asset;
        trigger->syncParamValues = true;
        return trigger;
    }
};

TEST_F(TriggerSetter, ServesItsOwnTriggerAndOthersOnlyWithMatchingCounts) {
    auto two = MakeAsset(2), three = MakeAsset(3), alsoTwo = MakeAsset(2);
    engine::GameObject* object = game.host().CreateGameObject("Zone");
    object->AddComponent<engine::BoxCollider>();
    QV_Trigger* own = AddTrigger(object, two.get());
    SetTriggerParameters* setter = object->AddComponent<SetTriggerParameters>();
    QV_Trigger* longer = AddTrigger(object, three.get());
    QV_Trigger* same = AddTrigger(object, alsoTwo.get());
    ASSERT_EQ(setter->ownTrigger.get(), own);

    // Three stored values: the two-parameter lists take the first two.
    for (int v : {7, 8, 9}) {
        ActionParameter p;
        p.parameterType = ParameterType::Integer;
        p.intValue = v;
        setter->initialGUIData.fromParameters.push_back(p);
    }
    // What the list sees as it starts: the setter heard the run first.
    std::vector<int> seen;
    engine::EventConnection runs =
        EventManager::OnRunTrigger.Subscribe([&seen](QV_Trigger* trigger, engine::GameObject*) {
            if (trigger->source == ActionListSource::InScene) {
                seen.push_back(trigger->parameters[0].intValue);
                return;
            }
            const auto& values = *trigger->assetFile->GetParameters();
            seen.push_back(values[0].intValue);
            seen.push_back(values[1].intValue);
        });
    own->Interact();
    longer->Interact();  // its asset takes three values, the setter's own two: not served
    same->Interact();
    EXPECT_EQ(seen, (std::vector<int>{7, 8, -1, -1, 7, 8}));

    // A list made in the scene is never served.
    seen.clear();
    own->source = ActionListSource::InScene;
    own->useParameters = true;
    own->parameters = two->parameters;
    own->Interact();
    EXPECT_EQ(seen, std::vector<int>{-1});
    runs.Disconnect();
}

}  // namespace
}  // namespace QV
