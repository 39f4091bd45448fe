/*
 * Holds the state of one action list run and carries it through ending, skipping, resuming and
 * saving. A record points at its list and, when the list was run from an asset, at that asset too;
 * skipping and saving look at the asset first. GetSaveData turns a stopped record into text, and
 * LoadData reads it back, finds the list or asset by its key and passes the record to the matching
 * manager. Starting or destroying lists can change the registry that holds the record, so Skip and
 * Resume copy what they need beforehand.
 */
#include "qv/core/AssetLoader.h"
#include "qv/actionlists/ActiveList.h"

#include <charconv>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Conversation.h"

namespace QV {

namespace {

// With no state handler the game counts as not paused.
bool GamePaused() {
    StateHandler* state = KickStarter::stateHandler();
    return state && state->IsPaused();
}

// The whole text must be a number: "12" gives 12, while "12a" fails although out has already
// become 12. Callers therefore use out only when this returns true.
bool ParseInt(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Empty pieces are kept so that fields hold their positions: "a::b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // For the last piece at is npos, so the count is far larger than what is left and substr
        // stops at the end of the text.
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

engine::Scene* SceneOf(SubScene* subScene) {
    return subScene ? subScene->gameObject()->scene() : nullptr;
}

// Whether a scene list belongs to the scene being saved.
bool BelongsToSavedScene(const ActionList* list, SubScene* subScene) {
    engine::Scene* own = list->gameObject()->scene();
    // Without a sub-scene the list must be in the active scene itself. With one, scenes are
    // matched by name or by build index, as the settings choose; build index is used when there
    // are no settings.
    if (!subScene) {
        engine::Host* host = engine::Host::Current();
        return host && own == host->scenes().GetActiveScene();
    }
    engine::Scene* target = SceneOf(subScene);
    if (!own || !target) return false;
    SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->referenceScenesInSave == ChooseSceneBy::Name) {
        return own->name == target->name;
    }
    return own->buildIndex() == target->buildIndex();
}

}  // namespace

ActiveList::ActiveList() : gamePausedWhenStarted(GamePaused()) {}

ActiveList::ActiveList(ActionList* list, bool inSkipQueue_, int startIndex_)
    : actionList(list),
      startIndex(startIndex_),
      inSkipQueue(inSkipQueue_),
      isRunning(true),
      gamePausedWhenStarted(GamePaused()) {
    if (list) {
        conversationOnEnd = list->conversation;
        // Only a run-time list knows its asset. For any other list actionListAsset stays null, and
        // the record is later skipped and saved as a scene list.
        if (auto* runtime = dynamic_cast<RuntimeActionList*>(list)) {
            actionListAsset = runtime->assetSource;
        }
    }
}

void ActiveList::Reset(bool removeFromSkipQueue) {
    isRunning = false;
    if (ActionList* list = actionList.get()) {
        list->ResetList();
        if (auto* runtime = dynamic_cast<RuntimeActionList*>(list)) runtime->DestroySelf();
    }
    // resumeIndices are left alone, so a record with resume points still counts as necessary after
    // a reset.
    if (removeFromSkipQueue) inSkipQueue = false;
}

// A scene list is skipped in place from startIndex, while an asset list is destroyed and run again
// from there in skip mode.
void ActiveList::Skip() {
    if (!inSkipQueue) return;
    if (ActionListAsset* asset = actionListAsset.get()) {
        // The skip run registers itself and replaces every record of the asset, this one
        // included, so nothing of this record is used once it starts.
        Conversation* endConversation = conversationOnEnd.get();
        const int index = startIndex;
        // Both flags are read before DestroyAssetList, since ending the asset's runs can clear
        // them on this very record.
        const bool wasRunning = isRunning;
        const bool wasQueued = inSkipQueue;
        if (ActionListAssetManager* manager = KickStarter::actionListAssetManager()) {
            manager->DestroyAssetList(asset);
        }
        // While the skip run starts, this record still answers for the run it replaces, so
        // the outputs that run recorded are kept and the skip replays its branches.
        isRunning = wasRunning;
        inSkipQueue = wasQueued;
        ActionListAsset::RunAsset(asset, endConversation, index, true, false);
        return;
    }
    if (ActionList* list = actionList.get()) list->Skip(startIndex);
}

bool ActiveList::CanUnfreezePauseMenus() const {
    ActionListAsset* asset = actionListAsset.get();
    // The answer is true only for a pausing asset that unfreezes pause menus, and only if the game
    // was already paused when the list started or was last resumed.
    if (asset && asset->unfreezePauseMenus &&
        asset->actionListType == ActionListType::PauseGameplay) {
        return gamePausedWhenStarted;
    }
    return false;
}

void ActiveList::RunConversation() {
    Conversation* conversation = conversationOnEnd.get();
    // Forgotten before Interact, so a call that comes back here while the conversation opens finds
    // null and does not open it twice.
    conversationOnEnd = nullptr;
    if (conversation) conversation->Interact();
}

void ActiveList::Resume(ActionList* list, bool rerunPausedActions) {
    // A null list resumes the one already held and leaves isRunning as it was.
    if (list) {
        actionList = list;
        isRunning = true;
    }
    gamePausedWhenStarted = GamePaused();
    ActionList* target = actionList.get();
    if (!target) return;
    // The list's run may end it and purge this record: hand over copies, then stop here.
    const int index = startIndex;
    const std::vector<int> indices = resumeIndices;
    const std::string data = parameterData;
    target->Resume(index, indices, data, rerunPausedActions);
}

void ActiveList::UpdateParameterData() {
    // Once the list is gone, the text taken earlier is kept.
    if (ActionList* list = actionList.get()) parameterData = list->GetParameterData();
}

std::string ActiveList::ShowGUI() const {
    if (!IsRunning()) return {};
    return actionList->gameObject()->name;
}

// A scene list with constant ID 1234, resume points 2 and 5, start 0 and no conversation gives
// "1234:2]5:0:0:0::" followed by its parameter text. An asset list uses its prepared name as the
// key and is not tied to a scene.
std::string ActiveList::GetSaveData(SubScene* subScene) const {
    if (IsRunning()) return {};
    std::string key;
    if (ActionListAsset* asset = actionListAsset.get()) {
        key = QuelGame::PrepareStringForSaving(asset->name);
    } else {
        ActionList* list = actionList.get();
        if (!list) return {};
        // The constant ID is the key by which LoadData finds the scene object again, so a list
        // without one cannot be saved.
        auto* constantID = list->gameObject()->GetComponent<ConstantID>();
        if (!constantID) {
            QVDebug::LogWarning("Data for the ActionList '" + list->gameObject()->name +
                                    "' was not saved because it has no Constant ID.",
                                list->gameObject());
            return {};
        }
        if (!BelongsToSavedScene(list, subScene)) return {};
        key = std::to_string(constantID->constantID);
    }
    std::string indices;
    for (std::size_t i = 0; i < resumeIndices.size(); ++i) {
        if (i > 0) indices += "]";
        indices += std::to_string(resumeIndices[i]);
    }
    const std::string parameters = actionList ? actionList->GetParameterData() : std::string();
    std::string conversation;
    if (const Conversation* c = conversationOnEnd.get()) {
        // A conversation without a constant ID leaves its field empty, which loads as no
        // conversation.
        if (const auto* id = c->gameObject()->GetComponent<ConstantID>()) {
            conversation = std::to_string(id->constantID);
        }
    }
    // Running records returned early, so the fifth field is "1" only if isRunning is set while
    // actionList is null.
    return key + ":" + indices + ":" + std::to_string(startIndex) + ":" +
           (inSkipQueue ? "1" : "0") + ":" + (isRunning ? "1" : "0") + ":" + conversation + ":" +
           parameters;
}

void ActiveList::LoadData(const std::string& text, SubScene* subScene) {
    if (text.empty()) return;
    // The parameter text may hold ":" of its own (escaped texts never do, but keep the rest).
    std::vector<std::string> fields = Split(text, ':');
    if (fields.size() > 7) {
        std::string rest = fields[6];
        for (std::size_t i = 7; i < fields.size(); ++i) rest += ":" + fields[i];
        fields.resize(7);
        fields[6] = rest;
    }
    // A short text is padded with empty fields, so missing numbers read as 0, flags as false and
    // the conversation as none.
    fields.resize(7);
    const std::string key = QuelGame::PrepareStringForLoading(fields[0]);
    resumeIndices.clear();
    if (!fields[1].empty()) {
        for (const std::string& piece : Split(fields[1], ']')) {
            int index = 0;
            // Pieces that are not numbers, or are negative, are dropped, and the rest keep their
            // order.
            if (ParseInt(piece, index) && index >= 0) resumeIndices.push_back(index);
        }
    }
    int value = 0;
    startIndex = ParseInt(fields[2], value) ? value : 0;
    // The parse is tested first, so a value left over from an earlier field is not taken for this
    // one.
    inSkipQueue = ParseInt(fields[3], value) && value == 1;
    isRunning = ParseInt(fields[4], value) && value == 1;
    conversationOnEnd = nullptr;
    if (ParseInt(fields[5], value) && value != 0) {
        engine::Scene* scene = SceneOf(subScene);
        conversationOnEnd = scene ? ConstantID::GetComponent<Conversation>(value, scene)
                                  : ConstantID::GetComponent<Conversation>(value);
    }
    parameterData = fields[6];

    int constantID = 0;
    // A key that is wholly an integer is taken as a scene list's constant ID, and any other key as
    // an asset name.
    if (ParseInt(key, constantID)) {
        engine::Scene* scene = SceneOf(subScene);
        ConstantID* c = scene ? ConstantID::GetComponent(constantID, scene) : ConstantID::GetComponent(constantID);
        // The fields are already filled in, but the record joins no registry when its object
        // cannot be found.
        if (!c) return;
        ActionList* list = c->gameObject()->GetComponent<ActionList>();
        if (!list) {
            QVDebug::LogWarning("Cannot restore data for the ActionList with Constant ID " + key +
                                    " because its object has no ActionList.",
                                c->gameObject());
            return;
        }
        actionList = list;
        if (ActionListManager* manager = KickStarter::actionListManager()) manager->AddToList(*this);
        return;
    }

    // Saves name assets by their name; the store's index answers, never a file path.
    ActionListAsset* found = AssetLoader::RetrieveActionListAssets(key);
    if (!found) {
        QVDebug::LogWarning("Could not restore data related to the ActionList asset '" + key +
                            "' - to restore it correctly, the asset must be placed in a folder "
                            "named Resources.");
        return;
    }
    actionListAsset = found;
    if (ActionListAssetManager* manager = KickStarter::actionListAssetManager()) {
        manager->AddToList(*this);
    }
}

bool HasRunningRecord(const std::vector<ActiveList>& records, const ActionList* list, int& hint) {
    // The hint may be negative or out of date after records were removed, so it is checked against
    // the size, and the record there must still be a running one for this list.
    if (hint >= 0 && hint < static_cast<int>(records.size())) {
        const ActiveList& guess = records[static_cast<std::size_t>(hint)];
        if (guess.IsFor(list) && guess.IsRunning()) return true;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].IsFor(list) && records[i].IsRunning()) {
            hint = static_cast<int>(i);
            return true;
        }
    }
    // A miss leaves hint unchanged, as it is only a first guess for the next call.
    return false;
}

}  // namespace QV
