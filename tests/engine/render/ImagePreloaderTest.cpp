// Image preloads: which image files a scene names (through its JSON assets, never outside the
// resources folder), and that a preloaded image is the one the file decodes to, taken once,
// by the texture load that asks for it.

#include "engine/render/ImagePreloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

void WritePng(const qvtest::TempFolder& folder, const std::string& relative, Color32 colour) {
    const std::vector<Color32> pixels{colour, {1, 2, 3, 255}, {4, 5, 6, 128}, colour};
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(2, 2, pixels);
    folder.Write(relative, std::string(png.begin(), png.end()));
}

// Resources: two textures, a sprite naming one, a sprite naming itself and the first sprite,
// and a scene naming them among things that are no images.
struct Fixture {
    qvtest::TempFolder folder;
    std::filesystem::path resources = folder.path() / "Resources";
    std::filesystem::path scene = folder.path() / "Scenes/Hall.json";

    Fixture() {
        WritePng(folder, "Resources/Textures/Wall.png", {200, 10, 10, 255});
        WritePng(folder, "Resources/Textures/Floor.png", {10, 200, 10, 255});
        WritePng(folder, "Outside.png", {10, 10, 200, 255});
        folder.Write("Resources/Sprites/Floor.json",
                     R"({"type": "Sprite", "texture": {"asset": "Textures/Floor"}})");
        folder.Write("Resources/Sprites/Loop.json",
                     R"({"a": {"asset": "Sprites/Loop"}, "b": [{"asset": "Sprites/Floor"}]})");
        folder.Write("Scenes/Hall.json", R"({"objects": [
            {"components": [{"sprite": {"asset": "Sprites/Floor"}}, {"asset": "Textures/Wall"}]},
            {"asset": "Textures/Gone"}, {"asset": "../Outside"}, {"asset": 7},
            {"more": [[{"asset": "Sprites/Loop"}]]}, {"asset": "Textures/Wall"}]})");
    }
};

std::vector<std::string> Names(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ImagePreloader, ASceneNamesTheImagesOfItsAssetsInsideTheResourcesOnly) {
    Fixture f;
    EXPECT_EQ(Names(ImagePreloader::ImagesNamedBy(f.scene, f.resources)),
              (std::vector<std::string>{"Floor.png", "Wall.png"}));
    EXPECT_TRUE(ImagePreloader::ImagesNamedBy(f.folder.path() / "Scenes/None.json", f.resources).empty());

    // Nested past any authored file: not walked that deep (it used to take the stack).
    const auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') + R"({"asset": "Deep"})" +
               std::string(static_cast<size_t>(depth), ']');
    };
    const struct {
        std::string text;
        std::vector<std::string> assets;
    } texts[] = {
        {R"({"asset": "A", "x": [{"asset": "B"}, {"asset": null}]})", {"A", "B"}},
        {R"([{"asset": {"asset": "Inner"}}])", {"Inner"}},
        {R"({"asset": "Cut)", {}},
        {"not json at all", {}},
        {"", {}},
        {nested(10), {"Deep"}},
        {nested(200000), {}},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(ImagePreloader::AssetsNamedIn(t.text), t.assets) << t.text.substr(0, 40);
    }
}

TEST(ImagePreloader, APreloadedImageIsTheFilesOwnTakenOnceByItsLoad) {
    Fixture f;
    const std::filesystem::path wall = f.resources / "Textures/Wall.png";
    const std::filesystem::path floor = f.resources / "Textures/Floor.png";
    DecodedImage expected;
    std::string error;
    ASSERT_TRUE(ImageCodec::DecodeFile(floor, expected, error)) << error;

    ImagePreloader preloader;
    preloader.Preload(f.scene, f.resources);
    // Spelled another way, the same file.
    auto taken = preloader.Take(f.resources / "Textures/../Textures/Floor.png");
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->width, 2);
    EXPECT_EQ(taken->height, 2);
    EXPECT_TRUE(taken->pixels == expected.pixels);
    EXPECT_FALSE(preloader.Take(floor).has_value()) << "taken once";
    EXPECT_FALSE(preloader.Take(f.folder.path() / "Outside.png").has_value()) << "not named";

    // The texture load takes the preloaded image; its pixels are those of a load without one.
    const auto plain = Texture2D::LoadFromFile(wall);
    ASSERT_NE(plain, nullptr);
    ImagePreloader::SetCurrent(&preloader);
    const auto preloaded = Texture2D::LoadFromFile(wall);
    ImagePreloader::SetCurrent(nullptr);
    ASSERT_NE(preloaded, nullptr);
    EXPECT_EQ(preloaded->name, "Wall");
    EXPECT_TRUE(preloaded->pixels() == plain->pixels());
    EXPECT_FALSE(preloader.Take(wall).has_value()) << "the load took it";
}

TEST(ImagePreloader, WhatNoLoadTookIsDroppedOnRelease) {
    Fixture f;
    ImagePreloader preloader;
    preloader.Preload(f.scene, f.resources);
    while (!preloader.Release()) {
    }
    EXPECT_FALSE(preloader.Take(f.resources / "Textures/Wall.png").has_value());
    // A second preload starts afresh.
    preloader.Preload(f.scene, f.resources);
    EXPECT_TRUE(preloader.Take(f.resources / "Textures/Wall.png").has_value());
}

}  // namespace
}  // namespace engine
