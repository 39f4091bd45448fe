// The save file's text: the main and scene parts, their compression, and the variables text.

#include "qv/save/SaveSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/formats/Base64.h"
#include "engine/formats/GzipCodec.h"
#include "engine/platform/Storage.h"
#include "engine/render/Screen.h"
#include "engine/routines/Waits.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/control/ActiveInput.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/moveables/Moveable.h"
#include "qv/save/FileFormatHandler_Binary.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Options.h"
#include "qv/save/SaveFileHandler_SystemFile.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveText.h"
#include "qv/save/Serializer.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/SoundType.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Timer.h"

namespace QV {

// ---- The file text ----

int SaveSystem::GetDivider(std::string_view text) {
    // The first "||" wins, so "ab||cd" gives 2 and a "||" inside the main part would cut it short.
    // That is why such text stands as "*DOUBLEPIPE*" until Unescaped turns it back, after the
    // split.
    const std::size_t at = text.find("||");
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}


namespace {

// The part with every "*DOUBLEPIPE*" turned back into "||", copied only when there is one.
std::string_view Unescaped(std::string_view part, std::string& storage) {
    // The result points either into part or into storage, so the caller must keep both alive for
    // as long as it uses the view.
    if (part.find("*DOUBLEPIPE*") == std::string_view::npos) return part;
    storage = SaveText::ReplaceAll(part, "*DOUBLEPIPE*", "||");
    return storage;
}

}  // namespace

engine::DecodeResult<SaveData> SaveSystem::ExtractMainData(std::string_view text) {
    const int divider = GetDivider(text);
    // A divider of -1 must not reach substr, where it would become npos and take the whole text. A
    // divider at 0 passes, and the empty main part then fails in DeserializeObject.
    if (text.empty() || divider < 0)
        return engine::DecodeResult<SaveData>::Failure("the save text has no \"||\" divider");
    // Declared outside the call because the unescaped view may point into it while the record is
    // decoded.
    std::string storage;
    return Serializer::DeserializeObject<SaveData>(Unescaped(text.substr(0, divider), storage));
}

engine::DecodeResult<std::vector<SingleLevelData>> SaveSystem::ExtractSceneData(
    std::string_view text) {
    using Result = engine::DecodeResult<std::vector<SingleLevelData>>;
    const int divider = GetDivider(text);
    // Without this return, -1 + 2 would start the scene part at the second character of the text.
    if (divider < 0) return Result::Failure("the save text has no \"||\" divider");
    std::string storage;
    // Adding 2 steps over both bars: in "A||B" the divider is 1 and the scene part starts at 3. A
    // text that ends with the divider gives an empty part, since substr accepts a start equal to
    // the size.
    const std::string_view levelPart = Unescaped(text.substr(divider + 2), storage);
    std::vector<SingleLevelData> levels;
    std::string error;
    // The handler reports failure through its return value and error. On failure the levels vector
    // is dropped, so a caller does not see a partly filled list.
    if (!FileFormatHandler()->DeserializeAllRoomData(levelPart, levels, error))
        return Result::Failure(error);
    return levels;
}

std::string SaveSystem::CompressString(const std::string& text) {
    return engine::GzipCodec::CompressText(text);
}

engine::DecodeResult<std::string> SaveSystem::DecompressString(const std::string& text) {
    return engine::GzipCodec::DecompressText(text);
}

bool SaveSystem::IsCompressedText(std::string_view text) {
    // Base64 of the 4-byte length and the gzip magic number (1F 8B): the first 8 characters.
    if (text.size() < 8) return false;
    // Eight Base64 characters carry 48 bits, which is six bytes: 0 to 3 hold the length, 4 and 5
    // the magic number. Padding gives fewer bytes, so the size is checked before those two are
    // read.
    auto head = engine::Base64::Decode(text.substr(0, 8));
    return head && head->size() >= 6 && (*head)[4] == 0x1F && (*head)[5] == 0x8B;
}

// Plain and compressed saves both load through here, because the text itself decides and no
// setting is consulted. Plain text comes back unchanged.
engine::DecodeResult<std::string> SaveSystem::UncompressedText(const std::string& fileData) {
    if (IsCompressedText(fileData)) return DecompressString(fileData);
    return fileData;
}

// ---- The variables text ----

namespace {

bool LinkedToOptions(const GVar& var) {
    return var.link == VarLink::OptionsData;
}

// Vector (1, 0, 2.5) becomes "1,0,2.5". ReadEntry splits at the same commas, so the order and
// separator must match on both sides.
std::string VectorText(const engine::Vector3& v) {
    return SaveText::FloatToString(v.x) + "," + SaveText::FloatToString(v.y) + "," +
           SaveText::FloatToString(v.z);
}

const char* LocationName(VariableLocation location) {
    return location == VariableLocation::Local       ? "Local"
           : location == VariableLocation::Component ? "Component"
                                                     : "Global";
}

// What the variable holds, as its entry writes it; none to write nothing.
std::string GameObjectText(const GVar& var, VariableLocation location) {
    engine::GameObject* object = var.GameObjectValue();
    // The entry is still written, with an empty value. ReadEntry takes that as ID 0 and leaves the
    // variable as it was.
    if (!object) return {};
    // Two kinds of reference share this entry: text that ReadEntry looks up as a template name,
    // and otherwise the constant ID of an object. The choice here must agree with the one in
    // ReadEntry, or a name would be read as a number.
    if (location == VariableLocation::Global || var.SavePrefabReference()) return var.TextValue();
    ConstantID* id = object->GetComponent<ConstantID>();
    // An ID of 0 counts as none, since ReadEntry restores nothing for 0. The warning names the
    // variable and the object, and the entry is left without a value.
    if (!id || id->constantID == 0) {
        QVDebug::LogWarning(std::string("Cannot save the value of ") + LocationName(location) +
                                " GameObject variable " + var.label +
                                ", because the assigned object, '" + object->name +
                                "', has no Constant ID value.",
                            object);
        return {};
    }
    return std::to_string(id->constantID);
}

// The store's assets by name, looked up once per read.
class AssetSearch {
public:
    engine::GameObject* Template(const std::string& name) {
        if (!templatesLoaded_) {
            // Set before the load, so a missing host or an empty result is not tried again for
            // each further entry.
            templatesLoaded_ = true;
            if (engine::Host* host = engine::Host::Current()) {
                // The dedicated folder is tried first. All game objects in the resources are
                // loaded only when it yields nothing, so one template in the folder is enough to
                // keep the search there.
                templates_ = host->resources().LoadAll<engine::GameObject>("SaveableData/Prefabs");
                if (templates_.empty())
                    templates_ = host->resources().LoadAll<engine::GameObject>();
            }
        }
        engine::GameObject* found = nullptr;
        for (engine::GameObject* t : templates_) {
            // The loop runs to the end, so the last of several templates with the same name is the
            // one returned.
            if (t->name == name) found = t;
        }
        return found;
    }
    // Works like Template with its own flag and list, but searches objects of every kind and has
    // no preferred folder. Here too the last match wins.
    engine::Object* Asset(const std::string& name) {
        if (!assetsLoaded_) {
            assetsLoaded_ = true;
            if (engine::Host* host = engine::Host::Current())
                assets_ = host->resources().LoadAll<engine::Object>();
        }
        engine::Object* found = nullptr;
        for (engine::Object* a : assets_) {
            if (a->name == name) found = a;
        }
        return found;
    }

private:
    bool templatesLoaded_ = false;
    bool assetsLoaded_ = false;
    // Plain pointers to loaded assets; this class never deletes them.
    std::vector<engine::GameObject*> templates_;
    std::vector<engine::Object*> assets_;
};

// Sets var from one entry already split at ":". Piece 0 is the ID the caller has matched, piece 1
// the value and piece 2, read for strings alone, the line ID. The type comes from the variable and
// not from the text, so changing a variable's type changes how its old entry is read.
void ReadEntry(GVar& var, const std::vector<std::string_view>& pieces, AssetSearch& search) {
    // A bare "7" has no second piece and gives an empty value, which the number types read as 0.
    const std::string value(pieces.size() > 1 ? pieces[1] : std::string_view());
    switch (var.type) {
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp:
            var.IntegerValue(SaveText::ParseIntOrZero(value));
            break;
        case VariableType::String: {
            // A missing line ID gives -1, while one that is present but does not read gives 0.
            const int lineID = pieces.size() > 2 ? SaveText::ParseIntOrZero(pieces[2]) : -1;
            var.SetStringValue(QuelGame::PrepareStringForLoading(value), lineID);
            break;
        }
        case VariableType::Float:
            var.FloatValue(SaveText::ParseFloatOrZero(value));
            break;
        case VariableType::Vector3: {
            // The prepared form has to be undone before the split, since CreateVariablesData
            // prepared the whole vector text, commas included.
            const std::string plain = QuelGame::PrepareStringForLoading(value);
            const auto parts = SaveText::Split(plain, ',');
            engine::Vector3 v(0.0f, 0.0f, 0.0f);
            // Any other count of parts gives the zero vector, so "1,2" becomes (0, 0, 0). With
            // three parts just the unreadable one becomes 0: "1,x,3" gives (1, 0, 3).
            if (parts.size() == 3) {
                v = engine::Vector3(SaveText::ParseFloatOrZero(parts[0]),
                                    SaveText::ParseFloatOrZero(parts[1]),
                                    SaveText::ParseFloatOrZero(parts[2]));
            }
            var.Vector3Value(v);
            break;
        }
        case VariableType::GameObject: {
            // An empty value skips the name search and ends at the ID 0 check below, without a
            // warning.
            if (!value.empty() && (var.IsGlobalVariable() || var.SavePrefabReference())) {
                if (engine::GameObject* found = search.Template(value)) {
                    var.GameObjectValue(found);
                } else {
                    QVDebug::LogWarning("Could not find Resources prefab with ID " + value +
                                        "- cannot restore GameObject variable " + var.label +
                                        " value.  Is it placed in a Resources folder?");
                }
                // Leaves the case even when no template was found, so a name made of digits is not
                // tried as a constant ID as well.
                break;
            }
            const int id = SaveText::ParseIntOrZero(value);
            // Nothing was saved or the value is not a number; the variable keeps the object it
            // has.
            if (id == 0) break;
            if (ConstantID* found = ConstantID::GetComponent(id)) {
                var.GameObjectValue(found->gameObject());
            } else {
                QVDebug::LogWarning("Could not find GameObject with ID " + value +
                                    " - cannot restore GameObject variable " + var.label +
                                    " value");
            }
            break;
        }
        case VariableType::EngineObject: {
            // A failed search leaves the current value in place and logs a warning.
            if (engine::Object* found = search.Asset(value)) {
                var.EngineObjectValue(found);
            } else {
                QVDebug::LogWarning("Could not find Resources object with ID " + value +
                                    "- cannot restore EngineObject variable " + var.label +
                                    " value.  Is it placed in a Resources folder?");
            }
            break;
        }
    }
}

}  // namespace

// Joins one "id:value" entry per variable with "|": integer 3 holding 5 and boolean 4 holding 1
// give "3:5|4:1". UnloadVariablesData splits in the same order, bars first and colons second, so
// free text has to go through PrepareStringForSaving before it is added.
std::string SaveSystem::CreateVariablesData(const std::vector<GVar>& vars, bool isOptionsData,
                                            VariableLocation location) {
    std::string text;
    for (const GVar& var : vars) {
        // Global variables are divided between two texts, those linked to the options data and the
        // rest, and isOptionsData picks which one is built. For local and component variables the
        // flag has no effect.
        if (location == VariableLocation::Global && LinkedToOptions(var) != isOptionsData) continue;
        // The bar goes in front of every entry but the first. Testing for an empty text is enough
        // because an entry has at least its ID and colon.
        if (!text.empty()) text += '|';
        text += std::to_string(var.id) + ":";
        switch (var.type) {
            case VariableType::Boolean:
            case VariableType::Integer:
            case VariableType::PopUp:
                text += std::to_string(var.val);
                break;
            case VariableType::String:
                // The line ID is a third piece after a second colon, which is where ReadEntry
                // looks for it.
                text += QuelGame::PrepareStringForSaving(var.textVal) + ":" +
                        std::to_string(var.textValLineID);
                break;
            case VariableType::Float:
                text += SaveText::FloatToString(var.floatVal);
                break;
            case VariableType::Vector3:
                text += QuelGame::PrepareStringForSaving(VectorText(var.vector3Val));
                break;
            case VariableType::GameObject:
                text += GameObjectText(var, location);
                break;
            case VariableType::EngineObject:
                if (var.EngineObjectValue()) text += var.TextValue();
                break;
        }
    }
    return text;
}

// Applies the text to the caller's variables or to a copy of them, and returns the resulting list
// either way. Variables without an entry keep their values, and an empty text changes nothing.
std::optional<std::vector<GVar>> SaveSystem::UnloadVariablesData(const std::string& data,
                                                                 bool updateExistingVars,
                                                                 std::vector<GVar>* existingVars,
                                                                 bool fromOptions) {
    if (!existingVars) return std::nullopt;
    std::vector<GVar> copies;
    if (!updateExistingVars) copies.assign(existingVars->begin(), existingVars->end());
    // Everything below works on target, so the two modes differ only in which vector it refers to.
    std::vector<GVar>& target = updateExistingVars ? *existingVars : copies;
    if (!data.empty()) {
        // One search serves the whole text, so its asset lists are loaded at most once each per
        // call, and not at all when no entry needs them.
        AssetSearch search;
        for (std::string_view entry : SaveText::Split(data, '|')) {
            // Split gives at least one piece even for an empty entry, so pieces[0] exists.
            const auto pieces = SaveText::Split(entry, ':');
            // An entry whose ID does not read names no variable (it would overwrite variable 0).
            const auto id = SaveText::ParseInt(pieces[0]);
            if (!id) continue;
            for (GVar& var : target) {
                // There is no break after a match, so variables that share an ID all take the
                // value. Those on the other side of the options link are left alone.
                if (var.id != *id || LinkedToOptions(var) != fromOptions) continue;
                ReadEntry(var, pieces, search);
            }
        }
    }
    // When updating in place the result is a separate copy, and later changes to it do not reach
    // existingVars.
    return updateExistingVars ? std::optional<std::vector<GVar>>(*existingVars)
                              : std::optional<std::vector<GVar>>(std::move(copies));
}

}  // namespace QV
