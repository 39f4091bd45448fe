/*
 * Merges competing weights per blend-shape index, with present_ telling current entries of
 * weights_ from stale ones.
 */
#include "qv/sceneobjects/BlendshapeValues.h"

namespace QV {

void BlendshapeValues::Offer(int index, float weight) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (i >= weights_.size()) {
        weights_.resize(i + 1, 0.0f);
        present_.resize(i + 1, 0);
    }
    if (!present_[i]) {
        // A first write replaces a stale weight even when lower, such as 10 over an old 80.
        present_[i] = 1;
        weights_[i] = weight;
        touched_.push_back(index);
    } else if (weights_[i] < weight) {
        weights_[i] = weight;
    }
}

void BlendshapeValues::Clear() {
    // Weights stay behind, so check Has before relying on Get.
    for (int index : touched_) present_[static_cast<std::size_t>(index)] = 0;
    touched_.clear();
}

bool BlendshapeValues::Has(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < present_.size() &&
           present_[static_cast<std::size_t>(index)];
}

}  // namespace QV
