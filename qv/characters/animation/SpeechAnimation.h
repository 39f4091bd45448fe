#pragma once
// What a speech line asks of its speaker's animation engine when it starts or is skipped: the
// legacy head and mouth clips, or the animator states for the head and mouth with their
// layers. The speech action fills it from its own fields.

#include <string>

namespace engine {
class AnimationClip;
}

namespace QV {

class Char;

struct SpeechAnimation {
    Char* speaker = nullptr;
    engine::AnimationClip* headClip = nullptr;
    engine::AnimationClip* mouthClip = nullptr;
    bool play2DHeadAnim = false;
    std::string headClip2D;
    int headLayer = 0;
    bool play2DMouthAnim = false;
    std::string mouthClip2D;
    int mouthLayer = 0;
};

}  // namespace QV
