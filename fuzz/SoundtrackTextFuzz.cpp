// libFuzzer target for the music and ambience save texts: any queue and positions text loads
// without a crash, and what is loaded saves as text that loads back to the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "qv/speech/Soundtrack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three texts separated by NUL bytes: old positions, last queue, queue.
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    for (std::string& part : parts) {
        const size_t end = input.find('\0');
        part = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    QV::Soundtrack player;
    player.LoadMainData(0, parts[0], 0, parts[1], parts[2]);
    const std::string queue = player.CreateTimesampleString();
    const std::string last = player.CreateLastSoundtrackString();
    const std::string old = player.CreateOldTimesampleString();
    QV::Soundtrack again;
    again.LoadMainData(0, old, 0, last, queue);
    if (again.CreateTimesampleString() != queue || again.CreateLastSoundtrackString() != last ||
        again.CreateOldTimesampleString() != old)
        __builtin_trap();
    return 0;
}
