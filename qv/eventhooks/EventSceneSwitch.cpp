/*
 * Runs the action list before or after a scene change, optionally only for changes that are, or
 * are not, caused by loading a save. Both events are subscribed, and each handler first checks
 * that it is the wanted side, then asks LoadingPasses about the cause. The value passed on is a
 * scene name, which the two sides get from different places.
 */
#include "qv/eventhooks/EventSceneSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

EventSceneSwitch::EventSceneSwitch() = default;

EventSceneSwitch::EventSceneSwitch(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                   std::vector<int> _parameterIDs, BeforeAfter _beforeAfter,
                                   DueToLoadingSave _dueToLoadingSave)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      beforeAfter(_beforeAfter),
      dueToLoadingSave(_dueToLoadingSave) {}

void EventSceneSwitch::Register() {
    Keep(EventManager::OnBeforeChangeScene.Subscribe(
             [this](const std::string& nextSceneName) { OnBeforeChangeScene(nextSceneName); }),
         EventManager::OnAfterChangeScene.Subscribe(
             [this](LoadingGame loadingGame) { OnAfterChangeScene(loadingGame); }));
}

void EventSceneSwitch::OnBeforeChangeScene(const std::string& nextSceneName) {
    if (beforeAfter != BeforeAfter::Before) return;
    SaveSystem* saveSystem = KickStarter::saveSystem();
    // The before event carries only the next scene's name, so the cause is read from the save
    // system; without one the change counts as ordinary play.
    if (!LoadingPasses(saveSystem ? saveSystem->loadingGame : LoadingGame::No)) return;
    Run({EventValue::FromText(nextSceneName)});
}

void EventSceneSwitch::OnAfterChangeScene(LoadingGame loadingGame) {
    if (beforeAfter != BeforeAfter::After || !LoadingPasses(loadingGame)) return;
    // The after event brings the cause but no name, so the name is taken from the scene that holds
    // the scene settings object. If any link is missing the list still runs, with an empty value.
    SceneSettings* sceneSettings = KickStarter::sceneSettings();
    engine::GameObject* object = sceneSettings ? sceneSettings->gameObject() : nullptr;
    engine::Scene* scene = object ? object->scene() : nullptr;
    Run({scene ? EventValue::FromText(scene->name) : EventValue()});
}

// Switching the player reloads scenes too, but it is play, not loading.
bool EventSceneSwitch::LoadingPasses(LoadingGame reason) const {
    switch (dueToLoadingSave) {
        case DueToLoadingSave::No:
            // JustSwitchingPlayer passes here and fails under Yes, while InNewScene does the
            // opposite.
            return reason == LoadingGame::No || reason == LoadingGame::JustSwitchingPlayer;
        case DueToLoadingSave::Yes:
            return reason == LoadingGame::InSameScene || reason == LoadingGame::InNewScene;
        case DueToLoadingSave::Either:
            return true;
    }
    return false;
}

std::vector<EventBase::ParameterReference> EventSceneSwitch::GetParameterReferences() const {
    return {{ParameterType::String, "Scene name"}};
}

std::vector<std::string> EventSceneSwitch::EditorNames() const {
    return {"Scene/Change/Before", "Scene/Change/After"};
}

std::string EventSceneSwitch::EventName() const {
    return beforeAfter == BeforeAfter::Before ? "OnBeforeChangeScene" : "OnAfterChangeScene";
}

std::string EventSceneSwitch::ConditionHelp() const {
    std::string help = std::string(engine::EnumName(beforeAfter)) + " a change in the active scene";
    switch (dueToLoadingSave) {
        case DueToLoadingSave::Either:
            return help + ".";
        case DueToLoadingSave::Yes:
            return help + ", due to loading a save-file.";
        case DueToLoadingSave::No:
            return help + ", due to gameplay.";
    }
    // Reached only by a value outside the enumerators handled above; the text then has no cause
    // and no full stop.
    return help;
}

}  // namespace QV
