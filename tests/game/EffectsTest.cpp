// Presentation effects: a canvas transition against the clock, the sprite swapper's and the
// sound list's messages for bad input, the next-clip order and the loopers' phase.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/CanvasTransitionTween.h"
#include "game/CollectableAnimator.h"
#include "game/ColorChanger.h"
#include "game/FlappyScore.h"
#include "game/GameScripts.h"
#include "game/LoopPhase.h"
#include "game/PlaySoundFromList.h"
#include "game/SelectButtonTween.h"
#include "game/SimpleAnimation.h"
#include "game/SpriteSwapper.h"
#include "game/TransformLooper.h"
#include "qv/core/CoreTypes.h"
#include "tests/support/TestGame.h"
#include "tests/support/WavFile.h"

namespace Game::gametest {
namespace {

using engine::LogType;

// Runs the game's presentation scripts from one JSON scene on a host that is stepped by hand, and
// checks sprites, alphas, positions, colours and log entries as time passes. The fixture registers
// the types, writes the assets and the scene, then loads and opens it for each test, so no test
// sees objects changed by another. A test fetches components by object name, calls their methods
// directly and then steps the clock in frames of a sixtieth of a second. Some objects here lack a
// renderer, sprites or an audio source, so opening the scene already logs errors.
const char* const kScene = R"({"objects": [
    {"name": "Menu", "id": 1, "components": [{"type": "CanvasGroup"}]},
    {"name": "Options", "id": 2, "components": [{"type": "CanvasGroup"}]},
    {"name": "Switch", "components": [{"type": "CanvasTransitionTween", "transitions": [{
        "exitCanvas": {"object": 1, "component": "CanvasGroup"}, "exitEndPosition": [-100, 0],
        "enterCanvas": {"object": 2, "component": "CanvasGroup"},
        "enterStartPosition": [100, 0], "enterEndPosition": [0, 0]}]}]},
    {"name": "Bare", "components": [{"type": "SpriteSwapper"}]},
    {"name": "Empty", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteSwapper"}]},
    {"name": "Sounds", "id": 3, "components": [{"type": "AudioSource", "playOnAwake": false},
        {"type": "PlaySoundFromList", "audioS": {"object": 3, "component": "AudioSource"},
         "soundClips": [{"asset": "Audio/A"}, {"asset": "Audio/A"}, {"asset": "Audio/A"}]}]},
    {"name": "Mute", "components": [{"type": "PlaySoundFromList"}]},
    {"name": "Pulse", "components": [{"type": "TransformLooper", "loopSpeed": 2}]},
    {"name": "Btn", "components": [{"type": "Button"}, {"type": "SelectButtonTween"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
    {"name": "Flip", "components": [{"type": "SpriteRenderer"}, {"type": "SimpleAnimation",
        "firstArray": [{"asset": "Sprites/S0"}, {"asset": "Sprites/S1"}],
        "secondArray": [{"asset": "Sprites/S2"}, {"asset": "Sprites/S3"}]}]},
    {"name": "Score", "components": [{"type": "FlappyScore"}]},
    {"name": "Ship", "tag": "FlappyShip", "components": [{"type": "CircleCollider2D"}]},
    {"name": "Coin", "components": [{"type": "SpriteRenderer"}, {"type": "CollectableAnimator",
        "loopFrames": [{"asset": "Sprites/S0"}, {"asset": "Sprites/S1"}],
        "collectFrames": [{"asset": "Sprites/S2"}, {"asset": "Sprites/S3"}]}]},
    {"name": "Tinted", "components": [{"type": "SpriteRenderer",
        "sharedMaterials": [{"asset": "Materials/Shared"}]},
        {"type": "ColorChanger", "hexColor": "#FF0000"}]},
    {"name": "Neighbour", "components": [{"type": "SpriteRenderer",
        "sharedMaterials": [{"asset": "Materials/Shared"}]}]},
    {"name": "Unseen", "components": [{"type": "ColorChanger"}]},
    {"name": "Door", "components": [{"type": "Animator", "layers": [{"states": [
        {"name": "Shut", "length": 1}, {"name": "Open", "length": 1}]}]},
        {"type": "AnimatorSetDefaultState", "defaultStateName": "Open"},
        {"type": "KeepAnimatorState"}]}]})";

class Effects : public testing::Test {
protected:
    // The types must be registered before the scene is opened, because the JSON names its
    // components by type string, and the asset files must exist before the scene refers to them. A
    // failed ASSERT here keeps the test body from running on a scene that did not open.
    void SetUp() override {
        QV::RegisterAllTypes();
        RegisterGameTypes();
        // All three entries of the Sounds list name this one clip, so its tests follow the clip
        // counter and not the clip.
        game.Write("Resources/Audio/A.wav", qvtest::SilentWav(0.1f));
        // Each frame needs an asset of its own, S0 to S3, since the tests tell frames apart by
        // comparing sprite pointers.
        for (int i = 0; i < 4; ++i)
            game.Write("Resources/Sprites/S" + std::to_string(i) + ".json",
                       R"({"type": "Sprite"})");
        game.Write("Resources/Materials/Shared.json", R"({"type": "Material"})");
        game.Write("Scenes/Fx.json", kScene);
        ASSERT_TRUE(game.Load({"Fx"}));
        ASSERT_TRUE(game.Open("Fx"));
    }
    // Scans the components of type T for the first whose object has this name, so names should be
    // unique among the objects carrying T. Two objects may share a name only if they are searched
    // for by different types.
    template <class T>
    static T* On(const std::string& name) {
        for (T* t : engine::FindAll<T>(true))
            if (t->gameObject()->name == name) return t;
        // Null is a meaningful answer: the collectable test reads it as proof that the coin has
        // gone.
        return nullptr;
    }
    // Turns seconds into whole frames, rounding to the nearest: 0.25 s gives 15 frames and 0.3 s
    // gives 18. Without the added half, a product that floating point leaves just under a whole
    // number would lose a frame.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) game.host().Step(1.0f / 60.0f);
    }
    qvtest::TestGame game;
};

TEST_F(Effects, CanvasTransitionFadesOutThenIn) {
    auto* menu = On<engine::CanvasGroup>("Menu");
    auto* options = On<engine::CanvasGroup>("Options");
    auto* transition = On<CanvasTransitionTween>("Switch");
    game.log().Clear();
    // The list holds one transition, so -1 and 1 are the nearest indexes outside it on either
    // side.
    transition->StartTransition(-1);
    transition->StartTransition(1);
    EXPECT_EQ(game.log().Count(LogType::Warning), 2);
    EXPECT_TRUE(game.log().Contains(LogType::Warning, "Transition index out of bounds."));

    transition->StartTransition(0);
    // No frame has run yet, so the call itself must put the entering canvas at its start position
    // and make it transparent. Otherwise it would show at its old place until its own turn came.
    EXPECT_EQ(options->alpha, 0.0f);
    EXPECT_EQ(options->transform()->localPosition().x, 100.0f);
    Seconds(0.3f);
    EXPECT_EQ(menu->alpha, 0.0f);                           // faded over half its 0.5 s
    EXPECT_LT(menu->transform()->localPosition().x, 0.0f);  // still sliding out
    EXPECT_EQ(options->alpha, 0.0f);                        // the entrance waits for the exit
    // This is 0.8 s after the start. The exit took the first 0.5 s, which leaves 0.3 s for the
    // entrance: enough for its fade but not checked for its slide until later.
    Seconds(0.5f);
    EXPECT_EQ(options->alpha, 1.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(menu->transform()->localPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(options->transform()->localPosition().x, 0.0f);
}

TEST_F(Effects, BadInputGivesItsMessagesOnly) {
    // These three errors come from opening the scene: Bare has no renderer, Empty has a renderer
    // but no sprites, and Mute has no audio source. They must be checked before the log is
    // cleared.
    EXPECT_TRUE(
        game.log().Contains(LogType::Error, "No sprite renderer component found on this object."));
    EXPECT_TRUE(game.log().Contains(LogType::Error, "Sprites array is empty. Please populate it."));
    EXPECT_TRUE(game.log().Contains(LogType::Error, "The audio source is NULL on Mute"));
    game.log().Clear();
    On<SpriteSwapper>("Bare")->SwapSprite(0);
    On<SpriteSwapper>("Empty")->SwapSprite(0);
    On<PlaySoundFromList>("Mute")->PlayRandomClip();
    // The list has three clips, so index 3 is the first one past its end.
    On<PlaySoundFromList>("Sounds")->PlayClipAt(3);
    for (const char* message :
         {"Sprite renderer not initialized. Can't swap sprite.",
          "Sprites array is empty. Can't swap sprite.", "No Audio Clip exists for item Mute",
          "A clip has been specified for Sounds but the list does not "
          "contain that many clips"})
        EXPECT_TRUE(game.log().Contains(LogType::Error, message)) << message;
    // Four calls and four entries of any type: each call gives up after its first message and does
    // not go on to report a second problem.
    EXPECT_EQ(game.log().entries().size(), 4u);
}

TEST_F(Effects, NextClipCyclesAndLoopersFollowTheSine) {
    auto* sounds = On<PlaySoundFromList>("Sounds");
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        // The counter is read before each play because PlayNextClip moves it on. With three clips
        // the fourth reading is back at 0.
        order.push_back(sounds->_clipCounter);
        sounds->PlayNextClip();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));

    Seconds(1.0f);
    // The phase is a sine moved into the range 0 to 1, so the looper's scale swings between 1 and
    // 2.
    const float t = LoopPhase(2.0f);
    EXPECT_NEAR(t, std::sin(engine::Time::time() * 2.0f) * 0.5f + 0.5f, 1e-6f);
    // The scale may have been set at a slightly different moment from the phase read here. At
    // speed 2 the phase moves by at most 1 per second, about 0.017 a frame, so 0.05 allows for
    // roughly three frames.
    EXPECT_NEAR(On<TransformLooper>("Pulse")->transform()->localScale().x, 1.0f + t, 0.05f);
}

TEST_F(Effects, FocusWobblesOnceWhileTheLabelFollowsTheFocus) {
    auto* wobble = On<SelectButtonTween>("Btn");
    auto* label = On<engine::Text>("Label");
    ASSERT_TRUE(wobble && label);
    EXPECT_EQ(label->color, engine::Color::black());
    engine::BaseEventData data(nullptr);
    wobble->OnSelect(data);
    EXPECT_TRUE(wobble->isWobbling);
    EXPECT_EQ(label->color, engine::Color::white());
    Seconds(0.25f);
    // A copy taken 15 frames into the wobble, compared further down to show that the scale really
    // left 1 on the way.
    const engine::Vector3 midway = wobble->transform()->localScale();
    wobble->OnDeselect(data);
    EXPECT_EQ(label->color, engine::Color::black());
    wobble->OnSelect(data);  // a second request while wobbling only recolours
    EXPECT_EQ(label->color, engine::Color::white());
    Seconds(0.3f);
    EXPECT_FALSE(wobble->isWobbling);
    EXPECT_NE(midway, engine::Vector3(1.0f));
    // Exact equality matters here: a wobble that ended only near 1 would leave the button a little
    // off its size after each focus.
    EXPECT_EQ(wobble->transform()->localScale(), engine::Vector3(1.0f));
    // The last focus event was a select, so grey has to win over the white of a focused button.
    wobble->IsInteractable(false);
    EXPECT_EQ(label->color, engine::Color::grey());
}

TEST_F(Effects, TheLabelFollowsTheButtonsOwnChangesWhileEnabled) {
    auto* wobble = On<SelectButtonTween>("Btn");
    auto* button = On<engine::Button>("Btn");
    auto* label = On<engine::Text>("Label");
    ASSERT_TRUE(wobble && button && label);
    button->SetInteractable(false);
    EXPECT_EQ(label->color, engine::Color::grey());
    button->SetInteractable(true);
    EXPECT_EQ(label->color, engine::Color::black());
    // While the script is disabled the label keeps its last colour, so it stays black although the
    // button has become non-interactable.
    wobble->enabled(false);  // no longer listening
    button->SetInteractable(false);
    EXPECT_EQ(label->color, engine::Color::black());
    wobble->enabled(true);
    button->SetInteractable(true);
    EXPECT_EQ(label->color, engine::Color::black());
    // This change proves that the script listens again. The black label just before would look the
    // same with or without a listener.
    button->SetInteractable(false);
    EXPECT_EQ(label->color, engine::Color::grey());
}

TEST_F(Effects, TwoSequencesPlayOnceEachAtTheirOwnPace) {
    auto* flip = On<SimpleAnimation>("Flip");
    auto* renderer = On<engine::SpriteRenderer>("Flip");
    // Gives the position of the current sprite in both sequences: 0 and 1 for the first array, 2
    // and 3 for the second, -1 for a sprite in neither. It captures by reference, so each call
    // reads the sprite shown at that moment.
    auto shown = [&] {
        for (int i = 0; i < 2; ++i) {
            if (renderer->sprite.get() == flip->firstArray[static_cast<size_t>(i)].get()) return i;
            if (renderer->sprite.get() == flip->secondArray[static_cast<size_t>(i)].get())
                return i + 2;
        }
        return -1;
    };
    // First frames half a second apart, then the second sequence a second apart, held at its end.
    for (const auto& [at, frame] : std::vector<std::pair<float, int>>{
             {0.25f, 0}, {0.5f, 1}, {0.5f, 2}, {1.0f, 3}, {2.0f, 3}}) {
        // The waits add up, so the checks fall at 0.25, 0.75, 1.25, 2.25 and 4.25 s. The changes
        // are due at 0.5, 1 and 2 s, which keeps each check a quarter second away from one, and
        // the last shows that nothing loops.
        Seconds(at);
        EXPECT_EQ(shown(), frame) << "after " << at;
    }
}

TEST_F(Effects, ACollectableScoresFiveOnceAndGoesAfterItsPickupFrames) {
    auto* coin = On<CollectableAnimator>("Coin");
    auto* ship = On<engine::Collider2D>("Ship");
    ASSERT_TRUE(coin && ship && FlappyScore::instance);
    const int before = FlappyScore::instance->_score;
    game.log().Clear();
    // The contact is made by calling the handler with the ship's collider, so neither physics nor
    // positions play a part. Ship carries the FlappyShip tag.
    coin->OnTriggerEnter2D(ship);
    coin->OnTriggerEnter2D(ship);  // later contacts change nothing
    EXPECT_EQ(FlappyScore::instance->_score, before + 5);
    EXPECT_TRUE(game.log().Contains(LogType::Error, "No Audio Clip exists for item Coin"));
    // Coin has no clip, so a pickup that is acted on logs one error. A single entry shows that the
    // second contact did not even try to play the sound.
    EXPECT_EQ(game.log().entries().size(), 1u);
    Seconds(0.15f);
    // The coin pointer is used in the next check, so the object must first be known to exist
    // still.
    ASSERT_NE(On<CollectableAnimator>("Coin"), nullptr);
    EXPECT_EQ(On<engine::SpriteRenderer>("Coin")->sprite.get(), coin->collectFrames[0].get());
    // Now 0.45 s after the pickup, the object is destroyed and the coin pointer must not be used
    // any more.
    Seconds(0.3f);
    EXPECT_EQ(On<CollectableAnimator>("Coin"), nullptr);
}

// The fade reaches the exact colour on the first frame at or after its time, on the
// renderer's own material only; bad colour text changes nothing.
TEST_F(Effects, AColourFadeEndsOnItsTargetAndLeavesTheSharedMaterial) {
    EXPECT_TRUE(game.log().Contains(LogType::Error, "No renderer found on this object."));
    auto* changer = On<ColorChanger>("Tinted");
    // The script collects its material instances while the scene opens, before any colour change
    // is asked for.
    ASSERT_EQ(changer->instanceMaterials.size(), 1u);
    engine::Material* own = changer->instanceMaterials[0];
    const engine::Material* shared = On<engine::SpriteRenderer>("Neighbour")->sharedMaterial();
    ASSERT_NE(own, shared);

    game.log().Clear();
    // The last character is no hex digit. The text is refused as a whole and the earlier colour
    // stays in the field.
    changer->SetHexColor("#12345G");
    EXPECT_EQ(changer->hexColor, "#FF0000");
    changer->ChangeColor();
    Seconds(0.5f);
    // Halfway through a one-second fade from white to red, green has gone from 1 to about 0.5. One
    // frame moves it by about 0.017, so the tolerance covers a single frame, while red is 1 at
    // both ends and must not move.
    EXPECT_NEAR(own->color().g, 0.5f, 0.02f);
    EXPECT_EQ(own->color().r, 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(own->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), engine::Color::white());

    // Writing the field directly goes round the check in SetHexColor, so ChangeColor has to reject
    // the text itself.
    changer->hexColor = "red-ish";
    changer->ChangeColor();
    Seconds(0.2f);
    EXPECT_EQ(own->color(), engine::Color(1, 0, 0, 1));
    // Two bad texts have been given since the log was cleared, one through the setter and one
    // through the field.
    EXPECT_EQ(game.log().Count(LogType::Error), 2);
    EXPECT_TRUE(game.log().Contains(LogType::Error, "Invalid hex color value"));
}

TEST_F(Effects, AnAnimatorStartsInItsDefaultStateAndKeepsItWhenSwitchedOff) {
    auto* animator = On<engine::Animator>("Door");
    // Open is listed after Shut, so a pass shows that the state was chosen by name and not by its
    // place in the list. No frame is stepped here: opening the scene is enough.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_TRUE(animator->keepAnimatorStateOnDisable);
}

}  // namespace
}  // namespace Game::gametest
