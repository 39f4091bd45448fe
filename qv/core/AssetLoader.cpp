/*
 * Turns assets into the text IDs that saves hold, and such IDs back into loaded assets. A lookup
 * by kind fills that kind's cache from its folder, then compares the ID with the cached assets in
 * order. Kinds without a cache, and kinds whose folder yields nothing, are searched across the
 * whole store instead. The caches are shared by all callers and stay filled until UnloadAssets
 * empties them or their assets go away.
 */
#include "qv/core/AssetLoader.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Host.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/video/VideoClip.h"
#include "qv/actionlists/ActionListAsset.h"

namespace QV {

namespace {

constexpr std::string_view kInstanceSuffix = " (Instance)";

// Ties a kind to its folder and to the test an object must pass to belong to it.
struct KindInfo {
    const char* folder;
    bool (*isKind)(const engine::Object*);
};

template <class T>
bool IsExactly(const engine::Object* o) {
    // typeid of a dereferenced pointer gives the object's real type, so a subclass of T fails. The
    // null test has to come first, since typeid throws on a null dereference.
    return o && typeid(*o) == typeid(T);
}
template <class T>
bool IsOrDerives(const engine::Object* o) {
    return dynamic_cast<const T*>(o) != nullptr;
}

// In the order of AssetLoader::Kind. Audio, animation and video clips match their exact type;
// the other kinds include derived kinds.
constexpr std::size_t kKindCount = 8;
// A Kind value serves as the index into this table and into the caches, so a new kind needs its
// row at the matching place and a larger kKindCount.
const std::array<KindInfo, kKindCount> kKinds = {{
    {"Textures", IsOrDerives<engine::Texture>},
    {"Audio", IsExactly<engine::AudioClip>},
    {"Animations", IsExactly<engine::AnimationClip>},
    {"Materials", IsOrDerives<engine::Material>},
    {"ActionLists", IsOrDerives<ActionListAsset>},
    {"Animators", IsOrDerives<engine::RuntimeAnimatorController>},
    {"Timelines", IsOrDerives<engine::TimelineAsset>},
    {"VideoClips", IsExactly<engine::VideoClip>},
}};

std::array<std::vector<engine::Ref<engine::Object>>, kKindCount>& Caches() {
    // Built on the first call, so it is ready even when a static initialiser in another file gets
    // here first.
    static std::array<std::vector<engine::Ref<engine::Object>>, kKindCount> caches;
    return caches;
}

std::string WithoutInstance(std::string text) {
    // Each pass searches from the start again, so repeated marks all go: "Rock (Instance)
    // (Instance)" becomes "Rock".
    for (size_t at = text.find(kInstanceSuffix); at != std::string::npos;
         at = text.find(kInstanceSuffix)) {
        text.erase(at, kInstanceSuffix.size());
    }
    return text;
}

std::vector<engine::Object*> LoadWanted(engine::ResourceStore& store, std::string_view folder,
                                        bool (*isWanted)(const engine::Object*)) {
    std::vector<engine::Object*> out;
    // Everything is loaded as a plain Object and filtered here, which lets the exact-type kinds
    // turn subclasses away. The store's order is kept, and it later decides between equal names.
    for (engine::Object* asset : store.LoadAll<engine::Object>(folder)) {
        if (isWanted(asset)) out.push_back(asset);
    }
    return out;
}

}  // namespace

std::string AssetLoader::TypeName(const engine::Object& asset) {
    const char* mangled = typeid(asset).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the caller must release, hence std::free as
    // the deleter. If demangling fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // "QV::Door" is written "QV.Door": ':' separates the fields of save text.
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            // Steps over the second colon of a pair; a lone colon is copied unchanged.
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string AssetLoader::GetAssetInstanceID(const engine::Object* asset) {
    if (!asset) return {};
    // No separator stands between type and name: a QV::ActionListAsset named "Intro (Instance)"
    // gives "QV.ActionListAssetIntro".
    return WithoutInstance(TypeName(*asset) + asset->name);
}

bool AssetLoader::KindOf(const engine::Object& asset, Kind& kind) {
    // The first row that accepts the asset wins. The output is written only on success, so callers
    // must check the result before using it.
    for (size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].isKind(&asset)) {
            kind = static_cast<Kind>(i);
            return true;
        }
    }
    return false;
}

engine::Object* AssetLoader::GetAssetFile(const std::vector<engine::Object*>& assets,
                                          const std::string& fileName) {
    const std::string wanted = WithoutInstance(fileName);
    for (engine::Object* asset : assets) {
        if (!asset) continue;
        // The bare name is accepted as well as the full ID. The first match in list order wins, so
        // an earlier bare-name match beats a later full one.
        if (TypeName(*asset) + asset->name == wanted || asset->name == wanted) return asset;
    }
    return nullptr;
}

engine::Object* AssetLoader::Retrieve(Kind kind, const std::string& fileName) {
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    const KindInfo& info = kKinds[static_cast<size_t>(kind)];
    auto& cache = Caches()[static_cast<size_t>(kind)];
    // Entries of a store that has gone (a new run, a new test) read as empty.
    std::erase_if(cache, [](const engine::Ref<engine::Object>& r) { return !r; });
    // The folder is read only while the cache is empty; as long as one entry survives, assets
    // added to the folder later are not picked up.
    if (cache.empty()) {
        std::vector<engine::Object*> found =
            LoadWanted(host->resources(), std::string("SaveableData/") + info.folder, info.isKind);
        if (found.empty()) {
            // Nothing in the kind's folder: search the whole store, again on every lookup.
            return GetAssetFile(LoadWanted(host->resources(), {}, info.isKind), fileName);
        }
        for (engine::Object* asset : found) cache.emplace_back(asset);
    }
    std::vector<engine::Object*> assets;
    assets.reserve(cache.size());
    for (const auto& ref : cache) assets.push_back(ref.get());
    return GetAssetFile(assets, fileName);
}

engine::Object* AssetLoader::RetrieveAnywhere(const std::string& fileName,
                                              bool (*isWanted)(const engine::Object*)) {
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    // Nothing is cached on this path, so each call goes through the whole store.
    return GetAssetFile(LoadWanted(host->resources(), {}, isWanted), fileName);
}

engine::Texture* AssetLoader::RetrieveTextures(const std::string& fileName) {
    // Retrieve has already applied the kind's type test, so this cast gives null only when nothing
    // was found. The same holds for the wrappers below.
    return dynamic_cast<engine::Texture*>(Retrieve(Kind::Textures, fileName));
}

engine::AudioClip* AssetLoader::RetrieveAudioClip(const std::string& fileName) {
    return dynamic_cast<engine::AudioClip*>(Retrieve(Kind::Audio, fileName));
}

engine::AnimationClip* AssetLoader::RetrieveAnimClips(const std::string& fileName) {
    return dynamic_cast<engine::AnimationClip*>(Retrieve(Kind::Animations, fileName));
}

engine::Material* AssetLoader::RetrieveMaterials(const std::string& fileName) {
    return dynamic_cast<engine::Material*>(Retrieve(Kind::Materials, fileName));
}

ActionListAsset* AssetLoader::RetrieveActionListAssets(const std::string& fileName) {
    return dynamic_cast<ActionListAsset*>(Retrieve(Kind::ActionLists, fileName));
}

engine::TimelineAsset* AssetLoader::RetrieveTimelines(const std::string& fileName) {
    return dynamic_cast<engine::TimelineAsset*>(Retrieve(Kind::Timelines, fileName));
}

engine::VideoClip* AssetLoader::RetrieveVideoClips(const std::string& fileName) {
    return dynamic_cast<engine::VideoClip*>(Retrieve(Kind::VideoClips, fileName));
}

engine::RuntimeAnimatorController* AssetLoader::RetrieveRuntimeAnimatorControllerAssets(
    const std::string& fileName) {
    return dynamic_cast<engine::RuntimeAnimatorController*>(Retrieve(Kind::Animators, fileName));
}

// The engine has no release of unreferenced assets: every loaded asset stays shared for the
// run, so only the caches are emptied.
void AssetLoader::UnloadAssets() {
    // Only the entries go; the array keeps its vector for each kind, and the next lookup of a kind
    // reads its folder again.
    for (auto& cache : Caches()) cache.clear();
}

}  // namespace QV
