/*
 * Checks a game folder by loading it in a private host and gathering the warnings and errors
 * logged on the way, then by walking the authored JSON for mistakes that loading does not settle.
 * Run goes from game.json to the names held by the managers, the build list, the scenes and the
 * resources; the names come first because the later checks compare against them. Findings pass
 * through Report, which adds a place and drops repeats. Messages that name no place of their own
 * are put down to currentFile_, so it has to be set before each load.
 */
#include "apps/qvplay/GameCheck.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "apps/qvplay/RunnerTypes.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonText.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "qv/actionlists/Action.h"
#include "qv/characters/NavMeshBase.h"
#include "qv/control/Hotspot.h"
#include "qv/core/References.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/VariablesManager.h"

namespace qvplay {

struct GameCheck::File {
    std::string name;
    nlohmann::json json;
    // Looked up by the address of a value inside json, so pass references into this tree; a copied
    // value has another address.
    engine::JsonPositions positions;
    bool parsed = false;
};

namespace {

using OrderedJson = nlohmann::ordered_json;

// A folder of its own for the check's host, so that nothing of the player's data is touched.
class ScratchFolder {
public:
    // mkdtemp replaces the X characters in the string itself, hence the writable data(). If it
    // fails, path_ stays empty and the destructor has nothing to remove.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qvplay-check-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every message of the check's loads, while it runs.
class SinkScope {
public:
    explicit SinkScope(engine::Log::Sink sink) : id_(engine::Log::AddSink(std::move(sink))) {}
    ~SinkScope() { engine::Log::RemoveSink(id_); }
    // A copy would hold the same id and remove the sink while the other object still relies on it.
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;

private:
    int id_;
};

// Gives the fallback when the key is absent or holds something other than an integer. Callers pass
// -1 for parameter IDs, so a missing one counts as no parameter.
long long IntOf(const OrderedJson& j, const char* key, long long fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<long long>() : fallback;
}

std::string TextOf(const OrderedJson& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An enumeration field holds the value's name, or its integer when the name is unknown.
bool IsValue(const OrderedJson& j, const char* key, const char* name, int value) {
    // An absent key matches nothing, not even the enumerator whose value is 0.
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_string()) return it->get<std::string>() == name;
    return it->is_number_integer() && it->get<int>() == value;
}

// The layer an object is authored on, by name (its number when the game names none).
std::string AuthoredLayer(const nlohmann::json& object, const engine::GameData& game, bool& defined) {
    // A layer given by name is returned even when the game lacks it, with defined telling the
    // difference. A missing or unusable entry counts as layer 0.
    auto it = object.find("layer");
    if (it != object.end() && it->is_string()) {
        const std::string name = it->get<std::string>();
        defined = game.NameToLayer(name) >= 0;
        return name;
    }
    const int layer = it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
    const std::string name = game.LayerToName(layer);
    defined = !name.empty();
    return defined ? name : std::to_string(layer);
}

// Null covers a component without a type text as well as one whose type is not registered. A value
// that is not an object also ends here, since find on it gives end().
const engine::TypeInfo* ComponentType(const nlohmann::json& component) {
    auto it = component.find("type");
    return it != component.end() && it->is_string() ? engine::TypeRegistry::Find(it->get<std::string>())
                                                     : nullptr;
}

bool IsOneOf(const std::string& type, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return type == n; });
}

}  // namespace

GameCheck::GameCheck(std::filesystem::path folder)
    : folder_(std::move(folder)), folderText_(folder_.string()) {}

void GameCheck::Report(const std::string& place, bool error, const std::string& text) {
    std::string line = place + ": " + (error ? "error" : "warning") + ": " + text;
    // The whole line is the key, so the same text at two places gives two reports, while a repeat
    // at one place is dropped. lines_ keeps the order of first appearance.
    if (seen_.insert(line).second) lines_.push_back(std::move(line));
}

// Messages name their place as " (FILE:LINE:COLUMN)" at the end or "FILE: " at the start; the
// others are about the file being loaded.
void GameCheck::Collect(bool error, const std::string& message) {
    std::string place;
    std::string text = message;
    // With the folder "games/demo", "bad value (games/demo/a.json:3:5)" splits into the text "bad
    // value" and the place "games/demo/a.json:3:5". The offset of 2 skips the space and the
    // bracket, and the 3 taken from the length also drops the closing bracket. Searching from the
    // end leaves earlier brackets in the text.
    const size_t at = message.rfind(" (" + folderText_);
    if (at != std::string::npos && !message.empty() && message.back() == ')') {
        place = message.substr(at + 2, message.size() - at - 3);
        text = message.substr(0, at);
    } else if (message.rfind(folderText_, 0) == 0) {
        // The search starts behind the folder's own text, so a colon and space inside the folder
        // name cannot cut the place short.
        const size_t colon = message.find(": ", folderText_.size());
        if (colon != std::string::npos) {
            place = message.substr(0, colon);
            text = message.substr(colon + 2);
        }
    }
    Report(place.empty() ? currentFile_ : place, error, text);
}

std::string GameCheck::PlaceOf(const File& file, const nlohmann::json& value) const {
    // Without a recorded position the file name alone is the place.
    const std::string at = file.positions.Of(&value);
    return at.empty() ? file.name : file.name + ":" + at;
}

std::vector<std::string> GameCheck::Run() {
    // Has to come before any load, because scenes, assets and the checks below look types up by
    // name.
    RegisterRunnerTypes();
    lines_.clear();
    seen_.clear();
    // Information entries are dropped, and so are messages raised while CheckAction rebuilds an
    // action with muted_ set. Findings passed straight to Report are not affected by muted_.
    SinkScope sink([this](const engine::LogEntry& e) {
        if (!muted_ && e.type != engine::LogType::Info) Collect(e.type == engine::LogType::Error, e.message);
    });
    currentFile_ = (folder_ / "game.json").string();
    if (!std::filesystem::is_directory(folder_)) {
        Report(folderText_, true, "no such game folder");
        return lines_;
    }
    // Declared before the host, so it is destroyed after it and the data folder lasts as long as
    // the host does.
    ScratchFolder data;
    engine::HostOptions options;
    options.dataFolder = data.path();
    engine::Host host(options);
    std::string error;
    if (!host.LoadGame(folder_, error)) {
        // Goes through Collect rather than Report because the error text may name its own place.
        // The checks that follow need a loaded game, so the run ends here.
        Collect(true, error);
        return lines_;
    }
    LoadNames(host);
    CheckBuildList(host);
    for (size_t i = 0; i < host.game().scenes.size(); ++i) CheckScene(host, static_cast<int>(i));
    CheckResources(host);
    return lines_;
}

// Fills names_ from the managers that the References asset points to. The two flags are separate:
// haveSettings allows the layer checks with only a SettingsManager present, while known needs the
// variables, inventory and menu managers together and allows the action checks.
void GameCheck::LoadNames(engine::Host& host) {
    names_ = Names{};
    names_.scenes = host.game().scenes;
    const std::filesystem::path references = host.game().ResourcesPath() / "References.json";
    currentFile_ = references.string();
    auto* refs = host.resources().Load<QV::References>("References");
    if (!refs) {
        Report(currentFile_, true, "no References asset: the framework finds its managers through it");
        return;
    }
    if (const QV::SettingsManager* settings = refs->settingsManager.get()) {
        names_.haveSettings = true;
        names_.hotspotLayer = settings->hotspotLayer;
        names_.distantHotspotLayer = settings->distantHotspotLayer;
        names_.navMeshLayer = settings->navMeshLayer;
    }
    const QV::VariablesManager* variables = refs->variablesManager.get();
    const QV::InventoryManager* inventory = refs->inventoryManager.get();
    const QV::MenuManager* menus = refs->menuManager.get();
    // With one of the three missing, its set would be empty and each reference to it would look
    // wrong, so known stays false and CheckAction reports nothing.
    if (!variables || !inventory || !menus) return;
    names_.known = true;
    for (const auto& v : variables->vars) names_.variables.insert(v.id);
    for (const auto& item : inventory->items) names_.items.insert(item.id);
    for (const auto& menu : menus->menus) {
        if (menu) names_.menus.insert(menu->title);
    }
}

// Parses game.json a second time because the host's scene list is plain names; a report needs the
// position of the entry in the file.
void GameCheck::CheckBuildList(engine::Host& host) {
    File game;
    game.name = (folder_ / "game.json").string();
    std::string error;
    if (!engine::ParseJsonFile(game.name, game.json, error, &game.positions)) return;  // reported by the load
    const auto list = game.json.find("scenes");
    if (list == game.json.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (!entry.is_string()) continue;
        const std::string name = entry.get<std::string>();
        if (!engine::GameData::IsSceneName(name)) continue;  // reported by the load
        const std::filesystem::path file = host.game().ScenePath(name);
        if (!std::filesystem::is_regular_file(file)) {
            Report(PlaceOf(game, entry), true,
                   fmt::format("the build list's scene '{}' has no file {}", name, file.string()));
        }
    }
}

void GameCheck::CheckScene(engine::Host& host, int index) {
    const std::string& name = host.game().scenes[static_cast<size_t>(index)];
    const std::filesystem::path path = host.game().ScenePath(name);
    // Such scenes are dealt with by the load and by CheckBuildList, so loading them here would
    // only add follow-up messages.
    if (!engine::GameData::IsSceneName(name) || !std::filesystem::is_regular_file(path)) return;
    currentFile_ = path.string();
    {
        // The scene is populated just for the messages this raises. It is gone at the end of the
        // block, and the checks below work on the JSON as authored.
        engine::Scene scene(name, index);
        host.loader().Populate(scene);
    }
    File file;
    file.name = path.string();
    std::string error;
    if (!engine::ParseJsonFile(path, file.json, error, &file.positions)) return;  // reported above
    auto objects = file.json.find("objects");
    if (objects == file.json.end() || !objects->is_array()) return;
    for (const auto& object : *objects) CheckObject(file, object, host.game());
    // Starts at the root of the file, so actions are found wherever they are nested, not just
    // directly in a component.
    CheckActions(file, file.json);
}

// Judges the object by its authored components and layer, then does the same for its children.
// Only the first hotspot and the first navigation mesh on an object are looked at, whereas a
// collider counts wherever it stands in the list, which is why the reports wait until the loop is
// over.
void GameCheck::CheckObject(const File& file, const nlohmann::json& object, const engine::GameData& game) {
    if (!object.is_object()) return;
    auto named = object.find("name");
    const std::string objectName = named != object.end() && named->is_string() ? named->get<std::string>() : "GameObject";
    const nlohmann::json* hotspot = nullptr;
    const nlohmann::json* navMesh = nullptr;
    bool collider = false;
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            const engine::TypeInfo* info = ComponentType(c);
            if (!info) continue;
            using engine::TypeRegistry;
            // IsA also accepts types derived from the one asked for, so specialised hotspots,
            // meshes and colliders count too.
            if (!hotspot && TypeRegistry::IsA<QV::Hotspot>(*info)) hotspot = &c;
            if (!navMesh && TypeRegistry::IsA<QV::NavMeshBase>(*info)) navMesh = &c;
            if (TypeRegistry::IsA<engine::Collider2D>(*info) || TypeRegistry::IsA<engine::Collider>(*info))
                collider = true;
        }
    }
    bool layerDefined = false;
    const std::string layer = AuthoredLayer(object, game, layerDefined);
    if (hotspot) {
        const std::string place = PlaceOf(file, *hotspot);
        if (!collider) {
            Report(place, false, fmt::format("the hotspot '{}' has no collider, so it can never be clicked", objectName));
        }
        // If the configured layer does not exist, that alone is reported, as comparing the
        // object's layer with it would say little more. Otherwise the object may be on the hotspot
        // layer or the distant one: with those set to "Hot" and "Far", an object on "Default" gets
        // the second warning. Without settings there is nothing to compare with.
        if (names_.haveSettings && game.NameToLayer(names_.hotspotLayer) < 0) {
            Report(place, false,
                   fmt::format("the hotspot '{}' cannot be clicked: the hotspot layer '{}' (SettingsManager "
                               "hotspotLayer) is not a layer of game.json",
                               objectName, names_.hotspotLayer));
        } else if (names_.haveSettings && layer != names_.hotspotLayer && layer != names_.distantHotspotLayer) {
            Report(place, false,
                   fmt::format("the hotspot '{}' is on the layer '{}', not the hotspot layer '{}', so it "
                               "cannot be clicked until it is turned on",
                               objectName, layer, names_.hotspotLayer));
        }
    }
    if (navMesh) {
        const std::string place = PlaceOf(file, *navMesh);
        // This concerns the object's own layer and the next check the configured one, so a single
        // mesh can receive both warnings.
        if (!layerDefined) {
            Report(place, false,
                   fmt::format("the navigation mesh '{}' is on the layer {}, which game.json does not define",
                               objectName, layer));
        }
        if (names_.haveSettings && game.NameToLayer(names_.navMeshLayer) < 0) {
            Report(place, false,
                   fmt::format("the navigation mesh '{}' cannot be found: the navigation mesh layer '{}' "
                               "(SettingsManager navMeshLayer) is not a layer of game.json",
                               objectName, names_.navMeshLayer));
        }
    }
    if (auto children = object.find("children"); children != object.end() && children->is_array()) {
        // Each child is judged by its own components and layer; nothing is passed down from the
        // parent.
        for (const auto& child : *children) CheckObject(file, child, game);
    }
}

// Loads each resource the store knows so that its messages are collected, then searches the JSON
// ones for actions. A resource with no matching file on disk is still loaded and is named by its
// store path.
void GameCheck::CheckResources(engine::Host& host) {
    // The store indexes paths without extensions; the files themselves name the messages.
    std::map<std::string, std::filesystem::path> files;
    const std::filesystem::path root = host.game().ResourcesPath();
    std::error_code ec;
    // Both the start and the steps of the walk report through ec, so a missing or unreadable
    // folder ends the loop instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // symlink_status does not follow links, so a symbolic link is passed over even if it
        // points to a regular file.
        if (!std::filesystem::is_regular_file(it->symlink_status(ec))) continue;
        std::filesystem::path rel = it->path().lexically_relative(root);
        rel.replace_extension();
        // Keys are relative, without extension and with forward slashes, to match the store:
        // UI/Main.json below the root becomes "UI/Main".
        files.emplace(rel.generic_string(), it->path());
    }
    for (const std::string& path : host.resources().PathsUnder("")) {
        auto found = files.find(path);
        currentFile_ = found != files.end() ? found->second.string() : path;
        host.resources().Load(path);
        if (found == files.end() || found->second.extension() != ".json") continue;
        File file;
        file.name = found->second.string();
        std::string error;
        if (engine::ParseJsonFile(found->second, file.json, error, &file.positions)) CheckActions(file, file.json);
    }
}

// Searches a JSON tree depth first for objects whose "type" names a registered action. After
// checking an action it still goes through that action's own fields, so an action nested in
// another is reached as well.
void GameCheck::CheckActions(const File& file, const nlohmann::json& value) {
    if (value.is_array()) {
        for (const auto& v : value) CheckActions(file, v);
        return;
    }
    if (!value.is_object()) return;
    if (auto type = value.find("type"); type != value.end() && type->is_string()) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(type->get<std::string>());
        if (info && engine::TypeRegistry::IsA<QV::Action>(*info)) CheckAction(file, value, info->name);
    }
    for (const auto& [key, v] : value.items()) {
        // Numbers, texts and other plain values cannot contain an action, so only arrays and
        // objects are followed.
        if (v.is_structured()) CheckActions(file, v);
    }
}

// The action as the game would build it, defaults filled in, checked for the names it uses.
void GameCheck::CheckAction(const File& file, const nlohmann::json& authored, const std::string& type) {
    if (!names_.known) return;
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    OrderedJson a;
    {
        // Its load was reported already; links are not needed for names.
        muted_ = true;
        // Reading the authored JSON into a fresh action and writing it out again gives a form in
        // which fields left out of the file carry the action's defaults. The checks below can then
        // read a instead of repeating those defaults.
        std::unique_ptr<engine::Object> action = info->create();
        engine::JsonReadContext read(file.name);
        info->readJson(*action, authored, read);
        engine::JsonWriteContext write;
        info->writeOrderedJson(*action, a, write);
        muted_ = false;
    }
    // The place comes from the authored value, because the rebuilt copy has no position in the
    // file.
    const std::string place = PlaceOf(file, authored);
    auto missing = [&](const std::string& what) { Report(place, false, type + " names " + what); };
    // Only global variables can be compared with the VariablesManager. A parameterID other than -1
    // leaves the action unchecked, since the ID in the file need not be the one used.
    if (IsOneOf(type, {"ActionVarSet", "ActionVarCheck", "ActionVarSequence", "ActionVarPopup"}) &&
        IsValue(a, "location", "Global", 0) && IntOf(a, "parameterID", -1) == -1) {
        const long long id = IntOf(a, "variableID");
        if (!names_.variables.count(static_cast<int>(id)))
            missing(fmt::format("the global variable {}, which the VariablesManager does not have", id));
    }
    // An inventory change names an item unless it removes by some method other than SpecificItem.
    // Removing a specific item makes the inner test false and is checked, and so is any change
    // that is not a removal, whatever itemRemoveMethod says.
    const bool namesItem =
        (type == "ActionInventorySet" &&
         !(IsValue(a, "invAction", "Remove", 1) && !IsValue(a, "itemRemoveMethod", "SpecificItem", 0))) ||
        (type == "ActionInventoryCheck" && IsValue(a, "invCheckType", "CarryingSpecificItem", 0));
    if (namesItem && IntOf(a, "parameterID", -1) == -1) {
        const long long id = IntOf(a, "invID");
        if (!names_.items.count(static_cast<int>(id)))
            missing(fmt::format("the item {}, which the InventoryManager does not have", id));
    }
    // For each menu action, the field holding the menu title and the field that can hand the
    // choice to a parameter.
    static const std::map<std::string, std::pair<const char*, const char*>> kMenuFields = {
        {"ActionMenuState", {"menuToChange", "menuToChangeParameterID"}},
        {"ActionMenuCheck", {"menuToCheck", "menuToCheckParameterID"}},
        {"ActionMenuSelect", {"menuName", "menuNameParameterID"}},
    };
    if (auto m = kMenuFields.find(type); m != kMenuFields.end() && IntOf(a, m->second.second, -1) == -1) {
        // A title that is missing or not a text reads as empty and is looked up like any other.
        const std::string menu = TextOf(a, m->second.first);
        if (!names_.menus.count(menu))
            missing(fmt::format("the menu '{}', which the MenuManager does not have", menu));
    }
    // A scene check's names also ask other questions (an empty previous name: is there one at
    // all), so only the switches are held to the build list.
    if (IsOneOf(type, {"ActionScene", "ActionSceneAdd"})) {
        const auto& scenes = names_.scenes;
        if (IsValue(a, "chooseSceneBy", "Name", 1) && IntOf(a, "sceneNameParameterID", -1) == -1) {
            const std::string scene = TextOf(a, "sceneName");
            if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
                missing(fmt::format("the scene '{}', which the build list does not have", scene));
        } else if (IsValue(a, "chooseSceneBy", "Number", 0) && IntOf(a, "sceneNumberParameterID", -1) == -1) {
            const long long number = IntOf(a, "sceneNumber");
            // Numbers index the build list from 0: with three scenes, 0 to 2 pass, while -1 and 3
            // are reported.
            if (number < 0 || number >= static_cast<long long>(scenes.size()))
                missing(fmt::format("the scene number {}, which the build list does not have", number));
        }
    }
}

int GameCheck::Main(const std::string& folder) {
    // The sink already collects these messages, so printing them to stderr as well would show them
    // twice. The setting is turned back on once Run returns, and the results go to stdout.
    engine::Log::SetStderr(false);
    GameCheck check(folder);
    const std::vector<std::string> lines = check.Run();
    engine::Log::SetStderr(true);
    for (const auto& line : lines) std::printf("%s\n", line.c_str());
    // The result is 0 only for an empty list; a single warning is enough for 1, just like an
    // error.
    if (lines.empty()) {
        std::printf("qvplay: %s: no problems found\n", folder.c_str());
        return 0;
    }
    std::printf("qvplay: %s: %zu %s\n", folder.c_str(), lines.size(), lines.size() == 1 ? "report" : "reports");
    return 1;
}

}  // namespace qvplay
