#pragma once
// Finds the asset a save file names. Saves store an asset by a text ID (its type name followed
// by its name); loading matches that ID against the assets of the same kind in the built-in
// resource store's index, by name only: an ID is never turned into a file path.

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class AnimationClip;
class AudioClip;
class Material;
class RuntimeAnimatorController;
class Texture;
class TimelineAsset;
class VideoClip;
}  // namespace engine

namespace QV {

class ActionListAsset;

class AssetLoader {
public:
    AssetLoader() = delete;

    // The kinds of saveable asset, each with its cache and its folder under "SaveableData/".
    enum class Kind {
        Textures,
        Audio,
        Animations,
        Materials,
        ActionLists,
        Animators,
        Timelines,
        VideoClips
    };

    // Empty for no asset; else the asset's full type name directly followed by its name, with
    // every " (Instance)" removed.
    static std::string GetAssetInstanceID(const engine::Object* asset);

    // The asset of original's kind that the ID names; original itself for an empty ID or
    // when nothing matches; none for no original.
    template <class T>
    static T* RetrieveAsset(T* original, const std::string& fileName);

    static engine::Texture* RetrieveTextures(const std::string& fileName);
    static engine::AudioClip* RetrieveAudioClip(const std::string& fileName);
    static engine::AnimationClip* RetrieveAnimClips(const std::string& fileName);
    static engine::Material* RetrieveMaterials(const std::string& fileName);
    static ActionListAsset* RetrieveActionListAssets(const std::string& fileName);
    static engine::TimelineAsset* RetrieveTimelines(const std::string& fileName);
    static engine::VideoClip* RetrieveVideoClips(const std::string& fileName);
    static engine::RuntimeAnimatorController* RetrieveRuntimeAnimatorControllerAssets(
        const std::string& fileName);

    // Empties every cache (called once a saved game has been loaded).
    static void UnloadAssets();

    // The type name written into IDs: the C++ name with "." between namespaces, since ":"
    // separates the fields of save texts.
    static std::string TypeName(const engine::Object& asset);

private:
    // The kind whose cache serves this asset, or false for kinds searched store-wide.
    static bool KindOf(const engine::Object& asset, Kind& kind);
    static engine::Object* Retrieve(Kind kind, const std::string& fileName);
    // Store-wide search over every asset that passes the test.
    static engine::Object* RetrieveAnywhere(const std::string& fileName,
                                            bool (*isWanted)(const engine::Object*));
    static engine::Object* GetAssetFile(const std::vector<engine::Object*>& assets,
                                        const std::string& fileName);
};

template <class T>
T* AssetLoader::RetrieveAsset(T* original, const std::string& fileName) {
    if (fileName.empty()) return original;
    if (!original) return nullptr;
    engine::Object* found = nullptr;
    Kind kind;
    if (KindOf(*original, kind)) {
        found = Retrieve(kind, fileName);
    } else {
        found = RetrieveAnywhere(
            fileName, [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; });
    }
    T* typed = dynamic_cast<T*>(found);
    return typed ? typed : original;
}

}  // namespace QV
