/*
 * Carries out the sample game's steps by handing them to the variable, option, scene and save
 * services. Run returns a delay: zero ends the step, while a positive delay with isRunning set
 * asks for another call, which is how waiting and loading span several calls. The actions hold no
 * links to each other; one affects another only through shared state such as global variables and
 * the save system.
 */
#include "samples/demo/src/DemoActions.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/save/Options.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/GlobalVariables.h"

namespace qvplay {

float DemoSay::Run() {
    const std::string line = QV::QuelGame::ConvertTokens(text, QV::Options::GetLanguage(), nullptr, parameters_);
    engine::Log::Info(fmt::format("[Say] {} (t={:.2f})", line, engine::Time::time()));
    return 0.0f;
}

float DemoWait::Run() {
    // With seconds at 2, the first call returns 2 and the second returns 0, clearing the flag so
    // that a looping list can wait here again.
    if (!isRunning) {
        isRunning = true;
        return seconds;
    }
    isRunning = false;
    return 0.0f;
}

float DemoAddToVariable::Run() {
    // Reads before writing, so 3 with an amount of -1 stores 2; an unknown ID logs and stores
    // nothing.
    const int value = QV::GlobalVariables::GetIntegerValue(variableID) + amount;
    QV::GlobalVariables::SetIntegerValue(variableID, value);
    return 0.0f;
}

bool DemoCheckVariable::CheckCondition() {
    return QV::GlobalVariables::GetIntegerValue(variableID) == intValue;
}

float DemoRunAsset::Run() {
    QV::QuelGame::RunActionListAsset(asset.get(), parameterID, parameterValue);
    return 0.0f;
}

float DemoChangeScene::Run() {
    if (QV::SceneChanger* changer = QV::KickStarter::sceneChanger()) changer->ChangeScene(sceneName, true);
    return 0.0f;
}

float DemoSetLanguage::Run() {
    QV::Options::SetLanguage(language);
    engine::Log::Info(fmt::format("[Language] now {}", QV::Options::GetLanguageName()));
    return 0.0f;
}

float DemoSave::Run() {
    // The setting is shared and is not put back, so it also governs later saves. It must be set
    // before SaveGame starts.
    if (QV::SettingsManager* settings = QV::KickStarter::settingsManager()) settings->saveWithThreading = threaded;
    QV::SaveSystem::SaveGame(saveID, true, label);
    return 0.0f;
}

namespace {

// While a save of the slot is written, or any save waits the frame of its screenshot before it
// starts writing.
bool SlotBeingWritten(int saveID) {
    QV::SaveSystem* saves = QV::KickStarter::saveSystem();
    if (!saves) return false;
    if (saves->IsTakingSaveScreenshot()) return true;
    // Serves only as a key for Matches, so the label and the other details stay blank.
    const QV::SaveFile slot(saveID, QV::Options::GetActiveProfileID(), "", "", nullptr, "", 0);
    std::vector<QV::SaveOperation*> operations;
    saves->GetComponents(operations);
    return std::any_of(operations.begin(), operations.end(),
                       [&slot](const QV::SaveOperation* operation) { return operation->Matches(slot); });
}

}  // namespace

float DemoLoad::Run() {
    // Checked afresh on each call, so the load starts on the first call that finds the slot free.
    isRunning = SlotBeingWritten(saveID);
    if (isRunning) return defaultPauseTime;
    QV::SaveSystem::LoadGame(saveID);
    return 0.0f;
}

QV_REGISTER_TYPE(DemoSay);
QV_REGISTER_TYPE(DemoWait);
QV_REGISTER_TYPE(DemoAddToVariable);
QV_REGISTER_TYPE(DemoCheckVariable);
QV_REGISTER_TYPE(DemoRunAsset);
QV_REGISTER_TYPE(DemoChangeScene);
QV_REGISTER_TYPE(DemoSetLanguage);
QV_REGISTER_TYPE(DemoSave);
QV_REGISTER_TYPE(DemoLoad);

}  // namespace qvplay
