// libFuzzer target for the workbook reader: any text reads without a crash, and a grid it
// gives written back as a workbook reads again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "qv/speech/SMLReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetStderr(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto grid = QV::SMLReader::SplitXMLGrid(text);
    if (!grid || grid->empty()) return 0;
    const size_t columns = grid->size(), rows = (*grid)[0].size();
    QV::SMLReader::Sheet sheet(rows, std::vector<std::string>(columns));
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < columns; ++c) sheet[r][c] = (*grid)[c][r];
    if (!QV::SMLReader::SplitXMLGrid(QV::SMLReader::CreateXMLGrid(sheet, 2))) __builtin_trap();
    return 0;
}
