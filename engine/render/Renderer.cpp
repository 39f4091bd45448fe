/*
 * Keeps what drawn components share or work out on demand: a program-wide list of enabled
 * renderers, each renderer's material copies and its cached sorting layer value. OnEnable and
 * OnDisable maintain the list that Enabled returns. Material copies are built from sharedMaterials
 * when first asked for and dropped when the list is set, while isVisible takes the virtual bounds
 * box to the cameras whose culling mask includes the object's layer.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
// Never freed: a host kept in a static (the fuzz targets') goes at exit after the statics
// made later, and what it destroys still unregisters here.
std::vector<Renderer*>& List() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

const std::vector<Material*>& Renderer::materials() {
    // A differing count triggers the rebuild, and the setter empties the copies itself so that a
    // new list of equal length is picked up too. Pointers returned earlier die with the old
    // copies.
    if (instances_.size() != sharedMaterials.size()) {
        instances_.clear();
        instanceLinks_.clear();
        for (const auto& shared : sharedMaterials) {
            // A null slot stays null, which keeps indices aligned with sharedMaterials.
            instances_.push_back(shared ? shared->Instance() : nullptr);
            instanceLinks_.push_back(instances_.back().get());
        }
    }
    return instanceLinks_;
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

Material* Renderer::material() {
    // Asking for the first copy makes copies of the whole list.
    const std::vector<Material*>& own = materials();
    return own.empty() ? nullptr : own.front();
}

void Renderer::materials(const std::vector<Material*>& value) {
    sharedMaterials.assign(value.begin(), value.end());
    instances_.clear();
    instanceLinks_.clear();
}

namespace {

// Any corner of the box inside the camera's view (in front of it, within the viewport).
bool Sees(const Camera& camera, const Bounds& box) {
    const Vector3 lo = box.min();
    const Vector3 hi = box.max();
    Vector3 lower{1.0f}, upper{0.0f};
    bool inFront = false;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the corner: i = 5 takes hi.x, lo.y and hi.z.
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 v = camera.WorldToViewportPoint(corner);
        if (v.z < 0.0f) continue;
        inFront = true;
        lower = glm::min(lower, v);
        upper = glm::max(upper, v);
    }
    return inFront && upper.x >= 0.0f && lower.x <= 1.0f && upper.y >= 0.0f && lower.y <= 1.0f;
}

}  // namespace

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    std::vector<Camera*> cameras;
    Camera::GetAllCameras(cameras);
    const Bounds box = bounds();
    const int layerBit = 1 << gameObject()->layer;
    for (const Camera* camera : cameras) {
        if ((camera->cullingMask & layerBit) != 0 && Sees(*camera, box)) return true;
    }
    return false;
}

const std::vector<Renderer*>& Renderer::Enabled() {
    // This is the live list, so enabling or disabling a renderer while looping over it can
    // invalidate iterators.
    return List();
}

void Renderer::OnEnable() {
    auto& list = List();
    // Searching first keeps a repeated enable from listing the renderer twice.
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
        // If "Default" is undefined as well, the negative result is raised to 0. The fallback is
        // then cached under the unknown name, so the warning is not repeated on the next call.
        value = host ? std::max(0, host->game().SortingLayerValue("Default")) : 0;
    }
    cachedLayerValue_ = value;
    return value;
}

}  // namespace engine
