// libFuzzer target for the comma-separated reader: any text splits without a crash, and a
// grid of two or more columns written back as text reads back to the same cells.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "qv/speech/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetStderr(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto grid = QV::CSVReader::SplitCsvGrid(text);
    if (!grid || grid->size() < 3) return 0;
    const size_t columns = grid->size() - 1, rows = (*grid)[0].size() - 1;
    std::vector<std::vector<std::string>> contents(rows, std::vector<std::string>(columns));
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < columns; ++c) contents[r][c] = (*grid)[c][r];
    const auto again = QV::CSVReader::SplitCsvGrid(QV::CSVReader::CreateCSVGrid(contents));
    if (!again || *again != *grid) __builtin_trap();
    return 0;
}
