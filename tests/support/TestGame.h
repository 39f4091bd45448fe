#pragma once
// A headless host over a small game folder written by the test (or a fixture folder), with
// the log captured and kept off stderr.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Host.h"
#include "engine/core/Log.h"

namespace qvtest {

// A folder under the system's temp directory, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void Write(std::string_view relative, std::string_view text) const;

private:
    std::filesystem::path path_;
};

class TestGame {
public:
    explicit TestGame(engine::HostOptions options = {});
    ~TestGame();

    // Files of the inline game folder ("game.json", "Scenes/Title.json", "Resources/...").
    void Write(std::string_view relative, std::string_view text) { folder_.Write(relative, text); }
    // Writes game.json with this build list unless the test wrote its own, then loads it.
    bool Load(const std::vector<std::string>& scenes = {});
    bool LoadFolder(const std::filesystem::path& gameFolder);

    // Asks for a scene and steps one frame so that it is open.
    bool Open(std::string_view scene);
    void Step(int frames = 1);

    engine::Host& host() { return *host_; }
    engine::LogCapture& log() { return *capture_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::unique_ptr<engine::LogCapture> capture_;
    std::unique_ptr<engine::Host> host_;
};

}  // namespace qvtest
