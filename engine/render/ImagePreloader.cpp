#include "engine/render/ImagePreloader.h"

#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Scenes name sprites, sprites name textures: deeper chains are not worth following ahead.
constexpr int kMaxDepth = 3;

ImagePreloader* current = nullptr;

bool IsImage(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
              : std::string();
}

// Authored files nest a few levels; a file nested deeper than this is not walked further, so
// that a malformed one cannot take the worker's stack.
constexpr int kMaxNesting = 64;

void CollectAssets(const nlohmann::json& node, std::vector<std::string>& out, int nesting = 0) {
    if (nesting >= kMaxNesting) return;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "asset" && it.value().is_string()) {
                out.push_back(it.value().get<std::string>());
            } else {
                CollectAssets(it.value(), out, nesting + 1);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) CollectAssets(item, out, nesting + 1);
    }
}

// An asset path names a file in the resources folder only when it stays inside it.
bool InsideResources(const std::string& asset) {
    const std::filesystem::path path(asset);
    if (asset.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

void FollowAssets(std::string_view jsonText, const std::filesystem::path& resources, int depth,
                  std::set<std::string>& seen, std::vector<std::filesystem::path>& images) {
    for (const std::string& asset : ImagePreloader::AssetsNamedIn(jsonText)) {
        if (!InsideResources(asset) || !seen.insert(asset).second) continue;
        const std::filesystem::path base = resources / asset;
        for (const char* extension : {".png", ".jpg", ".jpeg"}) {
            std::filesystem::path file = base;
            file += extension;
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) images.push_back(std::move(file));
        }
        std::filesystem::path json = base;
        json += ".json";
        std::error_code error;
        if (depth < kMaxDepth && std::filesystem::is_regular_file(json, error)) {
            FollowAssets(ReadText(json), resources, depth + 1, seen, images);
        }
    }
}

}  // namespace

ImagePreloader::~ImagePreloader() {
    if (worker_.valid()) worker_.wait();
    if (current == this) current = nullptr;
}

ImagePreloader* ImagePreloader::Current() {
    return current;
}

void ImagePreloader::SetCurrent(ImagePreloader* preloader) {
    current = preloader;
}

std::vector<std::string> ImagePreloader::AssetsNamedIn(std::string_view jsonText) {
    std::vector<std::string> assets;
    const auto root = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (!root.is_discarded()) CollectAssets(root, assets);
    return assets;
}

std::vector<std::filesystem::path> ImagePreloader::ImagesNamedBy(
    const std::filesystem::path& sceneFile, const std::filesystem::path& resources) {
    std::vector<std::filesystem::path> images;
    std::set<std::string> seen;
    FollowAssets(ReadText(sceneFile), resources, 1, seen, images);
    return images;
}

std::string ImagePreloader::Key(const std::filesystem::path& file) {
    return file.lexically_normal().generic_string();
}

ImagePreloader::Decoded ImagePreloader::DecodeAll(std::filesystem::path sceneFile,
                                                  std::filesystem::path resources) {
    Decoded decoded;
    for (const std::filesystem::path& file : ImagesNamedBy(sceneFile, resources)) {
        if (!IsImage(file)) continue;
        DecodedImage image;
        std::string error;
        // A file that does not decode is left to the load, which reports it.
        if (ImageCodec::DecodeFile(file, image, error)) decoded.emplace(Key(file), std::move(image));
    }
    return decoded;
}

void ImagePreloader::Preload(const std::filesystem::path& sceneFile,
                             const std::filesystem::path& resources) {
    Collect();
    ready_.clear();
    // The image readers are set up here, on the main thread, rather than raced for by the
    // worker's first decode and the main thread's.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    try {
        worker_ = std::async(std::launch::async, DecodeAll, sceneFile, resources);
    } catch (const std::system_error&) {
        // No thread to spare: the scene's loads decode their images themselves.
    }
}

void ImagePreloader::Collect() {
    if (!worker_.valid()) return;
    Decoded decoded = worker_.get();
    for (auto& entry : decoded) ready_.insert_or_assign(entry.first, std::move(entry.second));
}

std::optional<DecodedImage> ImagePreloader::Take(const std::filesystem::path& file) {
    if (!IsImage(file)) return std::nullopt;
    Collect();
    auto it = ready_.find(Key(file));
    if (it == ready_.end()) return std::nullopt;
    DecodedImage image = std::move(it->second);
    ready_.erase(it);
    return image;
}

bool ImagePreloader::Release() {
    if (worker_.valid() &&
        worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    Collect();
    ready_.clear();
    return true;
}

}  // namespace engine
