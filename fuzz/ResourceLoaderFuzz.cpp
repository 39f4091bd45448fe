// libFuzzer target for the resource store: any file of Resources/ (an asset of any registered
// type, or an object template) loads or is reported, never a crash, an exception or a hang.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/ResourceStore.h"
#include "fuzz/FuzzGameFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzGameFolder game;
    game.Write("Resources/Asset.json", std::string_view(reinterpret_cast<const char*>(data), size));
    engine::ResourceStore& store = game.host().resources();
    store.Clear();
    store.SetRoot(game.folder() / "Resources");
    (void)store.Load("Asset");
    store.Clear();
    return 0;
}
