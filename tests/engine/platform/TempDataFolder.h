/*
 * Gives a test an empty folder and a captured log, and undoes the process-wide Storage,
 * Preferences and Log settings afterwards.
 */
#pragma once
// A fresh data folder for one test: Storage points at it and preferences start unloaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"

namespace engine {

class TempDataFolder : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the suite and test, so different tests never share one, and
        // leftovers of an interrupted run are found and removed.
        dir = std::filesystem::temp_directory_path() /
              (std::string("qv-platform-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Storage::SetPersistentDataPath(dir.string());
        Preferences::Reset();
        Log::SetStderr(false);
    }
    void TearDown() override {
        Log::SetStderr(true);
        Preferences::Reset();
        Storage::SetPersistentDataPath("");
        // Clean-up uses the non-throwing overloads, and restores the owner's rights first so that
        // a folder made read-only can be emptied.
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
    LogCapture log;
};

}  // namespace engine
