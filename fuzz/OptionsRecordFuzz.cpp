// libFuzzer target for a stored options record: any text must either decode into a record
// that writes a text which reads back to the same bytes, or be refused with a reason, never a
// crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "qv/save/Serializer.h"
#include "qv/save/records/OptionsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::DecodeResult<QV::OptionsData> read = QV::Serializer::DeserializeOptionsData(text);
    if (!read) {
        if (read.error().empty()) __builtin_trap();
        return 0;
    }
    (void)read->GetPreviousSaveIDs();
    const std::string written = QV::Serializer::SerializeObject(*read, true);
    engine::DecodeResult<QV::OptionsData> again = QV::Serializer::DeserializeOptionsData(written);
    if (!again || QV::Serializer::SerializeObject(*again, true) != written) __builtin_trap();
    return 0;
}
