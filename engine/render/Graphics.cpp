/*
 * Scales one texture over a whole render texture on the CPU, sampling the source once per
 * destination pixel and writing all pixels together at the end.
 */
#include "engine/render/Graphics.h"

#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

bool Graphics::Blit(const Texture* source, RenderTexture* destination) {
    if (!source || !destination || source->width() <= 0 || source->height() <= 0) return false;
    if (!destination->IsCreated() && !destination->Create()) return false;
    const int w = destination->width();
    const int h = destination->height();
    if (w <= 0 || h <= 0) return false;
    std::vector<Color32> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // The half selects pixel centres: with h at 4, the rows sample v at 0.125, 0.375, 0.625
        // and 0.875.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                Color32(source->SampleBilinear(u, v));
        }
    }
    return destination->Write(out);
}

}  // namespace engine
