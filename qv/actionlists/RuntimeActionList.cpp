/*
 * Runs an action-list asset on a scene object of its own. DownloadActions takes over the asset's
 * settings, parameters and actions, then starts through Skip or Interact. BeginActionList enters
 * the run in the asset manager before the first action is processed, and Kill takes it out again.
 * The asset stays the link between runs: it supplies the start guard and receives action results
 * by index. Two scene-change subscriptions, held while the component is enabled, decide whether a
 * run ends with its scene or goes on.
 */
#include "qv/actionlists/RuntimeActionList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/JsonAction.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Conversation.h"

namespace QV {

namespace {

// A run-time copy of an asset's action: fields through JSON, links (which JSON copies do not
// carry) from the original, with skip targets moved onto the copies.
void RelinkCopies(const std::vector<std::unique_ptr<Action>>& originals,
                  std::vector<std::unique_ptr<Action>>& copies) {
    // Translates by position, so both lists must have the same length and order: with originals A,
    // B, C, a link to C is found at 2 and becomes copies[2]. A target outside the list becomes
    // null. Callers pass only set targets, because a null one would match an empty slot.
    auto mapTarget = [&](const engine::Ref<Action>& target) -> Action* {
        for (std::size_t i = 0; i < originals.size(); ++i) {
            if (originals[i].get() == target.get()) return copies[i].get();
        }
        return nullptr;
    };
    // Needs every copy to exist already, since a skip target may lie further down the list than
    // the action that names it.
    for (std::size_t i = 0; i < originals.size(); ++i) {
        Action* original = originals[i].get();
        Action* copy = copies[i].get();
        if (!original || !copy) continue;
        // The copied endings still point at the asset's actions until the loop below moves them;
        // left so, the run would jump out of its own copies.
        copy->endings = original->endings;
        for (ActionEnd& ending : copy->endings) {
            if (ending.skipActionActual) ending.skipActionActual = mapTarget(ending.skipActionActual);
        }
        copy->linkedAsset = original->linkedAsset;
        copy->linkedCutscene = original->linkedCutscene;
        if (original->skipActionActual) copy->skipActionActual = mapTarget(original->skipActionActual);
    }
}

}  // namespace

void RuntimeActionList::OnEnable() {
    beforeSceneChange_ = EventManager::OnBeforeChangeScene.Subscribe(
        [this](const std::string& next) { OnBeforeChangeScene(next); });
    afterSceneChange_ =
        EventManager::OnAfterChangeScene.Subscribe([this](LoadingGame) { OnAfterChangeScene(); });
}

void RuntimeActionList::OnDisable() {
    // Both callbacks capture this, so the connections are given up as soon as the component is
    // disabled.
    beforeSceneChange_ = engine::ScopedConnection();
    afterSceneChange_ = engine::ScopedConnection();
}

void RuntimeActionList::OnBeforeChangeScene(const std::string&) {
    ActionListAsset* asset = assetSource.get();
    // A run outlives the change only if its asset allows that and is not skippable; a run without
    // an asset is killed too.
    if (asset && asset->canSurviveSceneChanges && !asset->IsSkippable()) {
        isChangingScene = true;
    } else {
        Kill();
    }
}

void RuntimeActionList::OnAfterChangeScene() { isChangingScene = false; }

void RuntimeActionList::DownloadActions(ActionListAsset* asset, Conversation* endConversation,
                                        int index, bool doSkip, bool addToSkipQueue,
                                        bool dontRun) {
    assetSource = asset;
    useParameters = asset->useParameters;
    // Parameters are rebuilt as this run's own copies, so values from an earlier download cannot
    // linger.
    parameters.clear();
    if (std::vector<ActionParameter>* runtime = asset->GetParameters()) {
        for (const ActionParameter& p : *runtime) parameters.emplace_back(p, true);
    }
    unfreezePauseMenus = asset->unfreezePauseMenus;
    actionListType = asset->actionListType;
    // The asset's isSkippable counts only for lists that pause gameplay; for other types the run
    // is not skippable, whatever the asset says.
    isSkippable = actionListType == ActionListType::PauseGameplay && asset->isSkippable;
    conversation = endConversation;

    actions.clear();
    // Cleared before the choice below, so a list that now holds copies does not keep pointing at
    // the actions of an earlier asset.
    sharedActions_ = nullptr;
    if (asset->canRunMultipleInstances) {
        actions.reserve(asset->actions.size());
        for (const auto& original : asset->actions) {
            if (!original) {
                // Empty slots are kept, because skip targets and returned results are matched by
                // index: dropping slot 1 of 4 would shift every later action by one.
                actions.push_back(nullptr);
                continue;
            }
            std::unique_ptr<Action> copy = JsonAction::CreateCopy(original.get());
            // Only a skipped run takes over the output the asset's action last recorded; a normal
            // run starts without it.
            if (copy && doSkip) copy->lastRunOutput = original->lastRunOutput;
            actions.push_back(std::move(copy));
        }
        RelinkCopies(asset->actions, actions);
    } else {
        // A single instance works on the asset's own actions.
        sharedActions_ = &asset->actions;
    }
    asset->AfterDownloading();

    if (!dontRun) {
        if (doSkip) {
            Skip(index);
        } else {
            Interact(index, addToSkipQueue);
        }
    }
    // The same condition as in OnBeforeChangeScene: a run spared there also needs its object to
    // outlast the old scene. It applies with dontRun as well.
    if (asset->canSurviveSceneChanges && !asset->IsSkippable()) {
        if (engine::Host* host = engine::Host::Current()) {
            host->scenes().DontDestroyOnLoad(gameObject());
        }
    }
}

void RuntimeActionList::BeginActionList(int index, bool addToSkipQueue) {
    pauseWhenActionFinishes = false;
    ActionListAssetManager* manager = KickStarter::actionListAssetManager();
    if (!manager) {
        QVDebug::LogWarning(
            "Cannot run " + gameObject()->name + " because no ActionListManager was found.",
            gameObject());
        return;
    }
    // Registration comes first, so listeners to the begin event find the run already in the
    // manager.
    manager->AddToList(this, assetSource.get(), addToSkipQueue, index, isSkipping);
    EventManager::Call_OnBeginActionList(this, assetSource.get(), index, isSkipping);
    // Asked again because a listener may have ended the run during the event; a run no longer
    // registered must not process an action.
    if (IsRegistered()) ProcessAction(index);
}

bool RuntimeActionList::IsRegisteredRunning() const {
    ActionListAssetManager* manager = KickStarter::actionListAssetManager();
    return manager && manager->IsListRunning(this);
}

bool RuntimeActionList::IsRegistered() const {
    ActionListAssetManager* manager = KickStarter::actionListAssetManager();
    return manager && manager->IsListRegistered(this);
}

// True only for a gameplay-pausing list that leaves pause menus frozen, and only while such a menu
// is on.
bool RuntimeActionList::WaitsInRealTime() const {
    if (actionListType != ActionListType::PauseGameplay || unfreezePauseMenus) return false;
    PlayerMenus* menus = KickStarter::playerMenus();
    return menus && menus->ArePauseMenusOn();
}

ListRunGuard& RuntimeActionList::RunGuard() {
    ActionListAsset* asset = assetSource.get();
    return asset ? asset->runGuard : ActionList::RunGuard();
}

std::string RuntimeActionList::GuardName() const {
    const ActionListAsset* asset = assetSource.get();
    return asset ? "ActionList asset '" + asset->name + "'" : ActionList::GuardName();
}

engine::Object* RuntimeActionList::GuardContext() {
    ActionListAsset* asset = assetSource.get();
    return asset ? static_cast<engine::Object*>(asset) : ActionList::GuardContext();
}

void RuntimeActionList::OnStartRefused() {
    // A run still registered is in use by the manager, so its object stays.
    if (!IsRegistered()) DestroySelf();
}

void RuntimeActionList::Kill() {
    // Routines stop before the manager lets go of the run, so no action continues in a list that
    // has ended. The end event follows even when there is no manager.
    StopListRoutines();
    if (ActionListAssetManager* manager = KickStarter::actionListAssetManager()) {
        manager->EndAssetList(this);
    }
    EventManager::Call_OnEndActionList(this, assetSource.get(), isSkipping);
}

void RuntimeActionList::ReturnLastResultToSource(int lastResult, int index) {
    ActionListAsset* asset = assetSource.get();
    // The asset's action count is checked at the time of the call, so an index beyond it is
    // ignored.
    if (!asset || index < 0 || index >= static_cast<int>(asset->actions.size())) return;
    if (Action* action = asset->actions[index].get()) action->SetLastResult(lastResult);
}

void RuntimeActionList::FinishPause() {
    if (ActionListAssetManager* manager = KickStarter::actionListAssetManager()) {
        // Resume indices are handed over before the end check, which may finish the run.
        manager->AssignResumeIndices(assetSource.get(), resumeIndices);
    }
    CheckEndCutscene();
}

// Stores nothing: the indices reach the manager in FinishPause, and this only warns when there is
// no manager to take them.
void RuntimeActionList::AddResumeToManager(int) {
    if (!KickStarter::actionListAssetManager()) {
        QVDebug::LogWarning("Cannot run " + gameObject()->name +
                                " because no ActionListAssetManager was found.",
                            gameObject());
    }
}

void RuntimeActionList::PrintActionComment(Action* action) {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    const bool print = settings->actionCommentLogging == ActionCommentLogging::Always ||
                       (settings->actionCommentLogging == ActionCommentLogging::OnlyIfVisible &&
                        action->showComment);
    if (print) action->PrintComment(this, assetSource.get());
}

void RuntimeActionList::DestroySelf() {
    // Destroys the whole scene object, and this component with it, so callers should not touch the
    // run afterwards.
    if (engine::Host* host = engine::Host::Current()) host->Destroy(gameObject());
}

}  // namespace QV
