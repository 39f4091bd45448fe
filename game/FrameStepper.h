#pragma once
// The frame clock shared by the game's frame animators: frame time accumulates, and when it
// reaches one frame's length the next frame is due and the count restarts from zero.

namespace Game {

// True when the next frame is due; `timer` carries the accumulated time.
inline bool NextFrameDue(float& timer, float deltaTime, float frameRate) {
    timer += deltaTime;
    if (frameRate <= 0.0f || timer < 1.0f / frameRate) return false;
    timer = 0.0f;
    return true;
}

}  // namespace Game
