#pragma once
// Checks a game folder without playing it: loads every scene of the build list and every
// resource, resolves every link, and lists each warning and error once with its file, line
// and column. It also reports what loads but cannot work: a build-list scene with no file,
// a hotspot with no collider or off the hotspot layer, a navigation mesh on a layer the game
// does not define, and a variable, item, menu or scene that an action names and no manager or
// build list has.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameData;
class Host;
class JsonPositions;
}  // namespace engine

namespace qvplay {

class GameCheck {
public:
    explicit GameCheck(std::filesystem::path folder);

    // Each report once, in the order found: "FILE:LINE:COLUMN: warning: TEXT" (or "FILE: ..."
    // where no place within the file is known).
    std::vector<std::string> Run();

    // Prints the reports and a summary; the exit code is 1 when anything was reported.
    static int Main(const std::string& folder);

private:
    // What the actions of the game may name.
    struct Names {
        bool known = false;  // false when the References asset or a manager is missing
        std::set<int> variables;
        std::set<int> items;
        std::set<std::string> menus;
        std::vector<std::string> scenes;
        std::string hotspotLayer;
        std::string distantHotspotLayer;
        std::string navMeshLayer;
        bool haveSettings = false;
    };
    // A JSON file of the game as parsed for the checks, with its places.
    struct File;

    void Collect(bool error, const std::string& message);
    void Report(const std::string& place, bool error, const std::string& text);
    std::string PlaceOf(const File& file, const nlohmann::json& value) const;

    void LoadNames(engine::Host& host);
    void CheckBuildList(engine::Host& host);
    void CheckScene(engine::Host& host, int index);
    void CheckResources(engine::Host& host);
    void CheckObject(const File& file, const nlohmann::json& object, const engine::GameData& game);
    void CheckActions(const File& file, const nlohmann::json& value);
    void CheckAction(const File& file, const nlohmann::json& authored, const std::string& type);

    std::filesystem::path folder_;
    std::string folderText_;
    std::string currentFile_;  // the file being loaded, for messages that name none
    bool muted_ = false;       // while the checks read a part again
    Names names_;
    std::vector<std::string> lines_;
    std::set<std::string> seen_;
};

}  // namespace qvplay
