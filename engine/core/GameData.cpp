/*
 * Reads game.json into the fields of GameData and answers name lookups on the result. Load parses
 * the file, reads the optional keys through ReadOptional, which picks Fits and Expected by the
 * field's type, and then checks the values themselves. Wrong kinds, too many layers and bad scene
 * names make it fail, while duplicate scenes, an unusable screen size and an empty build list are
 * only logged. The lookups afterwards search the loaded lists in order and compare names exactly.
 */
#include "engine/core/GameData.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/ShownText.h"

namespace engine {

namespace {

const char* const kBuiltInLayers[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
const char* const kBuiltInTags[] = {"Untagged", "Respawn", "Finish", "EditorOnly",
                                    "MainCamera", "Player", "GameController"};

// The place of a value for an error: "FILE:LINE:COLUMN".
std::string Where(const std::string& file, const JsonPositions& positions, const nlohmann::json& value) {
    // The value is looked up by its address, so it has to be the one inside the parsed document.
    const std::string place = positions.Of(&value);
    return place.empty() ? file : file + ":" + place;
}

bool Fits(const nlohmann::json& v, const std::string&) { return v.is_string(); }
bool Fits(const nlohmann::json& v, const std::vector<std::string>&) {
    if (!v.is_array()) return false;
    for (const auto& e : v) {
        if (!e.is_string()) return false;
    }
    return true;
}
// Whole numbers in the range of an int only: a wider number would be cut.
bool Fits(const nlohmann::json& v, const int&) {
    // Tested before the signed case because is_number_integer also holds for unsigned values:
    // 18446744073709551615 read as int64_t would come out as -1 and pass the range check.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= 2147483647u;
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n >= -2147483648LL && n <= 2147483647LL;
    }
    return false;
}

const char* Expected(const std::string&) { return "a string"; }
const char* Expected(const std::vector<std::string>&) { return "a list of strings"; }
const char* Expected(const int&) { return "a whole number in the range of an int"; }

// Reads key when present; false, with the error naming the value's place, when its value is
// not of the field's kind.
template <class T>
bool ReadOptional(const nlohmann::json& j, const char* key, T& out, std::string& error,
                  const std::string& file, const JsonPositions& positions) {
    // Both a j that is not an object and a missing key count as success and leave out as it was; a
    // key holding null is present and fails Fits.
    if (!j.is_object()) return true;
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!Fits(*it, out)) {
        error = Where(file, positions, *it) + ": '" + key + "' must be " + Expected(out) + ", not " +
                ShowJson(*it);
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

bool GameData::Load(const std::filesystem::path& gameFolder, std::string& error) {
    folder = gameFolder;
    const std::filesystem::path file = gameFolder / "game.json";
    nlohmann::json j;
    JsonPositions positions;
    if (!ParseJsonFile(file, j, error, &positions)) return false;
    const std::string fileName = file.string();
    if (!j.is_object()) {
        error = fileName + ": the game file must hold a JSON object";
        return false;
    }
    // Built-in names go in first so that the file's own names can replace them below.
    for (size_t i = 0; i < std::size(kBuiltInLayers); ++i) layers[i] = kBuiltInLayers[i];

    std::vector<std::string> layerNames;
    if (!ReadOptional(j, "productName", productName, error, fileName, positions) ||
        !ReadOptional(j, "scenes", scenes, error, fileName, positions) ||
        !ReadOptional(j, "layers", layerNames, error, fileName, positions) ||
        !ReadOptional(j, "tags", tags, error, fileName, positions) ||
        !ReadOptional(j, "sortingLayers", sortingLayers, error, fileName, positions)) {
        return false;
    }
    // A list of "Back", "Front" becomes "Default", "Back", "Front", so SortingLayerValue gives 0,
    // 1 and 2 for them.
    if (std::find(sortingLayers.begin(), sortingLayers.end(), "Default") == sortingLayers.end()) {
        sortingLayers.insert(sortingLayers.begin(), "Default");
    }
    // Has to come before the copy below, whose index goes straight into the fixed array of
    // kLayerCount names.
    if (layerNames.size() > static_cast<size_t>(kLayerCount)) {
        error = fileName + ": at most 32 layers can be named";
        return false;
    }
    // The position in the list is the layer number; an empty entry leaves the name already there,
    // so a list can name layer 8 without renaming layer 4, Water.
    for (size_t i = 0; i < layerNames.size(); ++i) {
        if (!layerNames[i].empty()) layers[i] = layerNames[i];
    }
    if (j.contains("inputs")) inputs = j["inputs"];
    if (j.contains("screen")) {
        const auto& s = j["screen"];
        if (!ReadOptional(s, "width", screenWidth, error, fileName, positions) ||
            !ReadOptional(s, "height", screenHeight, error, fileName, positions)) {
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
    // The keys view the strings in scenes, which stays unchanged while the map lives. For A, B, A
    // the third emplace fails and the warning names positions 0 and 2.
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

// Only the exact names "." and ".." are refused, so "a..b" passes while "a/b" does not.
bool GameData::IsSceneName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

int GameData::NameToLayer(std::string_view name) const {
    // Layers without a name hold an empty string, so an empty name would otherwise match the first
    // of them.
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

// With a name listed twice the first position wins.
int GameData::SortingLayerValue(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers.size(); ++i) {
        if (sortingLayers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Joins without testing the name; Load has run IsSceneName over the build list, but a name from
// elsewhere needs that test first.
std::filesystem::path GameData::ScenePath(std::string_view sceneName) const {
    return folder / "Scenes" / (std::string(sceneName) + ".json");
}

}  // namespace engine
