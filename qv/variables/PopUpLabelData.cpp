/*
 * Builds a label set, reads single labels by position, and offers the whole set to translation as
 * one joined string.
 */
#include "qv/variables/PopUpLabelData.h"

#include "qv/core/IDAllocation.h"

namespace QV {

// The IDs already in use are passed in so that the new set gets a free one.
PopUpLabelData::PopUpLabelData(std::span<const int> idArray,
                               const std::vector<std::string>& existingLabels, int existingLineID)
    : id(IDAllocation::LowestFreeID(idArray, 1)), labels(existingLabels), lineID(existingLineID) {}

std::string PopUpLabelData::GetValue(int index) const {
    if (index < 0 || index >= Length()) return {};
    return labels[static_cast<size_t>(index)];
}

std::string PopUpLabelData::Join(const std::vector<std::string>& labels) {
    std::string joined;
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) joined += ']';
        joined += labels[i];
    }
    return joined;
}

std::string PopUpLabelData::GetPopUpsString() const {
    return Join(labels);
}

// A set holding one empty label joins to nothing and is refused, while two empty labels join to
// "]" and pass.
bool PopUpLabelData::CanTranslate() const {
    return canTranslate && !labels.empty() && !GetPopUpsString().empty();
}

std::string PopUpLabelData::GetTranslatableString(int) const {
    return GetPopUpsString();
}

int PopUpLabelData::GetTranslationID(int) const {
    return lineID;
}

}  // namespace QV
