/*
 * Awake finds the renderer and shows the first sprite; later SwapSprite calls depend on that
 * lookup and, when they cannot be met, log a message and leave the picture unchanged.
 */
#include "game/SpriteSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void SpriteSwapper::Awake() {
    // Replaces whatever the public field held before, so a renderer assigned earlier does not
    // survive Awake.
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) {
        engine::Log::Error("No sprite renderer component found on this object.");
        return;
    }
    if (sprites.empty()) {
        engine::Log::Error("Sprites array is empty. Please populate it.");
        return;
    }
    spriteRenderer->sprite = sprites[0];
}

// With 3 sprites, indices 0 to 2 are accepted.
void SpriteSwapper::SwapSprite(int index) {
    if (!spriteRenderer) {
        engine::Log::Error("Sprite renderer not initialized. Can't swap sprite.");
    } else if (sprites.empty()) {
        engine::Log::Error("Sprites array is empty. Can't swap sprite.");
    } else if (index < 0 || index >= static_cast<int>(sprites.size())) {
        engine::Log::Warning("Invalid index. No sprite swap performed.");
    } else {
        spriteRenderer->sprite = sprites[static_cast<size_t>(index)];
    }
}

}  // namespace Game
