#pragma once
// Which of a hotspot's inventory buttons match items the player carries, in button order.

#include <cstddef>
#include <vector>

namespace QV {

class MatchingInvInteractionData {
public:
    MatchingInvInteractionData() = default;
    // The positions, among the hotspot's inventory buttons, of the buttons that match.
    explicit MatchingInvInteractionData(std::vector<int> invInteractionIndices)
        : invInteractionIndices_(std::move(invInteractionIndices)) {}

    int NumMatchingInteractions() const { return static_cast<int>(invInteractionIndices_.size()); }
    // The button position of the i-th match; -1 for an i out of range.
    int GetInvInteractionIndex(int i) const {
        if (i < 0 || i >= NumMatchingInteractions()) return -1;
        return invInteractionIndices_[static_cast<std::size_t>(i)];
    }

private:
    std::vector<int> invInteractionIndices_;
};

}  // namespace QV
