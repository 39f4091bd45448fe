/*
 * Builds a small game on disk as JSON text, loads it into a host and keeps that host for as long
 * as the object lives. The constructor does the work in order: the folder, the manager files, the
 * references that name them, game.json, the scene, then loading and two steps. Text passed by the
 * caller is spliced into the JSON as it stands. A benchmark reaches the game through host() and
 * the framework's static accessors.
 */
#pragma once
// A started framework for benchmarks: a temporary game folder with References, the eight
// managers (2D settings) and one scene holding the game-engine object and the given objects,
// opened in a headless host. The folder is removed at the end. A benchmark may add fields to
// the menu and inventory managers and components to the game-engine object.

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/CoreTypes.h"

namespace bench {

class BenchGame {
public:
    // Only objects is a bare list without a leading comma. The other strings land behind an
    // existing member or element, so when not empty they must begin with a comma, as in ,
    // "navigationMethod": "PolygonCollider" for sceneSettings.
    BenchGame(const std::string& objects, const std::string& sceneSettings,
              const std::string& menuManagerFields = "", const std::string& engineComponents = "",
              const std::string& inventoryManagerFields = "") {
        engine::Log::SetStderr(false);
        QV::RegisterAllTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs pattern's own buffer, and folder_ takes
        // the name only on success.
        if (mkdtemp(pattern.data())) folder_ = pattern;
        static const char* const kManagers[] = {
            "SceneManager",     "SettingsManager", "ActionsManager", "VariablesManager",
            "InventoryManager", "SpeechManager",   "CursorManager",  "MenuManager"};
        std::string references = R"({"type": "References")";
        for (const char* m : kManagers) {
            std::string field(m);
            // The key is the manager's name with a small first letter: SceneManager gives
            // "sceneManager", pointing at Managers/SceneManager.
            field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
            references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
            std::string extra;
            if (std::string(m) == "SettingsManager") {
                extra =
                    R"(, "cameraPerspective": "TwoD", "movingTurning": "Native2D", "showDebugLogs": "Never")";
            }
            if (std::string(m) == "MenuManager") extra = menuManagerFields;
            if (std::string(m) == "InventoryManager") extra = inventoryManagerFields;
            Write(std::string("Resources/Managers/") + m + ".json",
                  std::string("{\"type\": \"") + m + "\"" + extra + "}");
        }
        Write("Resources/References.json", references + "}");
        Write("game.json", R"({"productName": "Bench", "scenes": ["Main"],
            "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "NavMesh"]})");
        std::string scene = R"({"objects": [{"name": "GameEngine", "id": 1, "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "SceneSettings")" +
                            sceneSettings + R"(}, {"type": "NavigationManager"},
            {"type": "LocalVariables"}, {"type": "ActionListManager"}, {"type": "EventManager"})" +
                            engineComponents + R"(]},
            {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MainCamera"}]})";
        if (!objects.empty()) scene += ", " + objects;
        Write("Scenes/Main.json", scene + "]}");
        engine::HostOptions options;
        options.dataFolder = folder_ / "data";
        host_ = std::make_unique<engine::Host>(options);
        std::string error;
        // On failure host_ stays set, but Main is not loaded and no frame runs; a benchmark can
        // tell only by looking for what the scene should hold.
        if (!host_->LoadGame(folder_, error)) return;
        host_->scenes().LoadScene("Main");
        host_->Step();
        host_->Step();
    }
    ~BenchGame() {
        // The host's data folder lies inside folder_, so the host must go first; members are
        // destroyed only after this body, which would be too late.
        host_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    engine::Host& host() { return *host_; }

private:
    void Write(const std::string& relative, const std::string& text) {
        const auto file = folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadGame reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Host> host_;
};

}  // namespace bench
