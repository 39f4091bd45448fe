// libFuzzer target for scene files, read as the host reads Scenes/<name>.json: any file gives
// the scene's objects or logged errors, never a crash, an exception or a hang.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "fuzz/FuzzGameFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzGameFolder game;
    game.Write("Scenes/Main.json", std::string_view(reinterpret_cast<const char*>(data), size));
    // Built whole, then unloaded; the objects never woke, so no behaviour runs.
    engine::Scene scene("Main", 0);
    game.host().loader().Populate(scene);
    scene.DestroyAllRoots();
    return 0;
}
