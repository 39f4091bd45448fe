#include "engine/core/GameData.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/ShownText.h"

namespace engine {

namespace {

const char* const kBuiltInLayers[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
const char* const kBuiltInTags[] = {"Untagged", "Respawn", "Finish", "EditorOnly",
                                    "MainCamera", "Player", "GameController"};

template <class T>
bool ReadOptional(const nlohmann::json& j, const char* key, T& out, std::string& error,
                  const std::string& file) {
    if (!j.contains(key)) return true;
    try {
        out = j.at(key).get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = file + ": '" + key + "' has the wrong type";
        return false;
    }
}

}  // namespace

bool GameData::Load(const std::filesystem::path& gameFolder, std::string& error) {
    folder = gameFolder;
    const std::filesystem::path file = gameFolder / "game.json";
    nlohmann::json j;
    if (!ParseJsonFile(file, j, error)) return false;
    const std::string fileName = file.string();
    if (!j.is_object()) {
        error = fileName + ": the game file must hold a JSON object";
        return false;
    }
    for (size_t i = 0; i < std::size(kBuiltInLayers); ++i) layers[i] = kBuiltInLayers[i];

    std::vector<std::string> layerNames;
    if (!ReadOptional(j, "productName", productName, error, fileName) ||
        !ReadOptional(j, "scenes", scenes, error, fileName) ||
        !ReadOptional(j, "layers", layerNames, error, fileName) ||
        !ReadOptional(j, "tags", tags, error, fileName)) {
        return false;
    }
    if (layerNames.size() > static_cast<size_t>(kLayerCount)) {
        error = fileName + ": at most 32 layers can be named";
        return false;
    }
    for (size_t i = 0; i < layerNames.size(); ++i) {
        if (!layerNames[i].empty()) layers[i] = layerNames[i];
    }
    if (j.contains("inputs")) inputs = j["inputs"];
    if (j.contains("screen")) {
        const auto& s = j["screen"];
        if (!ReadOptional(s, "width", screenWidth, error, fileName) ||
            !ReadOptional(s, "height", screenHeight, error, fileName)) {
            return false;
        }
    }
    for (const std::string& name : scenes) {
        if (!IsSceneName(name)) {
            error = fileName + ": the scene name '" + ShowText(name) +
                    "' in the build list is not a plain file name (no separator, no \"..\")";
            return false;
        }
    }
    std::unordered_map<std::string_view, size_t> firstAt;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const auto [at, added] = firstAt.emplace(scenes[i], i);
        if (!added) {
            Log::Warning(fileName + ": the scene '" + scenes[i] + "' is in the build list twice (" +
                         std::to_string(at->second) + " and " + std::to_string(i) +
                         "); its name opens the first");
        }
    }
    if (screenWidth <= 0 || screenHeight <= 0) {
        Log::Warning(fileName + ": the screen size " + std::to_string(screenWidth) + "x" +
                     std::to_string(screenHeight) + " is not a size; a screen needs both above 0");
    }
    if (scenes.empty()) Log::Warning(fileName + ": the build list is empty");
    return true;
}

bool GameData::IsSceneName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

int GameData::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (layers[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string GameData::LayerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return {};
    return layers[static_cast<size_t>(layer)];
}

bool GameData::IsTagDefined(std::string_view tag) const {
    for (const char* t : kBuiltInTags) {
        if (tag == t) return true;
    }
    for (const auto& t : tags) {
        if (t == tag) return true;
    }
    return false;
}

std::filesystem::path GameData::ScenePath(std::string_view sceneName) const {
    return folder / "Scenes" / (std::string(sceneName) + ".json");
}

}  // namespace engine
