/*
 * Constructs option profiles and converts the list of earlier save IDs between a vector and the
 * semicolon-separated text kept in the record. The constructors here derive the label from the ID,
 * so settings copied under a new ID are relabelled too. Assigning ID later does not refresh the
 * label.
 */
#include "qv/save/records/OptionsData.h"

#include <charconv>

namespace QV {

namespace {
std::string ProfileLabel(int ID) {
    // IDs count from 0 but labels from 1, so ID 0 gives "Profile 1".
    return "Profile " + std::to_string(ID + 1);
}
}  // namespace

OptionsData::OptionsData(int _ID) : label(ProfileLabel(_ID)), ID(_ID) {}

OptionsData::OptionsData(int _language, int _voiceLanguage, bool _showSubtitles, float _sfxVolume,
                         float _musicVolume, float _speechVolume, int _ID)
    : language(_language),
      voiceLanguage(_voiceLanguage),
      showSubtitles(_showSubtitles),
      sfxVolume(_sfxVolume),
      musicVolume(_musicVolume),
      speechVolume(_speechVolume),
      label(ProfileLabel(_ID)),
      ID(_ID) {}

// lastSaveID and previousSaveIDs are left out of the list, so they take their defaults of -1 and
// empty text.
OptionsData::OptionsData(const OptionsData& other, int _ID)
    : language(other.language),
      voiceLanguage(other.voiceLanguage),
      showSubtitles(other.showSubtitles),
      sfxVolume(other.sfxVolume),
      musicVolume(other.musicVolume),
      speechVolume(other.speechVolume),
      linkedVariables(other.linkedVariables),
      saveFileNames(other.saveFileNames),
      label(ProfileLabel(_ID)),
      ID(_ID) {}

std::vector<int> OptionsData::GetPreviousSaveIDs() const {
    std::vector<int> ids;
    size_t start = 0;
    // For "3;x;7" the parts start at 0, 2 and 4 and give 3 and 7; the next start, 6, is past the
    // size of 5 and ends the loop.
    while (start <= previousSaveIDs.size()) {
        size_t end = previousSaveIDs.find(';', start);
        if (end == std::string::npos) end = previousSaveIDs.size();
        int value = 0;
        const char* first = previousSaveIDs.data() + start;
        const char* last = previousSaveIDs.data() + end;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // A part counts only if it is non-empty, fits an int and is read to its last character, so
        // "7a" is dropped whole.
        if (first != last && ec == std::errc() && ptr == last) ids.push_back(value);
        start = end + 1;
    }
    return ids;
}

void OptionsData::SetPreviousSaveIDs(const std::vector<int>& saveIDs) {
    previousSaveIDs.clear();
    for (size_t i = 0; i < saveIDs.size(); ++i) {
        if (i > 0) previousSaveIDs += ';';
        previousSaveIDs += std::to_string(saveIDs[i]);
    }
}

}  // namespace QV
