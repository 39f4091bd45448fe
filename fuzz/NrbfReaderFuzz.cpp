// libFuzzer target for the binary record reader (and the save-text layers in front of it):
// any input must give a value or an error, within bounded memory, never a crash.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/formats/GzipCodec.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfText.h"
#include "engine/formats/NrbfWriter.h"
#include "tests/engine/formats/NrbfTestRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    engine::NrbfReader reader;
    if (auto record = reader.Read<nrbftest::Record>(bytes)) {
        // Whatever reads must write again.
        engine::NrbfWriter writer;
        (void)writer.Write(*record);
    }
    (void)reader.Read<nrbftest::LeafList>(bytes);
    (void)reader.Read<nrbftest::Node>(bytes);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::NrbfText::Read<nrbftest::Record>(text);
    (void)engine::GzipCodec::DecompressText(text);
    return 0;
}
