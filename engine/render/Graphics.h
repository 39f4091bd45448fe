#pragma once
// Copies between textures without a camera: a scaled blit into a render texture.

namespace engine {

class RenderTexture;
class Texture;

class Graphics {
public:
    Graphics() = delete;

    // Draws the whole source scaled (bilinear) over the whole destination; false when either
    // is missing or empty.
    static bool Blit(const Texture* source, RenderTexture* destination);
};

}  // namespace engine
