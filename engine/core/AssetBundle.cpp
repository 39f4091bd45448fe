/*
 * Opens a folder as a named bundle and finds its assets by path or by bare file name.
 * LoadFromFileAsync builds the bundle, with its file-name index, right away; the request only
 * holds it back until the frame count has moved on.
 */
#include "engine/core/AssetBundle.h"

#include "engine/core/Host.h"
#include "engine/time/Time.h"

namespace engine {

AssetBundle::AssetBundle(std::string name, const std::filesystem::path& folder)
    : name_(std::move(name)) {
    store_.SetRoot(folder);
    for (const std::string& path : store_.PathsUnder({})) {
        const size_t slash = path.rfind('/');
        // The first path listed keeps a file name that occurs twice.
        pathByFileName_.try_emplace(slash == std::string::npos ? path : path.substr(slash + 1),
                                    path);
    }
}

Object* AssetBundle::LoadAsset(std::string_view assetName) {
    if (store_.Exists(assetName)) return store_.Load(assetName);
    const auto it = pathByFileName_.find(std::string(assetName));
    return it == pathByFileName_.end() ? nullptr : store_.Load(it->second);
}

std::filesystem::path AssetBundle::BundlesFolder() {
    const Host* host = Host::Current();
    return host ? host->game().folder / "Bundles" : std::filesystem::path("Bundles");
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(
    const std::filesystem::path& folder) {
    std::shared_ptr<AssetBundle> bundle;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        // A path ending in a slash has no file name: `Bundles/en/` must become `Bundles/en` to
        // give the name `en`.
        const std::filesystem::path named = folder.has_filename() ? folder : folder.parent_path();
        bundle = std::make_shared<AssetBundle>(named.filename().string(), folder);
    }
    return std::make_shared<AssetBundleCreateRequest>(std::move(bundle), Time::frameCount());
}

bool AssetBundleCreateRequest::isDone() const {
    return Time::frameCount() > startFrame_;
}

}  // namespace engine
