// Threaded saving. These tests also run under ThreadSanitizer (the tsan preset), which
// reports any state the save thread shares with the game without the hand-over.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "qv/core/StateHandler.h"
#include "qv/save/SaveOperation.h"
#include "qv/speech/Music.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

// A music engine whose play position the test sets; its record field takes the backup, as
// the save thread cannot read the audio source.
class TestMusic : public Music {
public:
    int position = 0;
    int GetTimeSamplesToSave() const override { return position; }
    void SaveMainData(MainData& mainData) override {
        mainData.musicTimeSamples = timeSamplesBackup;
    }
};

class SaveThread : public qvtest::SaveFixture {
protected:
    void Begin() {
        Start(R"(, "saveWithThreading": true)");
        mainThread = std::this_thread::get_id();
        connections.emplace_back(EventManager::OnFinishSaving.Subscribe([this](SaveFile*) {
            if (std::this_thread::get_id() != mainThread) offMainThread = true;
        }));
        connections.emplace_back(EventManager::OnFailSaving.Subscribe([this](int) {
            if (std::this_thread::get_id() != mainThread) offMainThread = true;
        }));
    }
    // The write itself takes real time (the file is flushed to disk): frames go on meanwhile.
    bool StepUntil(const std::function<bool()>& done) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < give_up) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    int Operations() {
        std::vector<SaveOperation*> ops;
        save->gameObject()->GetComponents<SaveOperation>(ops);
        return static_cast<int>(ops.size());
    }
    SaveData SavedMainData(int id) {
        auto text = SaveSystem::UncompressedText(ReadSlot(id));
        auto data = SaveSystem::ExtractMainData(text ? *text : std::string());
        EXPECT_TRUE(data) << data.error();
        return data ? *data : SaveData();
    }

    std::thread::id mainThread;
    bool offMainThread = false;
};

TEST_F(SaveThread, TheOutcomeArrivesOnTheMainThreadInALaterFrame) {
    Begin();
    save->SaveSaveGame(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"save:before 1"}));
    EXPECT_EQ(Operations(), 1);
    ASSERT_TRUE(StepUntil([&] { return Traced("save:after 1"); }));
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(ReadSlot(1).rfind("Binary", 0), 0u);
    EXPECT_TRUE(game.log().Contains("File written: " + SlotFile(1).string()));
    game.Step();
    EXPECT_EQ(Operations(), 0);
}

TEST_F(SaveThread, TheGameMayChangeItsRecordsWhileTheFileIsWritten) {
    Begin();
    save->saveData.mainData.customTokenData = "as saved";
    save->SaveSaveGame(2);
    // The worker has its own copies: the records in play can change at once.
    for (int i = 0; i < 200; ++i) {
        save->saveData.mainData.customTokenData = "changed " + std::to_string(i);
        save->saveData.playerData.emplace_back();
        KickStarter::levelStorage()->allLevelData.emplace_back();
    }
    ASSERT_TRUE(StepUntil([&] { return Traced("save:after 2"); }));
    const SaveData written = SavedMainData(2);
    // The custom tokens are written by their owner when the operation begins; the rest is
    // what was gathered then.
    EXPECT_EQ(written.playerData.size(), 1u);
}

TEST_F(SaveThread, ASecondSaveOfASlotWaitsForTheFirst) {
    Begin();
    save->SaveSaveGame(3);
    save->SaveSaveGame(3);
    int most = 0;
    StepUntil([&] {
        std::vector<SaveOperation*> ops;
        save->gameObject()->GetComponents<SaveOperation>(ops);
        int writing = 0;
        for (SaveOperation* op : ops)
            writing += op->Matches(SaveFile(3, 0, "", "", nullptr, "")) ? 1 : 0;
        most = std::max(most, writing);
        return std::count(trace.begin(), trace.end(), "save:after 3") == 2;
    });
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "save:after 3"), 2);
    EXPECT_EQ(most, 1);
}

TEST_F(SaveThread, MusicPositionsAreThoseOfThisSave) {
    Begin();
    engine::GameObject* holder = game.host().CreateGameObject("Music");
    TestMusic* music = holder->AddComponent<TestMusic>();
    KickStarter::stateHandler()->music = music;
    music->position = 1234;
    save->SaveSaveGame(4);
    ASSERT_TRUE(StepUntil([&] { return Traced("save:after 4"); }));
    EXPECT_EQ(SavedMainData(4).mainData.musicTimeSamples, 1234);
    game.Step();
    trace.clear();
    music->position = 5678;
    save->SaveSaveGame(4);
    ASSERT_TRUE(StepUntil([&] { return Traced("save:after 4"); }));
    EXPECT_EQ(SavedMainData(4).mainData.musicTimeSamples, 5678);
}

TEST_F(SaveThread, AWriteThatFailsOnTheThreadFailsOnceOnTheMainThread) {
    Begin();
    // A folder where the file belongs: the file cannot replace it.
    std::filesystem::create_directories(SlotFile(5));
    save->SaveSaveGame(5);
    ASSERT_TRUE(StepUntil([&] { return Traced("save:fail 5"); }));
    game.Step(3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "save:fail 5"), 1);
    EXPECT_FALSE(Traced("save:after 5"));
    EXPECT_FALSE(offMainThread);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Could not save data to file '" + SlotFile(5).string()));
    EXPECT_EQ(Operations(), 0);
}

}  // namespace
}  // namespace QV
