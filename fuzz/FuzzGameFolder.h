#pragma once
// A game folder of the fuzz targets' own, under the temp directory, with one host over it for
// the whole run: each input is written as a file of the folder and read as the host reads
// that kind of file. The framework's types are registered, so every component and asset
// reader of the game is reached.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"

namespace fuzzing {

class FuzzGameFolder {
public:
    // `files` (path, text) are written into the folder before the game is loaded.
    explicit FuzzGameFolder(const std::vector<std::pair<std::string, std::string>>& files = {}) {
        engine::Log::SetStderr(false);
        QV::RegisterAllTypes();
        Game::RegisterGameTypes();
        folder_ = std::filesystem::temp_directory_path() / ("qv-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "Scenes");
        std::filesystem::create_directories(folder_ / "Resources");
        Write("game.json", R"({"productName": "Fuzz", "scenes": ["Main"]})");
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((folder_ / path).parent_path());
            Write(path, text);
        }
        engine::HostOptions options;
        options.dataFolder = folder_ / "data";
        host_ = std::make_unique<engine::Host>(options);
        std::string error;
        host_->LoadGame(folder_, error);
    }
    ~FuzzGameFolder() {
        host_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Write(std::string_view relative, std::string_view bytes) const {
        std::ofstream out(folder_ / relative, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::filesystem::path& folder() const { return folder_; }
    // For a game that ran scenes: the host is left to the end of the process (not destroyed
    // at exit, where the engine's own statics may already be gone); the folder still goes.
    void LeaveHostAtExit() { (void)host_.release(); }
    engine::Host& host() { return *host_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Host> host_;
};

}  // namespace fuzzing
