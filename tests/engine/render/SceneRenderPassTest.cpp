// Sprites and meshes drawn through each camera: sorting layers from the game file, orders in a
// layer, distance by the sort mode, the culling mask, mirroring, and what lies behind the eye.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// Every test begins with an empty scene and one orthographic camera. Sprites are told apart by
// tint: Add stores a sprite's index in the red channel and Drawn turns red back into a name, so
// the expected lists read as draw order. An index above 10 would push red past 1.
class SceneDrawing : public testing::Test {
protected:
    void SetUp() override {
        // The overrides are static and would reach later tests, so TearDown clears them.
        Screen::width(200);
        Screen::height(100);
        // "Default" stands between the other sorting layers so that sprites can fall on both sides
        // of it. In "layers" the position is the layer number, which puts "Hidden" at 8.
        game.Write("game.json",
                   R"({"scenes": ["Main"], "sortingLayers": ["Back", "Default", "Front"],
            "layers": ["Default", "", "", "", "", "", "", "", "Hidden"]})");
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load());
        ASSERT_TRUE(game.Open("Main"));
        camera = game.host().CreateGameObject("Camera")->AddComponent<Camera>();
        // The camera looks along +z, so a sprite's depth is its z plus 10: z 5 lies at depth 15,
        // and z below -10 is behind the eye.
        camera->transform()->position({0, 0, -10});
        camera->orthographic = true;
        // The size is half the view's height: 100 pixels over 2 * 5 units gives 10 pixels a unit.
        camera->orthographicSize = 5;  // 10 pixels a unit on the 200 x 100 screen
        camera->clearFlags = CameraClearFlags::SolidColor;
        texture = std::make_unique<Texture2D>(10, 10);
        sprite = Sprite::Create(texture.get(), {0, 0, 10, 10}, {0.5f, 0.5f}, 10.0f);  // 1 x 1 unit
    }
    void TearDown() override {
        // Both settings are shared by the whole process, so they are put back here even when a
        // test fails.
        Screen::ClearOverrides();
        GraphicsSettings::transparencySortMode(TransparencySortMode::Default);
    }

    SpriteRenderer* Add(const std::string& name, Vector3 position, const char* layer = "Default",
                        int order = 0) {
        GameObject* object = game.host().CreateGameObject(name);
        object->transform()->position(position);
        auto* r = object->AddComponent<SpriteRenderer>();
        r->sprite = sprite.get();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        // The size is read before the name is pushed, so the tint matches the index the name is
        // about to get: 0 for the first sprite, 0.1 for the second.
        r->color = Color(static_cast<float>(names.size()) / 10.0f, 0, 0, 1);
        names.push_back(name);
        return r;
    }
    // The sprites drawn this frame, by the tint that names them.
    std::vector<std::string> Drawn() {
        game.Step();
        std::vector<std::string> drawn;
        for (const DrawCommand& c : game.host().renderer().frame().commands()) {
            // Only textured quads from a camera count, which drops the background clear and
            // anything drawn without a texture.
            if (c.type != DrawCommandType::Quad || c.source != DrawSource::Camera || !c.texture)
                continue;
            // Adding a half rounds to the nearest index; a red of 0.3 may come out as 2.9999 after
            // the multiplication and would otherwise be cut to 2.
            drawn.push_back(names[static_cast<size_t>(c.color.r * 10.0f + 0.5f)]);
        }
        return drawn;
    }

    qvtest::TestGame game;
    Camera* camera = nullptr;
    // Declared before the sprite, which was created from its raw pointer, so it is destroyed after
    // the sprite.
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite;
    std::vector<std::string> names;
};

// The layer outranks the order, so "back" comes first despite its 50. The order outranks distance,
// so "ordered" follows its layer mates although it is the farthest, at depth 19. Within order 0
// "far" is at depth 15 and the other two tie at 9, which leaves them in the order they were added.
TEST_F(SceneDrawing, LayersThenOrdersThenTheFarthestFirst) {
    Add("front", {0, 0, 0}, "Front");
    Add("near", {0, 0, -1});
    Add("far", {0, 0, 5});
    Add("ordered", {0, 0, 9}, "Default", 2);
    Add("back", {0, 0, -5}, "Back", 50);
    Add("twin", {0, 0, -1});
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"back", "far", "near", "twin", "ordered", "front"}));
}

TEST_F(SceneDrawing, TheSortModeDecidesWhatDistanceMeans) {
    // Off to the side but level: nearer by the view axis, farther in a straight line.
    Add("aside", {8, 0, 0});
    // Along the view "aside" is at 10 and "ahead" at 11. From the eye "aside" is about 12.8 away,
    // the root of 8 * 8 + 10 * 10, and "ahead" still 11, so the two modes give opposite orders.
    Add("ahead", {0, 0, 1});
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"ahead", "aside"}));  // orthographic: along the view
    camera->orthographic = false;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"aside", "ahead"}));  // perspective: from the eye
    GraphicsSettings::transparencySortMode(TransparencySortMode::CustomAxis);
    // Along x "aside" is at 8 and "ahead" at 0, and the larger value is drawn first.
    GraphicsSettings::transparencySortAxis({1, 0, 0});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"aside", "ahead"}));
    // The camera's own mode wins over the global one, which is still CustomAxis here.
    camera->transparencySortMode = TransparencySortMode::Orthographic;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"ahead", "aside"}));
}

TEST_F(SceneDrawing, TheCullingMaskDisabledRenderersAndTheSpaceBehindTheEyeAreLeftOut) {
    Add("seen", {0, 0, 0});
    SpriteRenderer* hidden = Add("hidden", {1, 0, 0});
    hidden->gameObject()->layer = 8;
    SpriteRenderer* off = Add("off", {2, 0, 0});
    off->enabled(false);
    // Ten units behind the eye at z -10.
    Add("behind", {0, 0, -20});
    camera->cullingMask = ~(1 << 8);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"seen"}));
    // All bits set brings back only "hidden"; "off" and "behind" are left out for reasons the mask
    // does not touch.
    camera->cullingMask = -1;
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"seen", "hidden"}));  // level: in the order enabled
}

TEST_F(SceneDrawing, SpritesAreProjectedIntoTheViewportAndMirroredByTheirTextureCoordinates) {
    SpriteRenderer* r = Add("one", {2, 1, 0});
    r->transform()->localScale({2, 1, 1});
    camera->rect = {0.5f, 0, 0.5f, 1};  // the right half: aspect 1, 10 pixels a unit
    game.Step();
    const DrawCommand* quad = nullptr;
    for (const DrawCommand& c : game.host().renderer().frame().commands()) {
        if (c.type == DrawCommandType::Quad && c.texture) quad = &c;
    }
    ASSERT_NE(quad, nullptr);
    // The viewport's centre is (150, 50); the sprite spans x 1..3, y 0.5..1.5.
    EXPECT_EQ(quad->corners[0], Vector2(160, 35));  // top left, frame pixels from the top
    // The sprite's centre lands at x 150 + 2 * 10 = 170 and y 50 - 1 * 10 = 40, as y is counted
    // downwards. Scaled to 2 x 1 units it is 20 x 10 pixels, so its bottom right is (180, 45).
    EXPECT_EQ(quad->corners[2], Vector2(180, 45));
    EXPECT_EQ(quad->uv, Rect(0, 0, 1, 1));
    EXPECT_TRUE(quad->clipped);
    EXPECT_EQ(quad->clip, Rect(100, 0, 100, 100));
    // The flip shows in the texture rectangle, which starts at the right edge and has a negative
    // width. The bounds checked below keep their place.
    r->flipX = true;
    game.Step();
    for (const DrawCommand& c : game.host().renderer().frame().commands()) {
        if (c.type == DrawCommandType::Quad && c.texture) {
            EXPECT_EQ(c.uv, Rect(1, 0, -1, 1));
        }
    }
    EXPECT_EQ(r->bounds().min(), Vector3(1, 0.5f, 0));
    EXPECT_EQ(r->bounds().max(), Vector3(3, 1.5f, 0));
}

TEST_F(SceneDrawing, AnUndefinedSortingLayerWarnsOnceAndDrawsAsDefault) {
    Add("stray", {0, 0, -2}, "Nowhere");
    Add("back", {0, 0, 0}, "Back");
    Add("front", {0, 0, 0}, "Front");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "stray", "front"}));
    // A second frame with the same stray sprite must not add another warning.
    Drawn();
    int warnings = 0;
    for (const auto& e : game.log().entries())
        warnings += e.message.find("'Nowhere'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(SceneDrawing, MeshesDrawTheirTrianglesInTheirColour) {
    GameObject* object = game.host().CreateGameObject("Mesh");
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.triangles = {0, 2, 1, 1, 2, 3, 0, 1, 9};  // the last refers past the vertices
    // The filter holds a plain pointer to this local mesh, so it has to be cleared before the test
    // body ends: the object lives on in the fixture's game.
    object->AddComponent<MeshFilter>()->sharedMesh = &mesh;
    object->AddComponent<MeshRenderer>()->color = Color::green();
    game.Step();
    int triangles = 0;
    for (const DrawCommand& c : game.host().renderer().frame().commands()) {
        if (c.type == DrawCommandType::Quad && c.color == Color::green()) {
            ++triangles;
            // A triangle is recorded as a quad whose last corner repeats the third.
            EXPECT_EQ(c.corners[2], c.corners[3]);
        }
    }
    EXPECT_EQ(triangles, 2);
    object->GetComponent<MeshFilter>()->sharedMesh = nullptr;
}

}  // namespace
}  // namespace engine
