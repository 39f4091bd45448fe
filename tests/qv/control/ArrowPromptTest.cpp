// Arrow prompts: they fade in over about twenty physics steps, refuse choices until then,
// run the chosen arrow's list once, grow the chosen arrow while all fade out, and place the
// arrows by the position and scale factors.

#include <gtest/gtest.h>

#include "engine/gui/GUI.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/control/ArrowPrompt.h"
#include "qv/core/EventManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

class Arrows : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Screen::width(200);
        engine::Screen::height(100);
        WriteManagers();
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        engine::GameObject* object = game.host().CreateGameObject("Door");
        prompt = object->AddComponent<ArrowPrompt>();
        leave = object->AddComponent<Cutscene>();
        ends = EventManager::OnEndActionList.Subscribe(
            [this](ActionList* list, ActionListAsset*, bool) { runs += list == leave; });
    }
    void TearDown() override {
        ends.Disconnect();
        engine::Screen::ClearOverrides();
    }
    // The arrow drawn with the image, as the last GUI pass drew it.
    const engine::GUICommand* Drawn(const engine::Texture2D& image) const {
        for (const auto& c : engine::GUI::commands()) {
            if (c.texture.get() == &image) return &c;
        }
        return nullptr;
    }

    ArrowPrompt* prompt = nullptr;
    Cutscene* leave = nullptr;
    int runs = 0;
    engine::EventConnection ends;
    engine::Texture2D upImage{2, 2}, downImage{2, 2};
};

TEST_F(Arrows, AChoiceWaitsForTheFadeInAndRunsTheArrowOnce) {
    prompt->TurnOn();
    EXPECT_EQ(prompt->alpha, 0.0f);  // no arrow is present
    game.Step(40);
    EXPECT_FALSE(prompt->isOn);

    prompt->upArrow.isPresent = true;
    prompt->upArrow.linkedCutscene = leave;
    prompt->TurnOn();
    game.Step(12);  // ten physics steps or so
    EXPECT_FALSE(prompt->isOn);
    EXPECT_GT(prompt->alpha, 0.4f);
    prompt->DoUp();
    EXPECT_EQ(runs, 0);
    game.Step(14);  // twenty-two steps in all
    EXPECT_TRUE(prompt->isOn);
    EXPECT_EQ(prompt->alpha, 1.0f);

    prompt->DoDown();  // not present
    EXPECT_EQ(runs, 0);
    prompt->DoUp();
    prompt->DoUp();  // already chosen
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(prompt->isOn);
    EXPECT_EQ(prompt->directionToAnimate, QV_Direction::Up);
}

TEST_F(Arrows, TheChosenArrowGrowsWhileAllFadeOut) {
    prompt->upArrow.isPresent = true;
    prompt->upArrow.texture = &upImage;
    prompt->TurnOn();
    game.Step(30);
    prompt->DoUp();
    const float size = prompt->arrowSize;
    game.Step(6);  // five physics steps
    const int grownSteps = static_cast<int>((prompt->arrowSize - size) / 0.005f + 0.5f);
    EXPECT_GE(grownSteps, 4);
    EXPECT_NEAR(prompt->alpha, 0.95f - 0.05f * static_cast<float>(grownSteps), 1e-4f);
    const engine::GUICommand* drawn = Drawn(upImage);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->rect.width, 200.0f * 2.0f * prompt->arrowSize, 1e-3f);
    game.Step(30);
    EXPECT_EQ(prompt->alpha, 0.0f);

    prompt->TurnOn();
    game.Step(3);
    prompt->TurnOff();
    EXPECT_EQ(prompt->alpha, 0.0f);  // vanishes at once
    game.Step(30);
    EXPECT_EQ(prompt->alpha, 0.0f);  // and the fade-in does not come back
}

TEST_F(Arrows, ThePositionFactorMovesArrowsInFromTheEdges) {
    prompt->upArrow.isPresent = true;
    prompt->upArrow.texture = &upImage;
    prompt->downArrow.isPresent = true;
    prompt->downArrow.texture = &downImage;
    prompt->positionFactor = 2.0f;
    prompt->scaleFactor = 1.0f;
    prompt->TurnOn();
    game.Step(30);
    const engine::GUICommand* up = Drawn(upImage);
    const engine::GUICommand* down = Drawn(downImage);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_NEAR(up->rect.y + up->rect.height / 2, 20.0f, 1e-3f);  // 0.2 from the top
    EXPECT_NEAR(down->rect.y + down->rect.height / 2, 80.0f, 1e-3f);
    EXPECT_NEAR(up->rect.width, 2.0f * 0.05f * 200.0f, 1e-3f);  // sizes by screen width
    EXPECT_EQ(up->color.a, 1.0f);

    // An arrow that is not present still draws its image at its last (here never set) place.
    prompt->downArrow.isPresent = false;
    prompt->leftArrow.texture = &downImage;
    game.Step();
    bool zeroSized = false;
    for (const auto& c : engine::GUI::commands()) zeroSized |= c.rect.width == 0.0f;
    EXPECT_TRUE(zeroSized);
}

}  // namespace
}  // namespace QV
