/*
 * Maps extensionless paths to files and turns a file into a shared object the first time its path
 * is asked for. SetRoot builds the index; Load answers from the loaded objects first, then has the
 * file read according to its extension, and Add takes ownership and records the path. JSON assets
 * may name other assets, which brings control back into Load while the outer file is still being
 * read. The store owns what it hands out, and Clear destroys it.
 */
#include "engine/core/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/audio/WavLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/NearestName.h"
#include "engine/formats/ShownText.h"
#include "engine/formats/JsonReadContext.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {

bool IsTextExtension(const std::string& ext) {
    return ext == ".txt" || ext == ".csv" || ext == ".xml" || ext == ".bytes";
}

// Links inside an asset file reach other assets of the same store.
class AssetReadContext : public JsonReadContext {
public:
    AssetReadContext(std::string file, ResourceStore& store)
        : JsonReadContext(std::move(file)), store_(store) {}
    Object* LoadAsset(std::string_view path) override { return store_.Load(path); }

private:
    ResourceStore& store_;
};

}  // namespace

ResourceStore::ResourceStore() { RegisterLoader(".wav", LoadWavClip); }
ResourceStore::~ResourceStore() { Clear(); }

void ResourceStore::SetRoot(const std::filesystem::path& root) {
    // Cleared first, so a root that is not a directory leaves an empty index; objects already
    // loaded stay.
    index_.clear();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return;
    // One walk; each entry's kind comes with the listing and its key is its path under the
    // root as listed, so indexing costs no call per file. Only regular files inside the tree
    // are assets: symbolic links are not followed.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!std::filesystem::is_regular_file(it->symlink_status(ec))) continue;
        std::filesystem::path rel = it->path().lexically_relative(root);
        if (rel.empty()) continue;
        // Takes off the last extension only: a/b.tar.json is indexed as a/b.tar.
        rel.replace_extension();
        const std::string key = rel.generic_string();
        if (index_.count(key)) {
            Log::Warning("Two resources share the path '" + key + "'; keeping " +
                         index_[key].string());
            continue;
        }
        index_[key] = it->path();
    }
}

void ResourceStore::RegisterLoader(std::string extension, Loader loader) {
    // The key keeps its leading dot, as path::extension() gives it. LoadFile tests .json and the
    // text extensions first, so a loader registered for one of those is not reached.
    loaders_[std::move(extension)] = std::move(loader);
}

Object* ResourceStore::Load(std::string_view path) {
    const std::string key(path);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second.get();
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // An asset read from JSON through a registered type is already in loaded_ while its fields are
    // read, so links back to it return above. This check is for kinds entered only once complete,
    // such as GameObject templates, which could otherwise recurse without end.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        Log::Error("Resource '" + key + "' links back to itself while loading");
        return nullptr;
    }
    loading_.push_back(key);
    auto asset = LoadFile(key, found->second);
    loading_.pop_back();
    if (!asset) return nullptr;
    return Add(key, std::move(asset));
}

// Takes ownership and returns the plain pointer. Objects added here are found by Load even when
// the index has no such path, but Exists and PathsUnder read the index and do not see them.
Object* ResourceStore::Add(std::string path, std::unique_ptr<Object> asset) {
    if (!asset) return nullptr;
    Object* raw = asset.get();
    if (auto* so = dynamic_cast<ScriptableObject*>(raw)) so->assetPath(path);
    // Copied here because the next line moves path away.
    pathOf_[raw] = path;
    loaded_[std::move(path)] = std::move(asset);
    return raw;
}

std::unique_ptr<Object> ResourceStore::LoadFile(const std::string& path,
                                                const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return LoadJsonAsset(path, file);
    if (IsTextExtension(ext)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log::Error(file.string() + ": cannot open");
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto asset = std::make_unique<TextAsset>();
        asset->name = file.stem().string();
        asset->text = text.str();
        return asset;
    }
    if (auto it = loaders_.find(ext); it != loaders_.end()) {
        auto asset = it->second(file);
        // A name set by the loader wins over the file's stem.
        if (asset && asset->name.empty()) asset->name = file.stem().string();
        return asset;
    }
    Log::Warning(file.string() + ": no loader for files of type '" + ext + "'");
    return nullptr;
}

std::unique_ptr<Object> ResourceStore::LoadJsonAsset(const std::string& path,
                                                     const std::filesystem::path& file) {
    nlohmann::json j;
    std::string error;
    JsonPositions positions;
    if (!ParseJsonFile(file, j, error, &positions)) {
        Log::Error(error);
        return nullptr;
    }
    const std::string fileName = file.string();
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        Log::Error(fileName + ": an asset file needs a \"type\"");
        return nullptr;
    }
    const std::string type = j["type"].get<std::string>();
    // Templates are built by the scene loader, not through the type registry.
    if (type == "GameObject") {
        if (!sceneLoader_) return nullptr;
        return sceneLoader_->BuildTemplate(j, fileName, &positions);
    }
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) {
        std::vector<std::string_view> known;
        for (const TypeInfo* candidate : TypeRegistry::All()) known.push_back(candidate->name);
        Log::Error(fileName + ": unknown asset type '" + ShowText(type) + "'" +
                   DidYouMean(type, known));
        return nullptr;
    }
    std::unique_ptr<Object> asset = info->create();
    if (!asset) return nullptr;
    asset->name = file.stem().string();
    // Registered before its fields are read so that links back to it resolve.
    Object* raw = Add(path, std::move(asset));
    AssetReadContext ctx(fileName, *this);
    ctx.positions(&positions);
    ctx.WarnDuplicateKeys();
    info->readJson(*raw, j, ctx);
    ctx.ResolveDeferred();
    // Load enters the returned object again through Add, so the early entry is taken out and
    // ownership goes back to the caller. Dropping the entry without moving the pointer out first
    // would destroy the asset.
    auto owned = std::move(loaded_[path]);
    loaded_.erase(path);
    pathOf_.erase(raw);
    return owned;
}

std::vector<std::string> ResourceStore::PathsUnder(std::string_view folder) const {
    std::vector<std::string> out;
    std::string prefix(folder);
    // With the slash, folder Managers matches Managers/Audio but not ManagersOld/Audio.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& [key, file] : index_) {
        if (prefix.empty() || key.rfind(prefix, 0) == 0) out.push_back(key);
    }
    return out;
}

std::string ResourceStore::PathOf(const Object* asset) const {
    auto it = pathOf_.find(asset);
    return it == pathOf_.end() ? std::string() : it->second;
}

void ResourceStore::Clear() {
    // Its keys are raw pointers to objects that loaded_ owns, so it goes first.
    pathOf_.clear();
    loaded_.clear();
}

}  // namespace engine
