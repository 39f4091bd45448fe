#include "qv/speech/MusicStorage.h"

#include "qv/core/IDAllocation.h"

namespace QV {

// A single pass that bumps the candidate on each match hands out a used ID when the list is
// not sorted ([1, 0] gives 1), so the lowest free ID is looked for instead.
MusicStorage::MusicStorage(std::span<const int> idsInUse)
    : ID(IDAllocation::LowestFreeID(idsInUse)) {}

std::string MusicStorage::Label() const {
    if (!label.empty()) return label;
    if (audioClip && !audioClip->name.empty()) return audioClip->name;
    return "Untitled";
}

}  // namespace QV
