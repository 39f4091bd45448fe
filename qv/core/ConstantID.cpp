/*
 * Registers identity components with the state handler while they are enabled, looks them up by
 * ID, and decodes the lists in save records. Registration runs on enable and again on Start, and
 * disabling or destroying the component undoes it. Lookups go through the registry held by the
 * state handler; without one, a search by ID alone walks the loaded scenes, while the scene-bound
 * searches find nothing. The number decoders give up the whole list when one piece is unreadable.
 */
#include "qv/core/ConstantID.h"

#include <charconv>

#include "engine/core/Find.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"

namespace QV {

namespace {

// Splits at every "|", keeping empty pieces.
std::vector<std::string> SplitPieces(const std::string& text) {
    // "a||b" gives "a", "" and "b". Empty text would give one empty piece, so the decoders return
    // before splitting it.
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

// The frame driver when one exists; never adds one, since a lookup or a component going away
// must not build the persistent engine's parts as a side effect.
StateHandler* ExistingStateHandler() {
    engine::GameObject* persistentEngine = KickStarter::persistentEngine();
    return persistentEngine ? persistentEngine->GetComponent<StateHandler>() : nullptr;
}

}  // namespace

void ConstantID::SetManualID(int _id) {
    constantID = _id;
    autoManual = AutoManual::Manual;
    // Told after the field is set: OnIDChanged reads the new number from the component and finds
    // the old one in its own entry.
    if (ConstantIDManager* registry = Registry()) registry->OnIDChanged(this);
}

void ConstantID::RegisterWithStateHandler() {
    if (StateHandler* handler = ExistingStateHandler()) handler->Register(this);
    // Called from both OnEnable and Start: one subscription is enough.
    if (initialiseSceneConnection_.Connected()) return;
    // The call is virtual, so a remembered component's override runs. The lambda holds a plain
    // this, so the connection must be cut before the component goes away.
    initialiseSceneConnection_ =
        EventManager::OnInitialiseScene.Subscribe([this] { OnInitialiseScene(); });
}

void ConstantID::OnEnable() {
    RegisterWithStateHandler();
}

// Registered again before the first frame: the state handler may not have existed at OnEnable.
void ConstantID::Start() {
    RegisterWithStateHandler();
}

void ConstantID::OnDisable() {
    if (StateHandler* handler = ExistingStateHandler()) handler->Unregister(this);
    // Also lets the next OnEnable subscribe again, since RegisterWithStateHandler skips a live
    // connection.
    initialiseSceneConnection_.Disconnect();
}

// A component destroyed while disabled never ran OnDisable for it; leave the registry anyway.
void ConstantID::OnDestroy() {
    if (StateHandler* handler = ExistingStateHandler()) handler->Unregister(this);
    initialiseSceneConnection_.Disconnect();
}

ConstantIDManager* ConstantID::Registry() {
    // Looked up afresh on each call, so a handler that has appeared or gone since the last one is
    // noticed.
    StateHandler* handler = ExistingStateHandler();
    return handler ? &handler->ConstantIDManager() : nullptr;
}

std::string ConstantID::EscapeForSave(const std::string& text) {
    return QuelGame::PrepareStringForSaving(text);
}

ConstantID* ConstantID::GetComponent(int constantIDValue) {
    // 0 is the default of constantID and means no identity, so unset components are not returned.
    if (constantIDValue == 0) return nullptr;
    // The flag prefers a persistent or main-scene identity when several scenes are open.
    if (ConstantIDManager* registry = Registry())
        return registry->GetConstantID(constantIDValue, true);
    const std::vector<ConstantID*> found = LoadedWithID(constantIDValue);
    return found.empty() ? nullptr : found.front();
}

std::vector<ConstantID*> ConstantID::LoadedWithID(int constantIDValue) {
    std::vector<ConstantID*> found;
    for (ConstantID* id : engine::FindAll<ConstantID>()) {
        if (id->constantID == constantIDValue) found.push_back(id);
    }
    return found;
}

ConstantID* ConstantID::GetComponent(int constantIDValue, engine::Scene* scene,
                                     bool sceneOnlyPrioritises) {
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetConstantID(constantIDValue, scene, sceneOnlyPrioritises)
                    : nullptr;
}

std::optional<std::vector<bool>> ConstantID::StringToBoolArray(const std::string& _string) {
    if (_string.empty()) return std::nullopt;
    std::vector<bool> out;
    // Only the exact text "False" is false; even an empty piece reads as true, so "True|False|"
    // gives true, false, true.
    for (const std::string& piece : SplitPieces(_string)) out.push_back(piece != "False");
    return out;
}

std::optional<std::vector<int>> ConstantID::StringToIntArray(const std::string& _string) {
    if (_string.empty()) return std::nullopt;
    std::vector<int> out;
    for (const std::string& piece : SplitPieces(_string)) {
        int value = 0;
        const char* first = piece.data();
        const char* last = first + piece.size();
        // std::from_chars takes a minus sign but no plus, so "+5" needs its sign skipped.
        if (first != last && *first == '+') ++first;
        auto [end, error] = std::from_chars(first, last, value);
        // The whole piece must be a number: "12a" stops early, "+" has no digits and 99999999999
        // does not fit an int. Each of these rejects the list.
        if (error != std::errc() || end != last || first == last) {
            QVDebug::LogWarning("Cannot read '" + piece +
                                "' as a whole number in the saved list '" + _string + "'.");
            return std::nullopt;
        }
        out.push_back(value);
    }
    return out;
}

std::optional<std::vector<float>> ConstantID::StringToFloatArray(const std::string& _string) {
    if (_string.empty()) return std::nullopt;
    std::vector<float> out;
    for (const std::string& piece : SplitPieces(_string)) {
        auto parsed = engine::FloatText::ParseFloat(piece);
        if (!parsed) {
            QVDebug::LogWarning("Cannot read '" + piece + "' as a number in the saved list '" +
                                _string + "'.");
            // Leaving out just the bad piece would shift the later values to wrong positions.
            return std::nullopt;
        }
        out.push_back(*parsed);
    }
    return out;
}

std::optional<std::vector<std::string>> ConstantID::StringToStringArray(
    const std::string& _string) {
    if (_string.empty()) return std::nullopt;
    std::vector<std::string> out;
    for (const std::string& piece : SplitPieces(_string)) {
        // Unescaping follows the split, so a bar it brings back cannot be taken for a separator.
        out.push_back(QuelGame::PrepareStringForLoading(piece));
    }
    return out;
}

// The text is taken by value, so the coroutine owns its copy and an override may suspend without
// the caller's string having to live on.
engine::Routine ConstantID::LoadDataCo(std::string stringData) {
    LoadData(stringData);
    co_return;
}

}  // namespace QV
