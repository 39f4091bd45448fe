#include "qv/save/remember/RememberFootstepSounds.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/core/AssetLoader.h"
#include "qv/save/SaveText.h"
#include "qv/save/remember/FootstepSoundData.h"

namespace QV {

namespace {

using ClipList = std::vector<engine::Ref<engine::AudioClip>>;

// The separator follows every written clip but the list's last entry, so a list ending in an
// empty slot ends with "|".
std::string ClipsText(const ClipList& clips) {
    std::string text;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i]) continue;
        text += AssetLoader::GetAssetInstanceID(clips[i].get());
        if (i + 1 < clips.size()) text += "|";
    }
    return text;
}

// Clips that are no longer found leave the current list as it is.
void LoadClips(ClipList& clips, const std::string& text) {
    ClipList found;
    for (std::string_view piece : SaveText::Split(text, '|')) {
        if (piece.empty()) continue;
        if (engine::AudioClip* clip = AssetLoader::RetrieveAudioClip(std::string(piece)))
            found.emplace_back(clip);
    }
    if (!found.empty()) clips = std::move(found);
}

}  // namespace

FootstepSounds* RememberFootstepSounds::Target() {
    if (!footstepSounds) footstepSounds = GetComponent<FootstepSounds>();
    return footstepSounds.get();
}

std::string RememberFootstepSounds::SaveData() {
    FootstepSoundData data;
    if (const FootstepSounds* sounds = Target()) {
        data.walkSounds = ClipsText(sounds->footstepSounds);
        data.runSounds = ClipsText(sounds->runSounds);
    }
    return SaveRecord(data);
}

void RememberFootstepSounds::LoadData(const std::string& stringData) {
    FootstepSounds* sounds = Target();
    if (!sounds) return;
    auto data = LoadRecord<FootstepSoundData>(stringData);
    if (!data) return;
    LoadClips(sounds->footstepSounds, data->walkSounds);
    LoadClips(sounds->runSounds, data->runSounds);
}

}  // namespace QV
