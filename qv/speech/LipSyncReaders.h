#pragma once
// The builders of a line's mouth-shape timeline: shapes guessed from the letters of its text,
// and the readers of the three phoneme-timing file formats (Pamela, SAPI, Papagayo). Each adds
// shapes to a list; a shape's frame is the index of the speech settings' phoneme group it
// matches (0, the rest shape, when none does). Lines of a file that do not fit are skipped.

#include <string>
#include <string_view>
#include <vector>

#include "qv/speech/LipSyncShape.h"

namespace QV {

class LipSyncReaders {
public:
    // `phonemes` are the settings' groups ("AH/AA/AE"); `speed` divides every time.
    // With a voice clip of `clipLength` seconds (0: none) the shapes spread over the clip.
    static void FromSpeechText(std::vector<LipSyncShape>& shapes, std::string_view text,
                               const std::vector<std::string>& phonemes, float speed,
                               float clipLength);
    static void ReadPamelaFile(std::vector<LipSyncShape>& shapes, std::string_view file,
                               const std::vector<std::string>& phonemes, float speed);
    static void ReadSapiFile(std::vector<LipSyncShape>& shapes, std::string_view file,
                             const std::vector<std::string>& phonemes, float speed);
    static void ReadPapagayoFile(std::vector<LipSyncShape>& shapes, std::string_view file,
                                 const std::vector<std::string>& phonemes, float speed);

    // The text without "<...>" and then "[...]" spans.
    static std::string RemoveTags(std::string text);
    // A file's lines, cut at "\r\n", "\r" and "\n".
    static std::vector<std::string_view> Lines(std::string_view file);
    // The shapes of the first group with a spelling equal to `phoneme`, else a rest shape.
    static void LookUp(std::vector<LipSyncShape>& shapes, std::string_view phoneme, float time,
                       const std::vector<std::string>& phonemes, float speed, float fps,
                       bool onlyGroupsContaining = false);
};

}  // namespace QV
