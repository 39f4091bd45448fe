/*
 * Manages the storage of drawable textures, the one currently active and a pool of reusable
 * temporaries. Create allocates the requested size once, Release gives up the pixels but remembers
 * that size, and Write allocates again if needed. GetTemporary and ReleaseTemporary only flip a
 * flag on pool entries, whose textures stay allocated between uses.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

namespace {

Ref<RenderTexture>& Active() {
    static Ref<RenderTexture> active;
    return active;
}

struct PoolEntry {
    // Held by pointer so that addresses already handed out stay valid when the vector grows.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
};

std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth_)
    : depth(depth_), requestedWidth_(width), requestedHeight_(height) {
    Create();
}

RenderTexture::~RenderTexture() {
    if (Active().get() == this) Active() = nullptr;
}

bool RenderTexture::Create() {
    if (created_) return true;
    created_ = Allocate(requestedWidth_, requestedHeight_);
    return created_;
}

void RenderTexture::Release() {
    created_ = false;
    Allocate(0, 0);
}

bool RenderTexture::Write(const std::vector<Color32>& pixels) {
    // Must come before the size check, which compares against the allocated pixels.
    if (!created_) Create();
    if (pixels.size() != this->pixels().size()) return false;
    MutablePixels() = pixels;
    return true;
}

RenderTexture* RenderTexture::active() {
    return Active().get();
}

void RenderTexture::active(RenderTexture* texture) {
    Active() = texture;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth) {
    for (PoolEntry& e : Pool()) {
        if (!e.inUse && e.texture->width() == width && e.texture->height() == height &&
            e.texture->depth == depth) {
            e.inUse = true;
            // A reused texture is not cleared, so it still holds what its last user drew.
            return e.texture.get();
        }
    }
    PoolEntry entry;
    entry.texture = std::make_unique<RenderTexture>(width, height, depth);
    entry.texture->name = "TempBuffer";
    entry.inUse = true;
    Pool().push_back(std::move(entry));
    return Pool().back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    for (PoolEntry& e : Pool()) {
        // A pointer that is not from the pool matches no entry and is ignored.
        if (e.texture.get() == texture) e.inUse = false;
    }
}

}  // namespace engine
