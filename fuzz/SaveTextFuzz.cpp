// libFuzzer target for the framework's save texts: the escaping, the parameter texts of every
// parameter type, and the running-list records of both registries. Any text is read into
// values or skipped with a warning, and what was read can be written again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "fuzz/FuzzGameFolder.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzGameFolder game;
    static QV::ActionListManager* lists = [] {
        engine::GameObject* gameEngine = game.host().CreateGameObject("GameEngine");
        QV::KickStarter::SetGameEngine(gameEngine);
        return gameEngine->AddComponent<QV::ActionListManager>();
    }();
    static QV::ActionListAssetManager assets;
    const std::string text(reinterpret_cast<const char*>(data), size);

    (void)QV::QuelGame::PrepareStringForSaving(QV::QuelGame::PrepareStringForLoading(text));
    for (int type = 0; type <= static_cast<int>(QV::ParameterType::Objective); ++type) {
        QV::ActionParameter parameter(0);
        parameter.parameterType = static_cast<QV::ParameterType>(type);
        parameter.LoadData(text);
        (void)parameter.GetSaveData();
    }
    lists->LoadData(text);
    (void)lists->GetSaveData();
    lists->LoadData("");
    assets.LoadData(text);
    (void)assets.GetSaveData();
    assets.LoadData("");
    return 0;
}
