#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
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
    void TearDown() override { AssetLoader::UnloadAssets(); }

    engine::ResourceStore& store() { return game.host().resources(); }
    qvtest::TestGame game;
};

TEST_F(SavedAssets, AnIDLeadsBackToTheSameAsset) {
    auto* door = store().Load<engine::AudioClip>("SaveableData/Audio/Door");
    auto* bell = store().Load<engine::AudioClip>("SaveableData/Audio/Bell");
    ASSERT_NE(door, nullptr);
    const std::string id = AssetLoader::GetAssetInstanceID(door);
    EXPECT_EQ(id, "engine.AudioClipDoor");
    EXPECT_EQ(AssetLoader::GetAssetInstanceID(nullptr), "");

    EXPECT_EQ(AssetLoader::RetrieveAsset(bell, id), door);
    EXPECT_EQ(AssetLoader::RetrieveAudioClip("Door"), door);  // the plain name too
    EXPECT_EQ(AssetLoader::RetrieveAudioClip("Door (Instance)"), door);
    EXPECT_EQ(AssetLoader::RetrieveAudioClip("../Elsewhere/Door"), nullptr);  // names, never paths
}

TEST_F(SavedAssets, UnknownOrEmptyIDsKeepTheOriginal) {
    auto* bell = store().Load<engine::AudioClip>("SaveableData/Audio/Bell");
    EXPECT_EQ(AssetLoader::RetrieveAsset(bell, "engine.AudioClipNothing"), bell);
    EXPECT_EQ(AssetLoader::RetrieveAsset(bell, ""), bell);
    EXPECT_EQ(AssetLoader::RetrieveAsset<engine::AudioClip>(nullptr, "Door"), nullptr);
}

TEST_F(SavedAssets, AKindWithoutItsFolderIsSearchedStoreWide) {
    auto* intro = store().Load<ActionListAsset>("Lists/Intro");
    ASSERT_NE(intro, nullptr);
    ActionListAsset stand;
    EXPECT_EQ(AssetLoader::RetrieveAsset(&stand, AssetLoader::GetAssetInstanceID(intro)), intro);
    EXPECT_EQ(AssetLoader::RetrieveActionListAssets("Intro"), intro);
}

}  // namespace
}  // namespace QV
