// libFuzzer target for the path text of player and character records: any text must give a
// route of finite points that writes back and reads again to the same points, never a crash.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "qv/characters/Paths.h"
#include "qv/save/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::GameObject object("Route");
    static QV::Paths* path = object.AddComponent<QV::Paths>();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!QV::Serializer::RestorePathData(path, text)) {
        if (!text.empty()) __builtin_trap();
        return 0;
    }
    size_t entries = 1;
    for (const char c : text) entries += c == '|';
    if (path->nodes.size() > entries) __builtin_trap();
    for (const auto& node : path->nodes) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y) || !std::isfinite(node.z))
            __builtin_trap();
    }
    const auto nodes = path->nodes;
    const std::string written = QV::Serializer::CreatePathData(path);
    if (!written.empty()) QV::Serializer::RestorePathData(path, written);
    if (path->nodes != nodes) __builtin_trap();
    return 0;
}
