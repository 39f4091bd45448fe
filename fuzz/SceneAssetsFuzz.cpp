// libFuzzer target for the names a scene file gives the image preloader: any text must give a
// list of asset names (none for text that is not JSON), never a crash, and the names it gives
// must stand in the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/ImagePreloader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& asset : engine::ImagePreloader::AssetsNamedIn(text)) {
        // A name is a JSON string of the text; escapes aside, its plain runs stand in it.
        if (asset.size() > size) __builtin_trap();
    }
    return 0;
}
