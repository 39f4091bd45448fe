/*
 * Start writes the manager and scene files, opens Title, fetches the save system and only then
 * connects the trace, so it must run before the other helpers are of use. After that a test drives
 * saves and loads through save, lets frames pass with StepUntil or InScene, and reads the outcome
 * from trace or from the slot files. TearDown ends the subscriptions, whose callbacks write into
 * this fixture.
 */
#pragma once
// A started framework with two scenes (Title and Cellar) for save tests: every save and load
// event goes into a trace, and helpers read and write the slot files.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/platform/Storage.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/SaveFile.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "tests/qv/save/TestRemember.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace qvtest {

class SaveFixture : public FrameworkFixture {
protected:
    // Settings fields start with ", ". Scenes get the extra objects given for them.
    void Start(const std::string& settings = "", const std::string& titleObjects = "",
               const std::string& cellarObjects = "", const std::string& variables = "") {
        // Registered before the scenes load, since their files may name this component type.
        // Applied is cleared so that entries from an earlier test are not counted.
        RememberNote::RegisterType();
        RememberNote::Applied().clear();
        // The test's settings come after these defaults, so a test can give maxSaves again and
        // count on its own value. SlotFile depends on the name "Game".
        WriteManagers(R"(, "saveFileName": "Game", "maxSaves": 10)" + settings, variables);
        // Read here once, so a test has to fill inventoryManager before it calls Start.
        if (!inventoryManager.empty()) {
            game.Write("Resources/Managers/InventoryManager.json",
                       R"({"type": "InventoryManager")" + inventoryManager + "}");
        }
        game.Write("Scenes/Title.json", SceneFile(titleObjects));
        game.Write("Scenes/Cellar.json", SceneFile(cellarObjects));
        ASSERT_TRUE(game.Load({"Title", "Cellar"}));
        ASSERT_TRUE(game.Open("Title"));
        game.Step(3);
        save = QV::KickStarter::saveSystem();
        ASSERT_NE(save, nullptr);
        using QV::EventManager;
        // Connected after the opening frames, so events raised while Title starts do not appear in
        // trace.
        connections.emplace_back(
            EventManager::OnBeforeSaving.Subscribe([this](int id) { Trace("save:before", id); }));
        // A null file is traced as -99, which keeps it apart from the -1 that a finished load can
        // report.
        connections.emplace_back(EventManager::OnFinishSaving.Subscribe(
            [this](QV::SaveFile* file) { Trace("save:after", file ? file->saveID : -99); }));
        connections.emplace_back(
            EventManager::OnFailSaving.Subscribe([this](int id) { Trace("save:fail", id); }));
        connections.emplace_back(EventManager::OnBeforeLoading.Subscribe(
            [this](QV::SaveFile* file) { Trace("load:before", file ? file->saveID : -99); }));
        connections.emplace_back(
            EventManager::OnFinishLoading.Subscribe([this](int id) { Trace("load:after", id); }));
        connections.emplace_back(
            EventManager::OnFailLoading.Subscribe([this](int id) { Trace("load:fail", id); }));
    }
    void TearDown() override { connections.clear(); }

    // Gives lines such as "save:after 1", which tests compare as whole strings.
    void Trace(const char* what, int id) {
        trace.push_back(std::string(what) + " " + std::to_string(id));
    }
    std::filesystem::path DataFolder() const { return engine::Storage::persistentDataPath(); }
    std::filesystem::path SlotFile(int id) const {
        return DataFolder() / ("Game_" + std::to_string(id) + ".save");
    }
    // A missing file and an empty one both read as "".
    std::string ReadSlot(int id) const {
        return engine::Storage::ReadFile(SlotFile(id)).value_or("");
    }
    void WriteSlot(int id, const std::string& text) const {
        engine::Storage::WriteFileAtomic(SlotFile(id), text);
    }
    // Steps until the predicate holds, at most two seconds of frames.
    bool StepUntil(const std::function<bool()>& done) {
        // The predicate is asked before each frame, so one that already holds costs no frame. It
        // is asked again for the result and must therefore be free of side effects.
        for (int i = 0; i < 120 && !done(); ++i) game.Step();
        return done();
    }
    // The name alone is not enough: the scene can be current while the save system is still
    // initialising after a load. Uses save, so Start must have run.
    bool InScene(const std::string& name) {
        return StepUntil([&] {
            return QV::SceneChanger::CurrentSceneName() == name && !save->IsInitialisingAfterLoad();
        });
    }
    bool Traced(const std::string& line) const {
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    }

    // Fields of the inventory manager, each starting with ", ".
    std::string inventoryManager;
    // Null until Start has run.
    QV::SaveSystem* save = nullptr;
    std::vector<std::string> trace;
    std::vector<engine::ScopedConnection> connections;
};

}  // namespace qvtest
