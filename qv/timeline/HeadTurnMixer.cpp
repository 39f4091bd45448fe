/*
 * Gathers up to two active head-turn clips in input order and sends the bound character one
 * target, offset and weight each frame. The stop looks the character up again from the track
 * binding and releases the override.
 */
#include "qv/timeline/HeadTurnMixer.h"

#include "engine/timeline/PlayableGraph.h"
#include "qv/characters/Char.h"
#include "qv/timeline/HeadTurnPlayableBehaviour.h"

namespace QV {

void HeadTurnMixer::ProcessFrame(std::span<const engine::PlayableInput> inputs) {
    Char* character = engine::PlayableGraph::As<Char>(playerData.get());
    if (!character) return;
    // The array starts uninitialised; only the first count entries may be read.
    struct Active {
        engine::Transform* target;
        engine::Vector3 offset;
        float weight;
    } active[2];
    int count = 0;
    for (const engine::PlayableInput& input : inputs) {
        if (count >= 2 || !graphPlaying) break;
        auto* behaviour = dynamic_cast<HeadTurnPlayableBehaviour*>(input.behaviour);
        if (!behaviour || !behaviour->IsValid() || !(input.weight > 0.0001f)) continue;
        active[count++] = {behaviour->headTurnTarget.get(), behaviour->headTurnOffset,
                           input.weight};
    }
    // Reached between clips or when the graph is not playing: the empty override replaces last
    // frame's target, while the release itself waits for the stop.
    if (count == 0) {
        character->SetTimelineHeadTurnOverride(nullptr, engine::Vector3(0.0f), 0.0f);
    } else if (count == 1) {
        character->SetTimelineHeadTurnOverride(active[0].target, active[0].offset,
                                               active[0].weight);
    } else {
        engine::Transform* target = active[1].target ? active[1].target : active[0].target;
        // The offsets are scaled by their weights here, unlike the single-clip case. Heights of 1
        // at weight 0.25 and 2 at 0.75 give 1.75, sent with the second clip's weight of 0.75.
        const engine::Vector3 offset =
            active[0].offset * active[0].weight + active[1].offset * active[1].weight;
        character->SetTimelineHeadTurnOverride(target, offset, active[1].weight);
    }
}

void HeadTurnMixer::OnGraphStop(std::span<const engine::PlayableInput>) {
    if (Char* character = engine::PlayableGraph::As<Char>(playerData.get()))
        character->ReleaseTimelineHeadTurnOverride();
}

}  // namespace QV
