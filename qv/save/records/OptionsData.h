#pragma once
// One profile's options: text and voice language, subtitles, the three volumes, the
// option-linked variables and the bookkeeping of its save slots. Fields are in stored order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

class OptionsData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.OptionsData";

    int language = 0;
    int voiceLanguage = 0;
    bool showSubtitles = false;
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1.0f;
    std::string linkedVariables;
    std::string saveFileNames;
    int lastSaveID = -1;
    std::string previousSaveIDs;
    std::string label;
    int ID = 0;

    OptionsData() : OptionsData(0) {}
    explicit OptionsData(int _ID);
    OptionsData(int _language, int _voiceLanguage, bool _showSubtitles, float _sfxVolume,
                float _musicVolume, float _speechVolume, int _ID);
    // The choices of another record, with no save history, under a new ID.
    OptionsData(const OptionsData& other, int _ID);
    OptionsData(const OptionsData&) = default;
    OptionsData& operator=(const OptionsData&) = default;

    // The parts of previousSaveIDs that read as integers, in order.
    std::vector<int> GetPreviousSaveIDs() const;
    void SetPreviousSaveIDs(const std::vector<int>& saveIDs);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(language);
        QV_FIELD(voiceLanguage);
        QV_FIELD(showSubtitles);
        QV_FIELD(sfxVolume);
        QV_FIELD(musicVolume);
        QV_FIELD(speechVolume);
        QV_FIELD(linkedVariables);
        QV_FIELD(saveFileNames);
        QV_FIELD(lastSaveID);
        QV_FIELD(previousSaveIDs);
        QV_FIELD(label);
        QV_FIELD(ID);
    }
};

}  // namespace QV
