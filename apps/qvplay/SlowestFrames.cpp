/*
 * Keeps a fixed table sorted slowest first, so Add compares only with the last entry and Summary
 * stops at the first unused one.
 */
#include "apps/qvplay/SlowestFrames.h"

#include <algorithm>

#include <fmt/format.h>

namespace qvplay {

void SlowestFrames::Add(int frame, double milliseconds) {
    // Negated so that NaN, which would break the sort's ordering, is turned away too.
    if (!(milliseconds > slowest_.back().milliseconds)) return;
    slowest_.back() = {frame, milliseconds};
    std::sort(slowest_.begin(), slowest_.end(),
              [](const Slow& a, const Slow& b) { return a.milliseconds > b.milliseconds; });
}

std::string SlowestFrames::Summary() const {
    std::string text;
    for (const Slow& slow : slowest_) {
        if (slow.frame < 0) break;
        text += fmt::format("{}frame {} {:.2f} ms", text.empty() ? "" : ", ", slow.frame,
                            slow.milliseconds);
    }
    return text;
}

}  // namespace qvplay
