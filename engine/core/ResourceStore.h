#pragma once
// The built-in resource store: the game folder's Resources/ tree, addressed by path without
// extension ("References", "Managers/SettingsManager"). Each asset is loaded once and shared
// for the run; a new host (and so each test) starts with a fresh store.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class SceneLoader;

class ResourceStore {
public:
    // Makes an asset from a file with an extension the store does not read itself.
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path&)>;

    ResourceStore();
    ~ResourceStore();

    // Indexes every file under root; paths are kept without extension, '/'-separated.
    void SetRoot(const std::filesystem::path& root);
    void SetSceneLoader(SceneLoader* loader) { sceneLoader_ = loader; }
    void RegisterLoader(std::string extension, Loader loader);

    bool Exists(std::string_view path) const { return index_.count(std::string(path)) > 0; }
    // The shared instance of an asset, or null when no such asset exists or it is malformed
    // (malformed files are reported).
    Object* Load(std::string_view path);
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Every asset of a type under a folder ("" for all), in path order.
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder = {}) {
        std::vector<T*> out;
        for (const auto& path : PathsUnder(folder)) {
            if (auto* t = dynamic_cast<T*>(Load(path))) out.push_back(t);
        }
        return out;
    }
    std::vector<std::string> PathsUnder(std::string_view folder) const;
    // The path an asset was loaded from, or empty for objects that are not assets.
    std::string PathOf(const Object* asset) const;

    // Adds an asset made in code (tests, generated assets) under a path.
    Object* Add(std::string path, std::unique_ptr<Object> asset);
    // Forgets every loaded instance.
    void Clear();

private:
    std::unique_ptr<Object> LoadFile(const std::string& path, const std::filesystem::path& file);
    std::unique_ptr<Object> LoadJsonAsset(const std::string& path, const std::filesystem::path& file);

    std::map<std::string, std::filesystem::path> index_;  // ordered, for LoadAll
    std::unordered_map<std::string, std::unique_ptr<Object>> loaded_;
    std::unordered_map<const Object*, std::string> pathOf_;
    std::unordered_map<std::string, Loader> loaders_;
    std::vector<std::string> loading_;  // guards against files that link back to themselves
    SceneLoader* sceneLoader_ = nullptr;
};

}  // namespace engine
