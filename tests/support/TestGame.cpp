/*
 * Gives a test its own temp game folder and a host that runs over it. A test writes its files,
 * calls Load, opens a scene and then steps frames. A game that fails to load is recorded as a test
 * failure, while Open only returns false and leaves the check to the test.
 */
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace qvtest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(std::string_view relative, std::string_view text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

TestGame::TestGame(engine::HostOptions options) {
    engine::Log::SetStderr(false);
    capture_ = std::make_unique<engine::LogCapture>();
    // Data goes inside the temp folder by default, so it is removed along with it.
    if (options.dataFolder.empty()) options.dataFolder = folder_.path() / "data";
    host_ = std::make_unique<engine::Host>(options);
}

TestGame::~TestGame() {
    // The host is destroyed while the capture still exists and stderr is still off. folder_ is
    // destroyed after this body, so the files outlive the host.
    host_.reset();
    capture_.reset();
    engine::Log::SetStderr(true);
}

bool TestGame::Load(const std::vector<std::string>& scenes) {
    // When the test wrote its own game.json, the scenes argument is ignored.
    if (!std::filesystem::exists(folder_.path() / "game.json")) {
        nlohmann::json game{{"productName", "Test"}, {"scenes", scenes}};
        Write("game.json", game.dump());
    }
    return LoadFolder(folder_.path());
}

bool TestGame::LoadFolder(const std::filesystem::path& gameFolder) {
    std::string error;
    if (!host_->LoadGame(gameFolder, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

bool TestGame::Open(std::string_view scene) {
    if (!host_->scenes().LoadScene(scene)) return false;
    host_->Step();
    return host_->scenes().GetSceneByName(scene) != nullptr;
}

void TestGame::Step(int frames) { host_->StepFrames(frames); }

}  // namespace qvtest
