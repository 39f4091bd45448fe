/*
 * Checks what the Remember components write about an object and how they put it back, for
 * moveables, colliders, animators, shapes, videos and visibility. A test builds its object with
 * Remember, takes the text from SaveData, disturbs the object and gives the text to LoadData. The
 * disturbance matters, since without it a load that did nothing would pass. Decode turns a text
 * into its typed record where fields are checked, and an edited record goes back to text through
 * the Serializer. Moves, fades and videos need game steps in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "qv/moveables/Moveable.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/AnimatorData.h"
#include "qv/save/remember/RememberAnimator.h"
#include "qv/save/remember/RememberCollider.h"
#include "qv/save/remember/RememberMoveable.h"
#include "qv/save/remember/RememberShapeable.h"
#include "qv/save/remember/RememberVideoPlayer.h"
#include "qv/save/remember/RememberVisibility.h"
#include "qv/save/remember/ShapeableData.h"
#include "qv/save/remember/VisibilityData.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/sceneobjects/SpriteFader.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

class RememberObjectsTest : public qvtest::SaveFixture {
protected:
    // The base fixture has to be set up first, and Start has to run before a test creates objects
    // through the host.
    void SetUp() override {
        qvtest::SaveFixture::SetUp();
        Start();
    }
    // The ID is set by hand, since a component added at run time has none. Tests add the
    // remembered component afterwards, so it does not exist yet when the Remember component is
    // created.
    template <class T>
    T* Remember(const std::string& name, int id) {
        T* component = game.host().CreateGameObject(name)->AddComponent<T>();
        component->SetManualID(id);
        return component;
    }
    template <class D>
    D Decode(const std::string& text) {
        // A text that does not read fails the test but yields a default record, so the remaining
        // checks still run and an empty result is never dereferenced.
        auto data = Serializer::LoadScriptData<D>(text);
        EXPECT_TRUE(data.ok());
        return data ? *data : D{};
    }
};

TEST_F(RememberObjectsTest, AMoveableSavedMidTranslateComesBackAtItsEndAndStill) {
    auto* remember = Remember<RememberMoveable>("Crate", 11);
    auto* crate = remember->gameObject()->AddComponent<Moveable>();
    remember->gameObject()->layer = 0;  // the hotspot layer: on
    crate->Move({4, 0, 0}, MoveMethod::Linear, true, 2.0f, TransformType::Translate, false, nullptr,
                false);
    // Sixty steps make about one second, as the fade test further down shows, so after ten the
    // two-second move is still under way.
    game.Step(10);
    const std::string record = remember->SaveData();
    EXPECT_TRUE(Decode<MoveableData>(record).isOn);

    // Both the place and the layer are changed, so the load has to restore each of them.
    crate->transform()->position({-1, -1, -1});
    remember->gameObject()->layer = 2;
    remember->LoadData(record);
    EXPECT_FALSE(crate->IsMoving());
    // The record holds the target of the move and not the place reached when it was saved, so the
    // crate lands on 4.
    EXPECT_FLOAT_EQ(crate->transform()->position().x, 4.0f);
    EXPECT_EQ(remember->gameObject()->layer, 0);
}

// Start state and the saved flag, on the 3D collider when there is one (the 2D one is left).
TEST_F(RememberObjectsTest, AColliderKeepsItsSwitchAndPrefersThe3DOne) {
    auto* remember = Remember<RememberCollider>("Gate", 12);
    auto* box = remember->gameObject()->AddComponent<engine::BoxCollider>();
    auto* flat = remember->gameObject()->AddComponent<engine::BoxCollider2D>();
    remember->startState = QV_OnOff::Off;
    // Applies startState. Only the 3D collider is switched off, and the 2D one on the same object
    // stays on.
    remember->OnInitialiseScene();
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(flat->enabled());
    const std::string off = remember->SaveData();
    // Switched on again so that the load has something to undo.
    box->enabled(true);
    remember->LoadData(off);
    EXPECT_FALSE(box->enabled());

    // The flag is part of the record. It is saved while on and then cleared, so the load has to
    // bring it back. The box was off when saved and is on before the load, and it stays on because
    // a record with the flag set does not touch the collider.
    remember->SavePrevented(true);
    const std::string prevented = remember->SaveData();
    remember->SavePrevented(false);
    box->enabled(true);
    remember->LoadData(prevented);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(remember->SavePrevented());
}

// One controller shared by the tests, filled on the first call. It is static because animators
// keep a pointer to it, and a test that changed it would affect the others. Each layer has one
// looping state and one that does not loop.
engine::RuntimeAnimatorController* Controller() {
    static engine::RuntimeAnimatorController controller;
    if (controller.layers.empty()) {
        auto layer = [](const char* name, float weight,
                        std::vector<std::pair<const char*, bool>> states) {
            engine::AnimatorControllerLayer made;
            made.name = name;
            made.defaultWeight = weight;
            for (const auto& [state, loop] : states) {
                made.states.emplace_back();
                made.states.back().name = state;
                made.states.back().loop = loop;
            }
            return made;
        };
        controller.layers.push_back(layer("Base", 1.0f, {{"Idle", true}, {"Wave", false}}));
        controller.layers.push_back(layer("Arms", 0.0f, {{"Rest", false}, {"Point", true}}));
    }
    return &controller;
}

TEST_F(RememberObjectsTest, AnAnimatorWritesItsValuesAndStatesAsTheRecordTexts) {
    auto* remember = Remember<RememberAnimator>("Clerk", 13);
    auto* animator = remember->gameObject()->AddComponent<engine::Animator>();
    using Type = engine::AnimatorControllerParameterType;
    // The order of this list is the order of the pieces in the saved text: 2.5 for Speed, 3 for
    // Mood, 1 for Sitting being true and 0 for the Jump trigger that is not set.
    animator->parameters = {{"Speed", Type::Float},
                            {"Mood", Type::Int},
                            {"Sitting", Type::Bool},
                            {"Jump", Type::Trigger}};
    animator->SetFloat("Speed", 2.5f);
    animator->SetInteger("Mood", 3);
    animator->SetBool("Sitting", true);

    // Without a controller there is only the parameter text.
    AnimatorData bare = Decode<AnimatorData>(remember->SaveData());
    EXPECT_EQ(bare.parameterData, "2.5|3|1|0|");
    EXPECT_EQ(bare.layerWeightData, "");
    EXPECT_EQ(bare.stateData, "");

    animator->runtimeAnimatorController = Controller();
    animator->SetLayerWeight(1, 0.75f);
    animator->Play("Point", 1, 2.25f);  // looping: resumes a quarter in
    animator->Play("Wave", 0, 1.7f);    // not looping: stays at its end
    const std::string record = remember->SaveData();
    AnimatorData data = Decode<AnimatorData>(record);
    const int wave = engine::Animator::StringToHash("Wave");
    const int point = engine::Animator::StringToHash("Point");
    // Only layer 1 appears, as the weight of the base layer is not written.
    EXPECT_EQ(data.layerWeightData, "0.75|");
    // One piece for each layer in layer order, although Point was played first: the hash of the
    // state's short name, then its time. Wave at 1.7 is written as 1, and Point at 2.25 keeps only
    // its fraction, 0.25.
    EXPECT_EQ(data.stateData, std::to_string(wave) + ",1|" + std::to_string(point) + ",0.25|");

    // Other states, a zero weight and reset parameters, so that each value checked below can only
    // come from the record.
    animator->Play("Idle", 0, 0.0f);
    animator->Play("Rest", 1, 0.0f);
    animator->SetLayerWeight(1, 0.0f);
    animator->SetFloat("Speed", 0.0f);
    animator->SetBool("Sitting", false);
    remember->LoadData(record);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Sitting"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, wave);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);
}

TEST_F(RememberObjectsTest, BrokenAnimatorPiecesAreSkippedAndTheRestApplies) {
    auto* remember = Remember<RememberAnimator>("Clerk", 13);
    auto* animator = remember->gameObject()->AddComponent<engine::Animator>();
    using Type = engine::AnimatorControllerParameterType;
    animator->parameters = {{"Speed", Type::Float}, {"Mood", Type::Int}};
    animator->runtimeAnimatorController = Controller();
    animator->SetInteger("Mood", 7);
    AnimatorData data;
    data.objectID = 13;
    // "x" is no number, so Speed stays at 0. The next piece is empty, so Mood keeps its 7. The 9
    // comes fourth, where there is no parameter to take it.
    data.parameterData = "x|||9|";          // a bad float, an empty int, extra pieces
    // Weights begin at layer 1, so 0.5 goes to Arms, and 0.9 and 0.1 have no layer left.
    data.layerWeightData = "0.5|0.9|0.1|";  // more weights than layers
    // The first piece names a state the base layer does not have. The second has three parts where
    // two are expected, so it is skipped although its hash is valid, and Arms stays in Rest.
    data.stateData = "1,2|" + std::to_string(engine::Animator::StringToHash("Point")) + ",0.5,1|";
    remember->LoadData(Serializer::SaveScriptData(data));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Mood"), 7);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).shortNameHash,
              engine::Animator::StringToHash("Rest"));
}

// Builds two groups of three keys over six blendshapes. The shape index is group times 3 plus key,
// so group 0 uses 0 to 2 and group 1 uses 3 to 5, and key 1 of group 1 drives shape 4.
Shapeable* Face(engine::GameObject* object) {
    object->AddComponent<engine::SkinnedMeshRenderer>();
    auto* shapeable = object->AddComponent<Shapeable>();
    for (int g = 0; g < 2; ++g) {
        ShapeGroup group;
        group.ID = g;
        for (int k = 0; k < 3; ++k) {
            ShapeKey key;
            key.ID = k;
            key.blendshapes.emplace_back(g * 3 + k, 100.0f);
            group.shapeKeys.push_back(key);
        }
        shapeable->shapeGroups.push_back(group);
    }
    return shapeable;
}

TEST_F(RememberObjectsTest, EachShapeGroupGetsItsActiveKeyBackAtOnce) {
    auto* remember = Remember<RememberShapeable>("Face", 14);
    Shapeable* face = Face(remember->gameObject());
    // The change takes a second but is saved at once. The record still holds the target 80, and a
    // group without an active key is written as -1 with the value 0.
    face->SetActiveKey(0, 2, 80.0f, 1.0f, MoveMethod::Linear, nullptr);
    const std::string record = remember->SaveData();
    ShapeableData data = Decode<ShapeableData>(record);
    EXPECT_EQ(data._activeKeyIDs, "2|-1");
    EXPECT_EQ(data._values, "80|0");

    // Moves both groups away from the record: group 0 loses its key, and group 1 gets key 1, which
    // drives shape 4 and has to be cleared again by the load.
    face->DisableAllKeys(0, 0.0f, MoveMethod::Linear, nullptr);
    face->SetActiveKey(1, 1, 50.0f, 0.0f, MoveMethod::Linear, nullptr);
    remember->LoadData(record);
    game.Step();
    auto* mesh = remember->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    // Full weight after a single step shows that the load does not repeat the one-second change.
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(2), 80.0f);
    EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(4), 0.0f);

    // A list for one group only sets that group; a text that does not parse sets nothing.
    data._activeKeyIDs = "1";
    // The single ID pairs with 30 for group 0. The values 70 and 10 have no ID beside them and are
    // not used.
    data._values = "30|70|10";
    remember->LoadData(Serializer::SaveScriptData(data));
    EXPECT_EQ(face->shapeGroups[0].GetActiveKeyID(), 1);
    EXPECT_EQ(face->shapeGroups[1].GetActiveKeyID(), -1);
    data._activeKeyIDs = "a|b";
    remember->LoadData(Serializer::SaveScriptData(data));
    // Key 1 is still active from the load before, so the unreadable IDs did not clear it either.
    EXPECT_EQ(face->shapeGroups[0].GetActiveKeyID(), 1);
}

// A video paused mid-way comes back paused at that time, also when the player must prepare
// first; a playing one plays on from its time.
TEST_F(RememberObjectsTest, AVideoComesBackAtItsTimeAfterPreparing) {
    auto* remember = Remember<RememberVideoPlayer>("Screen", 16);
    auto* player = remember->gameObject()->AddComponent<engine::VideoPlayer>();
    engine::VideoClip clip;
    // Much longer than the test plays, so the video cannot reach its end. The clip is a local that
    // the player points to, so it has to live as long as the player is used here.
    clip.length = 10.0;
    player->clip = &clip;
    player->Play();
    game.Step(31);
    player->Pause();
    const double pausedAt = player->time();
    // Makes sure that playback really advanced, since a time of 0 would let the later checks pass
    // without any restoring.
    ASSERT_GT(pausedAt, 0.4);
    const std::string paused = remember->SaveData();
    // No step runs between the two saves, so both hold the same time and differ in whether the
    // video plays.
    player->Play();
    const std::string playing = remember->SaveData();

    // Stopping also drops the preparation. The load can therefore only ask for it, and the time is
    // in place once a step has completed it.
    player->Stop();
    remember->LoadData(paused);
    EXPECT_FALSE(player->isPrepared());
    game.Step();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), pausedAt);

    player->Stop();
    remember->LoadData(playing);
    // One step more than above, so that after preparing the video also has time to run past the
    // saved position.
    game.Step(2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GT(player->time(), pausedAt);
}

// Gives each test a sprite watched by a RememberVisibility. A fader or a visibility limit is added
// only by the tests that need one.
class RememberVisibilityTest : public RememberObjectsTest {
protected:
    void SetUp() override {
        RememberObjectsTest::SetUp();
        remember = Remember<RememberVisibility>("Ghost", 15);
        sprite = remember->gameObject()->AddComponent<engine::SpriteRenderer>();
    }
    RememberVisibility* remember = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(RememberVisibilityTest, AFaderThatNeverFadedSavesNoFadeAndKeepsItsAlpha) {
    sprite->color.a = 0.4f;
    auto* fader = remember->gameObject()->AddComponent<SpriteFader>();
    VisibilityData data = Decode<VisibilityData>(remember->SaveData());
    EXPECT_FALSE(data.isFading);
    // Even with a fader present, the alpha comes from the sprite itself when no fade has run.
    EXPECT_FLOAT_EQ(data.fadeAlpha, 0.4f);
    sprite->color.a = 1.0f;
    remember->LoadData(Serializer::SaveScriptData(data));
    EXPECT_FLOAT_EQ(sprite->color.a, 0.4f);
    EXPECT_FALSE(fader->IsFading());
}

// The stored alpha is the sprite's own: with limits 0.2..0.6, 0.4 is halfway in the fader's
// range, and a fade restarts from there.
TEST_F(RememberVisibilityTest, AFadeInProgressRestartsFromTheStoredSpriteAlpha) {
    auto* fader = remember->gameObject()->AddComponent<SpriteFader>();
    fader->minAlpha = 0.2f;
    fader->maxAlpha = 0.6f;
    fader->Fade(FadeType::fadeIn, 2.0f, 0.0f);
    // Half of the two-second fade, so the sprite stands halfway between 0.2 and 0.6, at 0.4.
    game.Step(60);
    const std::string record = remember->SaveData();
    VisibilityData data = Decode<VisibilityData>(record);
    EXPECT_TRUE(data.isFading);
    EXPECT_TRUE(data.isFadingIn);
    EXPECT_FLOAT_EQ(data.fadeTime, 2.0f);
    EXPECT_NEAR(data.fadeAlpha, 0.4f, 0.01f);

    // Ends the fade first, so that IsFading can only be true again through the load.
    fader->EndFade();
    remember->LoadData(record);
    EXPECT_TRUE(fader->IsFading());
    // The fader counts within its own limits: (0.4 - 0.2) / (0.6 - 0.2) is 0.5.
    EXPECT_NEAR(fader->GetAlpha(), 0.5f, 0.01f);
    // Half of the fade is left, about 60 steps, so 70 are enough to finish it at maxAlpha.
    game.Step(70);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.6f);
}

TEST_F(RememberVisibilityTest, AVisibilityLimitSavesAndRestoresTheLockNotTheRenderer) {
    auto* limit = remember->gameObject()->AddComponent<LimitVisibility>();
    limit->SetVisibility(true);
    // The lock wins over the visibility just set and turns the renderer off. With a limit present,
    // isOn in the record stands for this lock.
    limit->IsLockedOff(true);
    EXPECT_FALSE(sprite->enabled());
    const std::string locked = remember->SaveData();
    EXPECT_FALSE(Decode<VisibilityData>(locked).isOn);

    limit->IsLockedOff(false);
    // The renderer is on and the lock is off before the load, and the check then asks the limit
    // and not the renderer.
    sprite->enabled(true);
    remember->LoadData(locked);
    EXPECT_TRUE(limit->IsLockedOff());

    // Without the limit the renderer's own switch is what is kept.
    limit->IsLockedOff(false);
    limit->enabled(false);
    // The reference has to be cleared before the limit is destroyed, as it would otherwise point
    // to a component that no longer exists.
    remember->limitVisibility = nullptr;
    game.host().DestroyImmediate(limit);
    sprite->enabled(false);
    EXPECT_FALSE(Decode<VisibilityData>(remember->SaveData()).isOn);
}

TEST_F(RememberVisibilityTest, AColourIsKeptOnlyWhenAsked) {
    sprite->color = {0.1f, 0.2f, 0.3f, 0.4f};
    // With saveColour off the colour fields keep their default 0, although the sprite's green is
    // 0.2.
    EXPECT_FLOAT_EQ(Decode<VisibilityData>(remember->SaveData()).colourG, 0.0f);
    remember->saveColour = true;
    const std::string coloured = remember->SaveData();
    sprite->color = engine::Color::white();
    remember->LoadData(coloured);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.2f);
    // The option also counts when loading: the text still holds green 0.2, but the white sprite is
    // left as it is.
    remember->saveColour = false;
    sprite->color = engine::Color::white();
    remember->LoadData(coloured);
    EXPECT_FLOAT_EQ(sprite->color.g, 1.0f);
}

}  // namespace
}  // namespace QV
