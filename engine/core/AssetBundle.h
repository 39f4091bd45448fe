#pragma once
// A bundle of assets loaded at run time: a folder under the game's Bundles/ folder (speech
// clips and lip-sync files of one language, for example). Its assets are found by their path
// inside the bundle or by their file name, and go away with the bundle.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/ResourceStore.h"

namespace engine {

class AssetBundleCreateRequest;

class AssetBundle {
public:
    AssetBundle(std::string name, const std::filesystem::path& folder);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    // The asset with that path inside the bundle, else the first (in path order) with that
    // file name; none when there is neither.
    Object* LoadAsset(std::string_view assetName);
    template <class T>
    T* LoadAsset(std::string_view assetName) {
        return dynamic_cast<T*>(LoadAsset(assetName));
    }

    // Where bundles are read from: the current game's Bundles/ folder.
    static std::filesystem::path BundlesFolder();
    // Starts loading the bundle in a folder; the request is done on a later frame, with the
    // bundle, or with none when the folder does not exist.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(
        const std::filesystem::path& folder);

private:
    std::string name_;
    ResourceStore store_;
    std::unordered_map<std::string, std::string> pathByFileName_;
};

class AssetBundleCreateRequest {
public:
    AssetBundleCreateRequest(std::shared_ptr<AssetBundle> bundle, int startFrame)
        : bundle_(std::move(bundle)), startFrame_(startFrame) {}

    bool isDone() const;
    // The loaded bundle once done; none before, or when it could not be loaded.
    std::shared_ptr<AssetBundle> assetBundle() const { return isDone() ? bundle_ : nullptr; }

private:
    std::shared_ptr<AssetBundle> bundle_;
    int startFrame_;
};

}  // namespace engine
