#include "qv/speech/SpeechPlayableMixer.h"

#include <algorithm>

#include "qv/characters/Char.h"
#include "qv/core/KickStarter.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/SpeechPlayableBehaviour.h"

namespace QV {

void SpeechPlayableMixer::ProcessFrame(std::span<const engine::PlayableInput> inputs) {
    // A track without clips has no speaker and no line of its own to end: ending "its"
    // speaker's line would end the narrator's.
    if (inputs.empty()) return;
    if (!speakerSet) {
        if (const auto* first = dynamic_cast<const SpeechPlayableBehaviour*>(inputs[0].behaviour))
            speaker = first->Speaker();
        speakerSet = true;
    }
    const bool anyActive =
        std::any_of(inputs.begin(), inputs.end(),
                    [](const engine::PlayableInput& i) { return i.weight > 0.0f; });
    if (anyActive) return;
    if (playbackMode == SpeechTrackPlaybackMode::ClipDuration) StopSpeaking();
}

void SpeechPlayableMixer::OnGraphStop(std::span<const engine::PlayableInput> inputs) {
    if (speakerSet && !inputs.empty()) StopSpeaking();
}

void SpeechPlayableMixer::StopSpeaking() {
    if (Dialog* dialog = KickStarter::dialog()) dialog->EndSpeechByCharacter(speaker.get());
}

}  // namespace QV
