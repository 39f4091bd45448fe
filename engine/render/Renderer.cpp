#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<Renderer*>& Renderer::Enabled() {
    return List();
}

void Renderer::OnEnable() {
    auto& list = List();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Renderer::OnDisable() {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Bounds Renderer::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3(0.0f), Vector3(0.0f));
}

int Renderer::sortingLayerValue() const {
    if (cachedLayerValue_ >= 0 && cachedLayerName_ == sortingLayerName) return cachedLayerValue_;
    cachedLayerName_ = sortingLayerName;
    const Host* host = Host::Current();
    int value = host ? host->game().SortingLayerValue(sortingLayerName) : -1;
    if (value < 0) {
        if (host) {
            Log::Warning("The sorting layer '" + sortingLayerName + "' of " +
                             (gameObject() ? gameObject()->name : std::string("a renderer")) +
                             " is not defined in game.json; it draws in \"Default\"",
                         gameObject());
        }
        value = host ? std::max(0, host->game().SortingLayerValue("Default")) : 0;
    }
    cachedLayerValue_ = value;
    return value;
}

}  // namespace engine
