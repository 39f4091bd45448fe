/*
 * Treats x and y as uvRect units per second, scaled by frame time so the speed does not follow the
 * frame rate.
 */
#include "game/ImageScroller.h"

#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"

namespace Game {

void ImageScroller::Update() {
    if (!img) return;
    const float dt = engine::Time::unscaledDeltaTime();
    img->uvRect.x += x * dt;
    img->uvRect.y += y * dt;
}

}  // namespace Game
