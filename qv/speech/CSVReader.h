#pragma once
// Comma-separated text to a grid of cells and back. A grid is indexed [column][row]; row 0
// is the header, and the grid read from text is one column and one row larger than the data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

using TextGrid = std::vector<std::vector<std::string>>;

class CSVReader {
public:
    // None for a text without rows. Rows shorter than the header are warned about on the
    // engine console, one warning per missing column, and keep the cells they have.
    static std::optional<TextGrid> SplitCsvGrid(std::string_view csvText);
    // One line per row; cells with a comma or a double quote are quoted, and line breaks in
    // a cell are written as "[break]" so that the cell stays on its row.
    static std::string CreateCSVGrid(const std::vector<std::vector<std::string>>& contents);

    // The fields of one line (no line breaks in it), unquoted.
    static void SplitCsvLine(std::string_view line, std::vector<std::string>& fields);
};

}  // namespace QV
