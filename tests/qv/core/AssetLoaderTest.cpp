/*
 * Checks that asset names and IDs lead back to the right loaded asset, using small resource files
 * written into a test game. The first fixture follows an asset to its ID and back, then tries
 * names that match nothing and a kind that has no saveable folder. The second runs one
 * folder-priority check over a table of asset kinds. AssetLoader is called through static
 * functions and does not belong to any one game, so the tests unload it before loading their files
 * and again at teardown.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/video/VideoClip.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/CoreTypes.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

// Sounds in the saveable folder and a same-named one elsewhere, and an action-list asset.
class SavedAssets : public testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        AssetLoader::UnloadAssets();
        game.Write("Resources/SaveableData/Audio/Door.json",
                   R"({"type": "AudioClip", "samples": 1})");
        game.Write("Resources/SaveableData/Audio/Bell.json",
                   R"({"type": "AudioClip", "samples": 2})");
        game.Write("Resources/Elsewhere/Door.json", R"({"type": "AudioClip", "samples": 3})");
        game.Write("Resources/Lists/Intro.json", R"({"type": "ActionListAsset"})");
        ASSERT_TRUE(game.Load());
    }
    // TearDown runs before the fixture's members are destroyed, so the loader is emptied while the
    // game and its store still exist.
    void TearDown() override { AssetLoader::UnloadAssets(); }

    engine::ResourceStore& store() { return game.host().resources(); }
    qvtest::TestGame game;
};

TEST_F(SavedAssets, AnIDLeadsBackToTheSameAsset) {
    auto* door = store().Load<engine::AudioClip>("SaveableData/Audio/Door");
    auto* bell = store().Load<engine::AudioClip>("SaveableData/Audio/Bell");
    ASSERT_NE(door, nullptr);
    // The ID is the type name directly followed by the asset name: "engine.AudioClip" and "Door"
    // give "engine.AudioClipDoor". It holds no path, and a null asset gives an empty ID.
    const std::string id = AssetLoader::GetAssetInstanceID(door);
    EXPECT_EQ(id, "engine.AudioClipDoor");
    EXPECT_EQ(AssetLoader::GetAssetInstanceID(nullptr), "");

    // The first argument supplies the type and the fallback. Passing bell and getting door back
    // shows that the ID decides the result.
    EXPECT_EQ(AssetLoader::RetrieveAsset(bell, id), door);
    EXPECT_EQ(AssetLoader::RetrieveAudioClip("Door"), door);  // the plain name too
    // The "(Instance)" suffix is ignored when matching, so the name of a runtime copy still finds
    // the asset.
    EXPECT_EQ(AssetLoader::RetrieveAudioClip("Door (Instance)"), door);
    EXPECT_EQ(AssetLoader::RetrieveAudioClip("../Elsewhere/Door"), nullptr);  // names, never paths
}

// When nothing matches, the asset passed in comes back, so a caller keeps what it had. With a null
// original the result is null even though a "Door" exists; the type is spelled out there because
// nullptr gives nothing to deduce it from.
TEST_F(SavedAssets, UnknownOrEmptyIDsKeepTheOriginal) {
    auto* bell = store().Load<engine::AudioClip>("SaveableData/Audio/Bell");
    EXPECT_EQ(AssetLoader::RetrieveAsset(bell, "engine.AudioClipNothing"), bell);
    EXPECT_EQ(AssetLoader::RetrieveAsset(bell, ""), bell);
    EXPECT_EQ(AssetLoader::RetrieveAsset<engine::AudioClip>(nullptr, "Door"), nullptr);
}

TEST_F(SavedAssets, AKindWithoutItsFolderIsSearchedStoreWide) {
    auto* intro = store().Load<ActionListAsset>("Lists/Intro");
    ASSERT_NE(intro, nullptr);
    // This fixture writes no SaveableData/ActionLists folder. The blank asset only supplies the
    // type, and getting intro instead of it shows that a real match was found.
    ActionListAsset stand;
    EXPECT_EQ(AssetLoader::RetrieveAsset(&stand, AssetLoader::GetAssetInstanceID(intro)), intro);
    EXPECT_EQ(AssetLoader::RetrieveActionListAssets("Intro"), intro);
}


// Every kind looks in its own folder first: a same-named asset elsewhere is not taken, and one
// only elsewhere is not found while the folder has assets of the kind.
struct KindCase {
    // Names the subfolder of SaveableData and also serves as the test name's suffix, so it must be
    // unique and use only characters that GoogleTest allows in names.
    const char* folder;
    const char* extension;
    std::string body;  // empty: a small PNG image
    // The retrieve functions return different asset types; a lambda without captures wraps each
    // one, so that all fit one pointer type returning the common base.
    engine::Object* (*retrieve)(const std::string& fileName);
    // GoogleTest finds this by argument lookup and prints the folder instead of the raw bytes of
    // the struct.
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.folder; }
};

std::string Json(const char* type) { return std::string(R"({"type": ")") + type + "\"}"; }

const KindCase kKindCases[] = {
    {"Textures", ".png", "", [](const std::string& f) -> engine::Object* { return AssetLoader::RetrieveTextures(f); }},
    {"Audio", ".json", Json("AudioClip"),
     [](const std::string& f) -> engine::Object* { return AssetLoader::RetrieveAudioClip(f); }},
    {"Animations", ".json", Json("AnimationClip"),
     [](const std::string& f) -> engine::Object* { return AssetLoader::RetrieveAnimClips(f); }},
    {"Materials", ".json", Json("Material"),
     [](const std::string& f) -> engine::Object* { return AssetLoader::RetrieveMaterials(f); }},
    {"ActionLists", ".json", Json("ActionListAsset"),
     [](const std::string& f) -> engine::Object* { return AssetLoader::RetrieveActionListAssets(f); }},
    {"Animators", ".json", Json("RuntimeAnimatorController"),
     [](const std::string& f) -> engine::Object* {
         return AssetLoader::RetrieveRuntimeAnimatorControllerAssets(f);
     }},
    {"Timelines", ".json", Json("TimelineAsset"),
     [](const std::string& f) -> engine::Object* { return AssetLoader::RetrieveTimelines(f); }},
    {"VideoClips", ".json", Json("VideoClip"),
     [](const std::string& f) -> engine::Object* { return AssetLoader::RetrieveVideoClips(f); }},
};

class SaveableFolders : public testing::TestWithParam<KindCase> {
protected:
    void TearDown() override { AssetLoader::UnloadAssets(); }
    qvtest::TestGame game;
};

TEST_P(SaveableFolders, AreSearchedBeforeTheWholeStore) {
    const KindCase& c = GetParam();
    RegisterAllTypes();
    AssetLoader::UnloadAssets();
    std::string body = c.body;
    if (body.empty()) {
        // Encoding a blank 2 by 2 texture gives a valid image without a binary file on disk.
        // Copying by iterator range keeps the zero bytes that a C string would cut off at.
        const auto png = engine::Texture2D(2, 2).EncodeToPNG();
        body.assign(png.begin(), png.end());
    }
    // "Elsewhere" comes first in the store's order, so a store-wide search would take it.
    game.Write(std::string("Resources/Elsewhere/Door") + c.extension, body);
    game.Write(std::string("Resources/Elsewhere/Stray") + c.extension, body);
    game.Write(std::string("Resources/SaveableData/") + c.folder + "/Door" + c.extension, body);
    ASSERT_TRUE(game.Load());
    engine::ResourceStore& store = game.host().resources();
    engine::Object* saved = store.Load(std::string("SaveableData/") + c.folder + "/Door");
    engine::Object* elsewhere = store.Load("Elsewhere/Door");
    // Both must have loaded: with saved null, a retrieve that found nothing would compare equal
    // and pass.
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(elsewhere, nullptr);

    EXPECT_EQ(c.retrieve("Door"), saved);
    // The ID taken from the other "Door" carries only type and name, so it resolves to the copy in
    // the kind's folder.
    EXPECT_EQ(c.retrieve(AssetLoader::GetAssetInstanceID(elsewhere)), saved);
    EXPECT_EQ(c.retrieve("Stray"), nullptr);
    // The folder's copy wins even over an original that itself has the requested name.
    EXPECT_EQ(AssetLoader::RetrieveAsset(elsewhere, "Door"), saved);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveableFolders, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace QV
