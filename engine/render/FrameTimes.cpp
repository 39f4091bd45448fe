/*
 * Collects one duration per frame and works out statistics when asked. Samples stay in arrival
 * order and each query reads the whole list without changing it, so queries can be mixed with
 * adding.
 */
#include "engine/render/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine {

namespace {
// About twenty minutes at sixty frames a second.
constexpr size_t kReserved = 1 << 16;
}  // namespace

FrameTimes::FrameTimes() {
    times_.reserve(kReserved);
}

void FrameTimes::Add(double milliseconds) {
    // A NaN would break the ordering that sort relies on, and an infinity would swamp the mean, so
    // neither is counted.
    if (std::isfinite(milliseconds)) times_.push_back(std::max(milliseconds, 0.0));
}

double FrameTimes::Percentile(double share) const {
    if (times_.empty()) return 0.0;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    const double clamped = std::clamp(share, 0.0, 1.0);
    // Five frames at share 0.5 give 2.5, so rank 3 and sorted[2]. Share 0 gives rank 0, which is
    // raised to 1, the shortest frame.
    const auto rank = static_cast<size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double FrameTimes::Mean() const {
    if (times_.empty()) return 0.0;
    return std::accumulate(times_.begin(), times_.end(), 0.0) / static_cast<double>(times_.size());
}

double FrameTimes::Worst() const {
    return times_.empty() ? 0.0 : *std::max_element(times_.begin(), times_.end());
}

std::string FrameTimes::Summary() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "%d frames: mean %.2f ms, p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, worst %.2f ms",
                  count(), Mean(), Percentile(0.5), Percentile(0.9), Percentile(0.99), Worst());
    return text;
}

}  // namespace engine
