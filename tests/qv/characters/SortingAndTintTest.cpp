// Sorting maps (scales, bands, shared bands) with their followers, and tint maps with theirs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NPCData.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/SpriteDirectionData.h"
#include "qv/characters/TintMap.h"
#include "qv/core/KickStarter.h"
#include "qv/save/remember/VisibilityData.h"
#include "qv/scenes/SceneSettings.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Areas at 1, 2 and 4 with orders 10, 20, 40 and scales 90, 80, 60 (origin 100).
constexpr const char* kMap = R"({"name": "Map", "id": 50, "components": [{"type": "SortingMap",
    "affectScale": true, "sortingAreas": [{"z": 1, "order": 10, "scale": 90},
    {"z": 2, "order": 20, "scale": 80}, {"z": 4, "order": 40, "scale": 60}]}]})";
// Makes object 50 the scene's default map, which followers use unless they are given one of their
// own.
constexpr const char* kSceneMap = R"(, "sortingMap": {"object": 50, "component": "SortingMap"})";

class Sorting : public qvtest::CharacterFixture {
protected:
    SortingMap* Map() { return Get<SortingMap>("Map"); }
};

TEST_F(Sorting, ScalesFollowTheAreasUpToAndPastTheLast) {
    Start(kMap);
    SortingMap* map = Map();
    // The scale is interpolated between neighbouring areas, with 100 at the map's own position:
    // 0.5 lies halfway from 100 to 90, and 3 halfway from 80 at depth 2 to 60 at depth 4. Outside
    // the range the end values hold. The point's x and y differ from the map's to show that depth
    // alone counts.
    const struct {
        float d;
        float scale;
    } cases[] = {{-1, 100}, {0.5f, 95}, {3, 70}, {4, 60}, {5, 60}};
    for (const auto& c : cases) EXPECT_NEAR(map->GetScale({7, -3, c.d}), c.scale, 1e-4f) << c.d;

    map->sortingMapScaleType = SortingMapScaleType::AnimationCurve;
    // The curve's time is the depth divided by the last area's 4, and its value is a fraction of
    // 100. At depth 2 the time is 0.5, halfway from 0.5 to 0.25, which gives 37.5; depth -1 is
    // held at time 0 and gives 50.
    map->scalingAnimationCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 0.25f);
    EXPECT_NEAR(map->GetScale({0, 0, 2}), 37.5f, 1e-4f);
    EXPECT_NEAR(map->GetScale({0, 0, 4}), 25.0f, 1e-4f);
    EXPECT_NEAR(map->GetScale({0, 0, -1}), 50.0f, 1e-4f);
    // Never 0, whatever the curve.
    map->scalingAnimationCurve = engine::AnimationCurve::Constant(0, 1, 0);
    EXPECT_EQ(map->GetScale({0, 0, 1}), 1.0f);

    map->sortingMapScaleType = SortingMapScaleType::Linear;
    // 90 at depth 1 and 80 at depth 2 already lie on the line from 100 at 0 to 60 at 4, so
    // refilling has to leave them alone.
    map->SetInBetweenScales();
    EXPECT_EQ(map->sortingAreas[0].scale, 90);
    EXPECT_EQ(map->sortingAreas[1].scale, 80);
    map->sortingAreas.clear();
    EXPECT_EQ(map->GetScale({0, 0, 3}), 100.0f);
}

TEST_F(Sorting, FollowersTakeTheirBandsOrderUntilLocked) {
    // Parented, as on a character: a follower on its own is held where it started.
    Start(std::string(kMap) + R"(, {"name": "Cart", "position": [0, 0, 1.5], "children": [
              {"name": "Rock", "components": [{"type": "SpriteRenderer", "sortingOrder": 2},
              {"type": "FollowSortingMap", "affectChildren": false, "offsetOriginal": true}]}]})",
          kSceneMap);
    auto* rock = Get<engine::SpriteRenderer>("Rock");
    game.Step();
    // Depth 1.5 is past the area at 1, so the band is that of the area at 2: its order 20 plus the
    // sprite's original 2, which offsetOriginal asks for.
    EXPECT_EQ(rock->sortingOrder, 22);
    // Depths before the first area use its order, 10 + 2, and depths past the last keep 40 + 2.
    const struct {
        float z;
        int order;
    } cases[] = {{0.5f, 12}, {3.9f, 42}, {9, 42}, {-2, 12}};
    for (const auto& c : cases) {
        Object("Cart")->transform()->position({0, 0, c.z});
        game.Step();
        EXPECT_EQ(rock->sortingOrder, c.order) << c.z;
    }
    auto* follower = Get<FollowSortingMap>("Rock");
    // The locked order is taken as it is, without the original 2 added, and moving the cart no
    // longer changes it.
    follower->LockSortingOrder(3);
    Object("Cart")->transform()->position({0, 0, 1.5f});
    game.Step();
    EXPECT_EQ(rock->sortingOrder, 3);
    // Clearing the flag is enough: the next step works out 20 + 2 again, so the original offset
    // has survived the lock.
    follower->lockSorting = false;
    game.Step();
    EXPECT_EQ(rock->sortingOrder, 22);
}

TEST_F(Sorting, SharedBandsArePushedApartLowestOnScreenFirst) {
    Start(std::string(kMap) + R"(, {"name": "Low", "position": [0, -1, 3], "components": [
              {"type": "SpriteRenderer"}, {"type": "FollowSortingMap"}]},
              {"name": "High", "position": [0, 1, 3], "components": [
              {"type": "SpriteRenderer"}, {"type": "FollowSortingMap"}]})",
          std::string(kSceneMap) + R"(, "sharedLayerSeparationDistance": 0.01)");
    Object("Camera")->transform()->position({0, 0, -10});
    game.Step(2);
    // Both share the band at depth 3. Low comes first and stays; High has a shared depth of 1 and
    // moves by 1 * 0.01, away from the camera at z -10.
    EXPECT_EQ(Position("Low"), Vector3(0, -1, 3));
    EXPECT_NEAR(Position("High").z, 3.01f, 1e-5f);
    EXPECT_EQ(Get<FollowSortingMap>("High")->SharedDepth(), 1);
}

TEST_F(Sorting, CharactersScaleAndSlowDownByTheMap) {
    Start(std::string(kMap) + R"(, {"name": "Walker", "position": [0, 0, 3], "components": [
              {"type": "NPC", "spriteChild": {"object": 2}}], "children": [{"name": "Body", "id": 2,
              "components": [{"type": "SpriteRenderer"}, {"type": "FollowSortingMap"}]}]})",
          kSceneMap);
    NPC* npc = Get<NPC>("Walker");
    game.Step();
    // Depth 3 gives a map scale of 70, hence 0.7. The follower sits on the child Body, but the
    // scale is applied to the character's root.
    EXPECT_NEAR(npc->spriteScale, 0.7f, 1e-5f);
    EXPECT_NEAR(Object("Walker")->transform()->localScale().x, 0.7f, 1e-5f);
    EXPECT_NEAR(npc->sortingMapScale, 0.7f, 1e-5f);
    // A scale lock keeps its own scale and speed.
    npc->lockScale = true;
    npc->spriteScale = 1.5f;
    game.Step();
    EXPECT_NEAR(Object("Walker")->transform()->localScale().y, 1.5f, 1e-5f);
    EXPECT_NEAR(npc->sortingMapScale, 1.5f, 1e-5f);
}

// The record keeps a mirrored direction as the one it mirrors, the sorting lock, the own map
// by its ID and the direction set; an own map without an ID falls back to the scene's.
TEST_F(Sorting, TheRecordKeepsTheSpriteLocksTheOwnMapAndTheDirections) {
    // The three maps are saved in different ways: Map is the scene's default, Own can be found
    // again by its ID 60, and Loose has no ID.
    Start(std::string(kMap) + R"(, {"name": "Own", "components": [{"type": "SortingMap"},
              {"type": "ConstantID", "constantID": 60}]},
              {"name": "Loose", "components": [{"type": "SortingMap"}]},
              {"name": "Walker", "components": [{"type": "NPC", "spriteChild": {"object": 2},
              "frameFlipping": "LeftMirrorsRight"}], "children": [{"name": "Body", "id": 2,
              "components": [{"type": "SpriteRenderer"}, {"type": "FollowSortingMap"}]}]})",
          kSceneMap);
    NPC* npc = Get<NPC>("Walker");
    auto* follower = Get<FollowSortingMap>("Body");
    game.Step();
    npc->SetSpriteDirection(CharDirection::Left);
    // Gives the record's "L" below its meaning: the sprite shows R, so saving has to undo the
    // mirroring.
    ASSERT_EQ(npc->spriteDirection, "R") << "shown mirrored";
    follower->SetSortingMap(Get<SortingMap>("Own"));
    npc->SetSorting(7);
    npc->spriteDirectionData().LoadData("11110000");
    NPCData record;
    npc->SaveData(record);
    EXPECT_TRUE(record.lockDirection);
    EXPECT_EQ(record.spriteDirection, "L");
    EXPECT_TRUE(record.lockSorting);
    EXPECT_EQ(record.sortingOrder, 7);
    EXPECT_FALSE(record.followSortingMap);
    EXPECT_EQ(record.customSortingMapID, 60);
    EXPECT_EQ(record.spriteDirectionData, "11110000");

    // The saved state is overwritten with other values here, so that what the checks after
    // LoadData find has to come from the record.
    npc->lockDirection = false;
    npc->spriteDirection = "U";
    npc->ReleaseSorting();
    follower->SetSortingMap(nullptr);
    npc->spriteDirectionData(SpriteDirectionData(true, true));
    npc->LoadData(record);
    EXPECT_TRUE(npc->lockDirection);
    // The record's "L" is mirrored again on loading, into R with flipFrames set.
    EXPECT_EQ(npc->spriteDirection, "R");
    EXPECT_TRUE(npc->flipFrames);
    EXPECT_TRUE(follower->lockSorting);
    EXPECT_EQ(Get<engine::SpriteRenderer>("Body")->sortingOrder, 7);
    EXPECT_EQ(follower->GetSortingMap(), Get<SortingMap>("Own"));
    EXPECT_EQ(npc->spriteDirectionData().SaveData(), "11110000");

    follower->SetSortingMap(Get<SortingMap>("Loose"));
    npc->SaveData(record);
    EXPECT_EQ(record.customSortingMapID, 0);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "The NPC Walker's SortingMap, Loose, was not saved because it has no "
                       "Constant ID"),
              1);
    // No object in the scene has the ID 99. The follower is still locked from the first load, so
    // this load has to release the lock too.
    record.customSortingMapID = 99;
    record.lockSorting = false;
    npc->LoadData(record);
    EXPECT_EQ(follower->GetSortingMap(), Map()) << "the scene's map stands in for a lost one";
    EXPECT_FALSE(follower->lockSorting);
}

// A 4 x 2 quad at z 1 around (10, 0), tinted by a texture, and a box elsewhere that also
// crosses the plane.
constexpr const char* kTintScene =
    R"({"name": "Tint", "id": 60, "position": [10, 0, 1], "components": [
    {"type": "MeshRenderer", "sharedMaterials": [{"asset": "Materials/Tint"}]},
    {"type": "MeshCollider", "sharedMesh": {"asset": "Meshes/Quad"}}, {"type": "TintMap"},
    {"type": "ConstantID", "constantID": 9}]},
    {"name": "Crate", "position": [0, 0, 1], "components": [{"type": "BoxCollider"}]},
    {"name": "Sprite", "position": [10, 0, 0], "components": [
    {"type": "SpriteRenderer", "color": [1, 1, 1, 0.5]}, {"type": "FollowTintMap"}]})";

class Tint : public qvtest::CharacterFixture {
protected:
    // The asset files must be written before Start, whose scene refers to them. With sceneMap
    // false the scene has no default tint map.
    void Open(const std::string& extra = "", bool sceneMap = true) {
        game.Write("Resources/Materials/Tint.json", R"({"type": "Material"})");
        game.Write("Resources/Meshes/Quad.json", R"({"type": "Mesh",
            "vertices": [[-2, -1, 0], [2, -1, 0], [2, 1, 0], [-2, 1, 0]],
            "uv": [[0, 0], [1, 0], [1, 1], [0, 1]], "triangles": [0, 1, 2, 0, 2, 3]})");
        Start(std::string(kTintScene) + extra,
              sceneMap ? R"(, "tintMap": {"object": 60, "component": "TintMap"})" : "");
        // The four pixels have the same colour, so the results do not depend on where over the
        // quad a sprite stands.
        texture = std::make_unique<engine::Texture2D>(2, 2);
        for (int x = 0; x < 2; ++x) {
            for (int y = 0; y < 2; ++y) texture->SetPixel(x, y, {0.2f, 0.4f, 1.0f, 1.0f});
        }
        texture->Apply();
        map = Get<TintMap>("Tint");
        // The map is handed a plain pointer; the fixture's member owns the texture and keeps it
        // alive for the rest of the test.
        map->AssignTexture(texture.get());
        follower = Get<FollowTintMap>("Sprite");
        sprite = Get<engine::SpriteRenderer>("Sprite");
    }
    void ExpectColour(const engine::Color& expected) {
        EXPECT_NEAR(sprite->color.r, expected.r, 2e-3f);
        EXPECT_NEAR(sprite->color.g, expected.g, 2e-3f);
        EXPECT_NEAR(sprite->color.b, expected.b, 2e-3f);
        EXPECT_NEAR(sprite->color.a, expected.a, 2e-3f);
    }

    std::unique_ptr<engine::Texture2D> texture;
    TintMap* map = nullptr;
    FollowTintMap* follower = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(Tint, SpritesTakeTheColourUnderThemByTheIntensity) {
    Open();
    ASSERT_EQ(follower->actualTintMap.get(), map);
    EXPECT_FALSE(Get<engine::MeshRenderer>("Tint")->enabled());
    // The intensity blends from white to the texture's colour: at 0.5 red is halfway from 1 to
    // 0.2, which is 0.6, and green halfway from 1 to 0.4, which is 0.7. Alpha stays at the
    // sprite's own 0.5.
    const struct {
        float intensity;
        engine::Color colour;
    } cases[] = {{1.0f, {0.2f, 0.4f, 1.0f, 0.5f}},
                 {0.5f, {0.6f, 0.7f, 1.0f, 0.5f}},
                 {0.0f, {1.0f, 1.0f, 1.0f, 0.5f}}};
    for (const auto& c : cases) {
        follower->SetIntensity(c.intensity);
        game.Step();
        ExpectColour(c.colour);
    }
    // The modifier tints the texture; off the map only the modifier is left.
    follower->SetIntensity(1.0f);
    // The modifier multiplies channel by channel: red becomes 0.2 * 0.5 = 0.1 and alpha 0.5 * 0.8
    // = 0.4.
    map->colorModifier = {0.5f, 1.0f, 1.0f, 0.8f};
    game.Step();
    ExpectColour({0.1f, 0.4f, 1.0f, 0.4f});
    Object("Sprite")->transform()->position({20, 0, 0});
    game.Step();
    // At x 20 the sprite is off the quad, which spans 8 to 12. Alpha carries on from the 0.4 of
    // the step before: 0.4 * 0.8 = 0.32.
    ExpectColour({0.5f, 1.0f, 1.0f, 0.4f * 0.8f});
}

TEST_F(Tint, OnlyTheMapsOwnColliderIsSampled) {
    Open();
    // Over the crate, which crosses the map's plane but is not the map.
    Object("Sprite")->transform()->position({0, 0, 0});
    game.Step();
    ExpectColour({1.0f, 1.0f, 1.0f, 0.5f});
}

TEST_F(Tint, IntensityFadesLinearlyOverItsTime) {
    Open();
    follower->SetIntensity(0.5f, 2.0f);
    // Sixty steps cover about half of the two seconds, so the intensity is midway from 1 to 0.5.
    // It changes by roughly 0.004 a step, so the tolerance allows about two steps either way.
    game.Step(60);
    EXPECT_NEAR(follower->intensity, 0.75f, 0.01f);
    game.Step(70);
    // After 130 steps the time is up: the value is exactly the target, and a fadeTime of 0 marks
    // the fade as over.
    EXPECT_EQ(follower->intensity, 0.5f);
    EXPECT_EQ(follower->fadeTime, 0.0f);
}

TEST_F(Tint, FollowersFindTheirMapAndKeepItInSaves) {
    Open(
        R"(, {"name": "Lost", "components": [{"type": "SpriteRenderer"}, {"type": "FollowTintMap"}]})",
        false);
    // On creation and again as the scene starts.
    EXPECT_GE(LogCount(engine::LogType::Info, "Lost cannot find Tint Map to follow!"), 1);
    EXPECT_EQ(follower->actualTintMap.get(), nullptr);
    // Setting the scene's map reaches the follower at once, with no step in between.
    KickStarter::sceneSettings()->SetTintMap(map);
    EXPECT_EQ(follower->actualTintMap.get(), map);

    follower->useDefaultTintMap = false;
    follower->tintMap = map;
    // The fade of 3 seconds is saved before it has run: the record holds its target, 0.25, and not
    // the value on the way there.
    follower->SetIntensity(0.25f, 3.0f);
    const VisibilityData data = follower->SaveData(VisibilityData());
    EXPECT_FALSE(data.useDefaultTintMap);
    EXPECT_EQ(data.tintMapID, 9);
    EXPECT_EQ(data.tintIntensity, 0.25f);
    auto* lost = Get<FollowTintMap>("Lost");
    // Loading into another follower shows that the record is enough: the map is found by its ID 9,
    // and the intensity is set outright with no fade.
    lost->LoadData(data);
    EXPECT_EQ(lost->actualTintMap.get(), map);
    EXPECT_EQ(lost->intensity, 0.25f);
    EXPECT_EQ(lost->fadeTime, 0.0f);

    // A map of its own without an identity cannot be found again: saved as none, with the
    // save system's warning naming the map's object.
    engine::GameObject* bare = game.host().CreateGameObject("Bare map");
    follower->tintMap = bare->AddComponent<TintMap>();
    EXPECT_EQ(follower->SaveData(VisibilityData()).tintMapID, 0);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "GameObject Bare map was not saved because it does not have a 'Constant "
                       "ID' script"),
              1);
}

}  // namespace
}  // namespace QV
