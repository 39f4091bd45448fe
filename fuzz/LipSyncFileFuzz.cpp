// libFuzzer target for the lip-sync readers: any phoneme file or line text gives shapes whose
// frames are groups of the phoneme list, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qv/speech/LipSyncReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> phonemes = {"", "AH/AA/AE", "B/M/P", "EE/IY", "O/"};
    std::vector<QV::LipSyncShape> shapes;
    QV::LipSyncReaders::ReadPamelaFile(shapes, text, phonemes, 1.0f);
    QV::LipSyncReaders::ReadSapiFile(shapes, text, phonemes, 1.0f);
    QV::LipSyncReaders::ReadPapagayoFile(shapes, text, phonemes, 1.0f);
    QV::LipSyncReaders::FromSpeechText(shapes, text, phonemes, 1.0f, 2.0f);
    for (const QV::LipSyncShape& s : shapes) {
        if (s.frame < 0 || s.frame >= static_cast<int>(phonemes.size())) __builtin_trap();
    }
    return 0;
}
