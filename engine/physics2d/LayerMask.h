#pragma once
// Layer masks: one bit per layer of the game file.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    LayerMask() = delete;

    static constexpr int AllLayers = -1;
    // Everything but the "Ignore Raycast" layer (2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    // -1 for a name the game file does not define.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
    }
};

}  // namespace engine
