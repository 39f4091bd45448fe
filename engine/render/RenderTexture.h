#pragma once
// A texture that drawing writes into: a target for Graphics::Blit and, while active, the
// image that Texture2D::ReadPixels reads. Temporary ones come from a pool.

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture() override;

    int depth = 24;

    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    // Replaces the pixels (the size must match); used by the drawing that targets it.
    bool Write(const std::vector<Color32>& pixels);

    // The texture that ReadPixels reads; null reads the frame.
    static RenderTexture* active();
    static void active(RenderTexture* texture);

    // A texture of this size from the pool (made when none is free); hand it back with
    // ReleaseTemporary. The pool lives as long as the program.
    static RenderTexture* GetTemporary(int width, int height, int depth = 24);
    static void ReleaseTemporary(RenderTexture* texture);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Texture);
        QV_FIELD(depth);
    }

private:
    int requestedWidth_ = 0;
    int requestedHeight_ = 0;
    bool created_ = false;
};

}  // namespace engine
