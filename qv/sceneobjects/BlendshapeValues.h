#pragma once
// The weights that a shapeable's keys give its blend shapes this frame: a flat array by
// blend-shape index with the list of indices written since the last clear, so that clearing
// and writing every frame allocate nothing once the array has its size.

#include <cstddef>
#include <vector>

namespace QV {

class BlendshapeValues {
public:
    // Keeps the larger of the present weight and this one (the first write of a frame wins
    // over nothing). Negative indices are ignored.
    void Offer(int index, float weight);
    void Clear();
    // The indices written since the last clear, in the order first written.
    const std::vector<int>& Touched() const { return touched_; }
    float Get(int index) const { return weights_[static_cast<std::size_t>(index)]; }
    bool Has(int index) const;

private:
    std::vector<float> weights_;
    std::vector<char> present_;
    std::vector<int> touched_;
};

}  // namespace QV
