#pragma once
// Keeps one action list, or every run of one list asset, from growing without bound in one
// frame: the starts that running actions ask for are counted per frame, and each kind of
// runaway is reported once, so a loop that never ends shows one warning, not one a frame.

namespace QV {

class ListRunGuard {
public:
    // Starts by running actions in one frame past which further starts that frame are
    // refused. Twice the nesting bound, so that a plain chain of lists starting themselves
    // only ever waits a frame; a chain that branches is cut here.
    static constexpr int kMaxStartsPerFrame = 64;

    enum class Runaway { Starts = 1, NestedStarts = 2, InstantLoop = 4, Branches = 8 };

    // Counts one start in `frame`: false once the frame has had its share.
    bool TakeStart(int frame) {
        if (frame != frame_) {
            frame_ = frame;
            starts_ = 0;
        }
        if (starts_ >= kMaxStartsPerFrame) return false;
        ++starts_;
        return true;
    }

    // True the first time a kind of runaway is met, false after.
    bool FirstTime(Runaway kind) {
        const unsigned bit = static_cast<unsigned>(kind);
        if (reported_ & bit) return false;
        reported_ |= bit;
        return true;
    }

private:
    int frame_ = -1;
    int starts_ = 0;
    unsigned reported_ = 0;
};

}  // namespace QV
