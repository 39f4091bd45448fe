#pragma once
// The game file (game.json): product name, build list, layers, tags, named inputs and the
// screen size of headless runs.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameData {
public:
    static constexpr int kLayerCount = 32;

    std::filesystem::path folder;
    std::string productName = "Quelvane Game";
    std::vector<std::string> scenes;
    std::array<std::string, kLayerCount> layers{};
    std::vector<std::string> tags;
    // Renderers draw layer by layer in this order; "Default" is always among them (first
    // when the game file leaves it out).
    std::vector<std::string> sortingLayers{"Default"};
    nlohmann::json inputs = nlohmann::json::array();
    int screenWidth = 1280;
    int screenHeight = 720;

    // Reads <folder>/game.json; on failure returns false with a message naming the file.
    bool Load(const std::filesystem::path& gameFolder, std::string& error);

    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;
    bool IsTagDefined(std::string_view tag) const;
    // The position of a sorting layer in the drawing order; -1 for a name not defined.
    int SortingLayerValue(std::string_view name) const;

    // Scenes/<name>.json; a name is one plain path component, so that it stays in the folder.
    std::filesystem::path ScenePath(std::string_view sceneName) const;
    static bool IsSceneName(std::string_view name);
    std::filesystem::path ResourcesPath() const { return folder / "Resources"; }
};

}  // namespace engine
