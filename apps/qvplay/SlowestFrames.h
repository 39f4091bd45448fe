#pragma once

#include <array>
#include <string>

namespace qvplay {

// The few slowest frames of a run in a window, by frame number, so that a long frame can be
// traced to what the game did in it.
class SlowestFrames {
public:
    void Add(int frame, double milliseconds);
    // "frame 351 23.40 ms, frame 12 9.10 ms, ...", slowest first.
    std::string Summary() const;

private:
    struct Slow {
        int frame = -1;
        double milliseconds = 0.0;
    };
    std::array<Slow, 6> slowest_{};
};

}  // namespace qvplay
