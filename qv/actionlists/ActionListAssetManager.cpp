/*
 * Keeps one record per run of an asset and answers from those records whether it runs, is paused
 * or can be resumed. AddToList registers a run, Pause leaves its record behind as resume data, and
 * Resume swaps that record for one tied to a fresh RuntimeActionList. Ending a run resets its
 * record first and then opens the conversation it carries, if any. Ending or starting a list can
 * change activeLists, so several methods work on copies of records or stop using a reference once
 * a list runs.
 */
#include "qv/actionlists/ActionListAssetManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"

namespace QV {

void ActionListAssetManager::AddToList(RuntimeActionList* list, ActionListAsset* asset,
                                       bool addToSkipQueue, int startIndex, bool isSkipping) {
    // Only a multi-instance asset that is not skipping keeps its other records; a skipping run
    // replaces them even when several instances are allowed.
    if (!(asset && asset->canRunMultipleInstances && !isSkipping)) {
        // A single-instance asset replaces its earlier run.
        for (std::size_t i = 0; i < activeLists.size();) {
            if (activeLists[i].IsFor(asset) && !activeLists[i].IsFor(list)) {
                activeLists[i].Reset(false);
                // The index moves on only when nothing was erased, since the next record has slid
                // into this place.
                activeLists.erase(activeLists.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        // The list's own older records go without a Reset, so a restart leaves it with just the
        // new record.
        std::erase_if(activeLists, [list](const ActiveList& r) { return r.IsFor(list); });
    }
    ActionListManager* scene = KickStarter::actionListManager();
    // Without a scene manager the queue rule is applied here: the list must be skippable and the
    // caller must have asked for it.
    const bool queued = scene ? scene->CanAddToSkipQueue(list, addToSkipQueue)
                              : (list && list->IsSkippable() && addToSkipQueue);
    activeLists.emplace_back(list, queued, startIndex);
}

bool ActionListAssetManager::IsListRunning(const ActionListAsset* asset) const {
    for (const ActiveList& r : activeLists) {
        if (r.IsFor(asset) && r.IsRunning()) return true;
    }
    return false;
}

bool ActionListAssetManager::IsListRunning(const ActionList* list) const {
    // The hint is the list's own note of where its record last sat, which can spare a search of
    // the whole registry.
    return list && HasRunningRecord(activeLists, list, list->RecordHint());
}

// Paused records count here too, unlike in IsListRunning.
bool ActionListAssetManager::IsListRegistered(const ActionList* list) const {
    for (const ActiveList& r : activeLists) {
        if (r.IsFor(list)) return true;
    }
    return false;
}

int ActionListAssetManager::GetNumInstances(const ActionListAsset* asset) const {
    int count = 0;
    for (const ActiveList& r : activeLists) {
        if (r.IsFor(asset) && r.IsRunning()) ++count;
    }
    return count;
}

// The records are reset but stay in activeLists, so this is safe inside the loop; EndAssetList for
// an asset removes them instead.
void ActionListAssetManager::DestroyAssetList(const ActionListAsset* asset) {
    for (ActiveList& r : activeLists) {
        if (r.IsFor(asset)) r.Reset(true);
    }
}

void ActionListAssetManager::EndAssetList(RuntimeActionList* list) {
    ActionListManager* scene = KickStarter::actionListManager();
    for (ActiveList& r : activeLists) {
        if (!r.IsFor(list)) continue;
        r.Reset(false);
        if (r.GetConversationOnEnd()) {
            // Skip state is cleared before the conversation opens, so that it does not carry over
            // into what the conversation runs.
            if (scene) scene->ResetSkipVars(false);
            r.RunConversation();
        }
        // Only the list's first record is ended. Leaving at once also avoids going on through a
        // vector that the conversation may have changed.
        return;
    }
}

int ActionListAssetManager::EndAssetList(ActionListAsset* asset, Action* actionToIgnore,
                                         bool forceEndAll) {
    ActionListManager* scene = KickStarter::actionListManager();
    int ended = 0;
    // Each ended record is removed at once, so the count is the number really ended and no
    // record is visited twice.
    for (std::size_t i = 0; i < activeLists.size();) {
        ActiveList& r = activeLists[i];
        ActionList* list = r.actionList.get();
        // A run that contains the given action is passed over, so an action can end the other runs
        // of its asset without ending its own.
        const bool holdsIgnored = actionToIgnore && list && list->IndexOf(actionToIgnore) >= 0;
        if (!r.IsFor(asset) || holdsIgnored) {
            ++i;
            continue;
        }
        r.ClearNecessity();
        // The copy outlives the erase, so Reset and the conversation can change the registry
        // without leaving a reference to a moved record.
        ActiveList record = r;
        activeLists.erase(activeLists.begin() + static_cast<std::ptrdiff_t>(i));
        record.Reset(false);
        if (record.GetConversationOnEnd()) {
            if (scene) scene->ResetSkipVars(false);
            record.RunConversation();
        }
        ++ended;
        // With three records of a multi-instance asset, an unforced call ends the earliest in the
        // vector and returns 1; a forced call ends all three and returns 3. A single-instance
        // asset goes through the whole vector either way.
        if (asset->canRunMultipleInstances && !forceEndAll) break;
    }
    return ended;
}

void ActionListAssetManager::AssignResumeIndices(const ActionListAsset* asset,
                                                 const std::vector<int>& indices) {
    for (ActiveList& r : activeLists) {
        if (r.IsFor(asset)) r.SetResumeIndices(indices);
    }
}

std::vector<RuntimeActionList*> ActionListAssetManager::Pause(const ActionListAsset* asset) {
    std::vector<RuntimeActionList*> paused;
    for (ActiveList& r : activeLists) {
        if (!r.IsFor(asset)) continue;
        if (auto* list = dynamic_cast<RuntimeActionList*>(r.actionList.get())) {
            list->Pause();
            // The parameter values are stored in the record after the pause request, so that a
            // resumed copy can get them back.
            r.UpdateParameterData();
            paused.push_back(list);
        }
    }
    return paused;
}

void ActionListAssetManager::Resume(ActionListAsset* asset, bool rerunPausedActions) {
    if (!asset) return;
    // A single-instance asset that already runs is left alone, even if a paused record of it
    // exists as well.
    if (IsListRunning(asset) && !asset->canRunMultipleInstances) return;
    // The records are copied out first, because each resumed run erases from and adds to
    // activeLists.
    std::vector<ActiveList> paused;
    for (const ActiveList& r : activeLists) {
        if (!r.IsFor(asset) || r.IsRunning()) continue;
        paused.push_back(r);
        if (!asset->canRunMultipleInstances) break;
    }
    if (paused.empty()) {
        QVDebug::LogWarning("No resume data found for '" + asset->name + "' - running from start.",
                            asset);
        ActionListAsset::RunAssetWithParameter(asset, -1, 0);
        return;
    }
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    for (const ActiveList& snapshot : paused) {
        engine::GameObject* object = host->CreateGameObject(ActionListAsset::InstanceName(asset));
        auto* list = object->AddComponent<RuntimeActionList>();
        // The final true holds back the start; the record's Resume below sets the list going from
        // the saved indices.
        list->DownloadActions(asset, snapshot.GetConversationOnEnd(), snapshot.startIndex, false,
                              snapshot.inSkipQueue, true);
        // The paused record gives way to the running one; the list's end may change the
        // registry, so the record is not touched once the list runs.
        for (auto it = activeLists.begin(); it != activeLists.end(); ++it) {
            // A paused record is recognised by its start and resume indices. The break removes
            // just one, so of two alike, the second is left for its own snapshot.
            if (it->IsFor(asset) && !it->IsRunning() && it->startIndex == snapshot.startIndex &&
                it->resumeIndices == snapshot.resumeIndices) {
                activeLists.erase(it);
                break;
            }
        }
        ActiveList record = snapshot;
        // The record is registered before it resumes, so the list can already be found in the
        // registry when its actions run.
        activeLists.push_back(record);
        activeLists.back().Resume(list, rerunPausedActions);
    }
}

void ActionListAssetManager::PurgeLists() {
    std::erase_if(activeLists, [](const ActiveList& r) { return !r.IsNecessary(); });
}

std::string ActionListAssetManager::GetSaveData() {
    // Saving changes the registry itself: records no longer necessary are dropped for good, not
    // just left out of the text.
    PurgeLists();
    std::string text;
    for (std::size_t i = 0; i < activeLists.size(); ++i) {
        const std::string record = activeLists[i].GetSaveData();
        if (record.empty()) continue;
        text += record;
        if (i + 1 < activeLists.size()) text += "|";
    }
    return text;
}

void ActionListAssetManager::LoadData(const std::string& text) {
    // The old records are discarded without a Reset, and an empty text leaves the registry empty.
    activeLists.clear();
    if (text.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find('|', start);
        ActiveList record;
        // For "A|B" the first pass takes one character from 0 and the second starts at 2. There
        // find gives npos, and substr cuts the oversized length to the end of the text, so the
        // last piece needs no case of its own.
        record.LoadData(text.substr(start, at - start));
        if (at == std::string::npos) return;
        start = at + 1;
    }
}

std::string ActionListAssetManager::DrawStatus() const {
    std::string text = "ActionList Assets running:";
    for (const ActiveList& r : activeLists) {
        const std::string line = r.ShowGUI();
        // Records with nothing to show add no blank line, so an idle registry gives the heading
        // alone.
        if (!line.empty()) text += "\n" + line;
    }
    return text;
}

}  // namespace QV
