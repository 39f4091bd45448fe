/*
 * Turns the clips playing on a track into one call on the bound shapeable per frame. ProcessFrame
 * keeps at most two usable clips, in input order, and passes their weighted intensities on. The
 * group it last drove stays in groupID, which OnGraphStop needs to release the right one.
 */
#include "qv/sceneobjects/ShapeableMixer.h"

#include "qv/core/QVDebug.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/sceneobjects/ShapeablePlayableBehaviour.h"

namespace QV {

namespace {

struct Weighted {
    int groupID = 0;
    int keyID = 0;
    int intensity = 0;
    float weight = 0.0f;

    // Intensities are whole numbers: the product is truncated.
    int Product() const { return static_cast<int>(weight * static_cast<float>(intensity)); }
};

}  // namespace

Shapeable* ShapeableMixer::Find() {
    // Looked up on first use and kept; while nothing is found, each call tries again.
    if (!_shapeable && binding) _shapeable = binding->GetComponent<Shapeable>();
    return _shapeable.get();
}

void ShapeableMixer::ProcessFrame(std::span<const engine::PlayableInput> inputs) {
    Shapeable* shapeable = Find();
    if (!shapeable) return;
    if (inputs.empty()) {
        groupID = 0;
        shapeable->SetTimelineOverride(0, 0, 0);
        return;
    }
    Weighted latest, previous;
    int kept = 0;
    for (const engine::PlayableInput& input : inputs) {
        const auto* clip = dynamic_cast<const ShapeablePlayableBehaviour*>(input.behaviour);
        if (!clip || !clip->IsValid() || input.weight <= 0.0001f) continue;
        // The kept clips shift along: after two, previous is the earlier input and latest the
        // later one. With a weight of 0.25 and an intensity of 50, a clip counts as 12.
        previous = latest;
        latest = {clip->groupID, clip->keyID, clip->intensity, input.weight};
        if (++kept == 2) break;
    }
    groupID = latest.groupID;
    // One override drives one group, so two groups cannot be mixed and the later clip wins alone.
    if (kept == 2 && previous.groupID != latest.groupID && previous.weight > 0.0f &&
        previous.intensity >= 1) {
        QVDebug::LogWarning("Mismatching shape group IDs - cannot blend between them in Timeline");
        shapeable->SetTimelineOverride(groupID, latest.keyID, latest.Product());
    } else if (kept == 2) {
        shapeable->SetTimelineOverride(groupID, previous.keyID, previous.Product(), latest.keyID,
                                       latest.Product());
    } else {
        shapeable->SetTimelineOverride(groupID, latest.keyID, latest.Product());
    }
}

void ShapeableMixer::OnGraphStop(std::span<const engine::PlayableInput> /*inputs*/) {
    if (Shapeable* shapeable = Find()) shapeable->ReleaseTimelineOverride(groupID);
}

}  // namespace QV
