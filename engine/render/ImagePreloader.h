#pragma once
// Decodes, on a worker thread, the images a scene about to open will read, so that the frame
// that opens it takes them decoded instead of decoding them there (a scene's background is
// megabytes of PNG: tens of milliseconds of a phone's frame). The worker reads the scene's
// file, follows the assets it names ("asset" fields, and those of the JSON assets they name, a
// few levels deep) to the image files among them and decodes those. The main thread takes a
// file's image when it loads that file, waiting for the worker if it is not done yet; what no
// load took is dropped once the scene is open. A file that was not preloaded, or did not
// decode, is read as it always was. Used from the main thread only; the worker shares nothing
// with it but the result it hands back.

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace engine {

class ImagePreloader {
public:
    ImagePreloader() = default;
    // Waits for the worker.
    ~ImagePreloader();
    ImagePreloader(const ImagePreloader&) = delete;
    ImagePreloader& operator=(const ImagePreloader&) = delete;

    // Starts on a scene's file, its asset paths resolved under the resources folder; whatever
    // an earlier preload left untaken is dropped.
    void Preload(const std::filesystem::path& sceneFile, const std::filesystem::path& resources);
    // The decoded image of a preloaded file, once; waits for the worker while it runs.
    std::optional<DecodedImage> Take(const std::filesystem::path& file);
    // Drops what was not taken once the worker is done; false (nothing dropped) while it runs.
    bool Release();

    // The preloader image loads consult, set by whoever owns one (the runner); none by default.
    static ImagePreloader* Current();
    static void SetCurrent(ImagePreloader* preloader);

    // The image files (.png, .jpg, .jpeg) a scene's file names, directly or through the JSON
    // assets it names; files that are missing or malformed name nothing.
    static std::vector<std::filesystem::path> ImagesNamedBy(const std::filesystem::path& sceneFile,
                                                            const std::filesystem::path& resources);
    // The asset paths ("Textures/Lamp") a JSON text names in its "asset" fields; none for text
    // that is not JSON.
    static std::vector<std::string> AssetsNamedIn(std::string_view jsonText);

private:
    using Decoded = std::unordered_map<std::string, DecodedImage>;

    static Decoded DecodeAll(std::filesystem::path sceneFile, std::filesystem::path resources);
    static std::string Key(const std::filesystem::path& file);
    // Waits for the worker, if one runs, and keeps what it decoded.
    void Collect();

    std::future<Decoded> worker_;
    Decoded ready_;
};

}  // namespace engine
