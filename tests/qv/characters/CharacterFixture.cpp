/*
 * Turns the JSON fragments a test passes in into game files and opens the result, with helpers to
 * search the log and to write collider paths. SetUp has to run first to register the test action
 * type. Start then writes the managers, the game file and the scene before it loads the game and
 * opens Main.
 */
#include "tests/qv/characters/CharacterFixture.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"

namespace qvtest {

void CharacterFixture::SetUp() {
    FrameworkFixture::SetUp();
    // SetUp runs before each test, but the type is registered once per process.
    static const bool once = [] {
        engine::TypeRegistry::Register<CharTestWait>("CharTestWait");
        return true;
    }();
    (void)once;
}

void CharacterFixture::Start(const std::string& objects, const std::string& sceneSettings,
                             const std::string& settings) {
    WriteManagers(settings);
    game.Write("game.json", R"({"productName": "Characters", "scenes": ["Main"],
        "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "NavMesh"]})");
    std::string scene = R"({"objects": [{"name": "GameEngine", "id": 1, "components": [
        {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
        {"type": "SceneSettings")" +
                        sceneSettings + R"(}, {"type": "NavigationManager"},
        {"type": "LocalVariables"}, {"type": "ActionListManager"}, {"type": "EventManager"}]},
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MainCamera"}]})";
    if (!objects.empty()) scene += ", " + objects;
    game.Write("Scenes/Main.json", scene + "]}");
    // A failed assertion returns from Start, not from the calling test, which carries on.
    ASSERT_TRUE(game.Load());
    ASSERT_TRUE(game.Open("Main"));
}

int CharacterFixture::LogCount(engine::LogType type, const std::string& text) {
    int count = 0;
    for (const engine::LogEntry& e : game.log().entries()) {
        if (e.type == type && e.message.find(text) != std::string::npos) ++count;
    }
    return count;
}

std::string CharacterFixture::PathsJson(const std::vector<std::vector<engine::Vector2>>& paths) {
    // One path with the point (0.5, 1.5) gives [[[0.5, 1.5]]], and no paths give [].
    std::string out = "[";
    for (size_t i = 0; i < paths.size(); ++i) {
        if (i) out += ", ";
        out += "[";
        for (size_t j = 0; j < paths[i].size(); ++j) {
            if (j) out += ", ";
            out += fmt::format("[{}, {}]", paths[i][j].x, paths[i][j].y);
        }
        out += "]";
    }
    return out + "]";
}

}  // namespace qvtest
