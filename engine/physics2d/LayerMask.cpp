/*
 * Translates layer names and numbers through the current host's game, with -1 or an empty string
 * when there is no host.
 */
#include "engine/physics2d/LayerMask.h"

#include "engine/core/Host.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    Host* host = Host::Current();
    return host ? host->game().NameToLayer(name) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    Host* host = Host::Current();
    return host ? host->game().LayerToName(layer) : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Layers 0 and 5 give 1 + 32 = 33; the range check keeps -1 from becoming an invalid
        // shift.
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
