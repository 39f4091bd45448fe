#pragma once
// The time each frame of a run took to make, and what they add up to at the end: mean,
// percentiles and the worst, so that anyone playing in a window can see whether the run keeps
// to sixty frames a second. Adding a frame allocates nothing until the first many thousands.

#include <string>
#include <vector>

namespace engine {

class FrameTimes {
public:
    FrameTimes();

    void Add(double milliseconds);
    int count() const { return static_cast<int>(times_.size()); }

    // The time that this share (0..1) of the frames took at most, by nearest rank; 0 when
    // there are no frames.
    double Percentile(double share) const;
    double Mean() const;
    double Worst() const;
    // "N frames: mean 2.10 ms, p50 1.90 ms, p90 3.20 ms, p99 5.00 ms, worst 7.40 ms".
    std::string Summary() const;

private:
    std::vector<double> times_;
};

}  // namespace engine
