#pragma once
// The text grid as a workbook in the XML Spreadsheet 2003 format, for the tools that export
// and import the text database. Reading needs no namespaces: the "ss:" element prefix is
// dropped first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qv/speech/CSVReader.h"

namespace QV {

// The workbook as read: element names as in the format.
struct CellXml {
    std::string Data;
};
struct RowXml {
    std::vector<CellXml> Cells;
};
struct TableXml {
    std::vector<RowXml> Rows;
};
struct WorksheetXml {
    std::vector<std::string> Names;
    TableXml Table;
};
struct WorkbookXml {
    std::vector<WorksheetXml> Worksheets;
    std::vector<std::string> XAttributes;
};

class SMLReader {
public:
    using Sheet = std::vector<std::vector<std::string>>;

    // None after a parse failure (logged as a warning); an empty grid for no worksheet.
    static std::optional<TextGrid> SplitXMLGrid(std::string_view xmlText);
    static std::string CreateXMLGrid(const Sheet& contents, int maxRows);
    static std::string CreateXMLGrid(const std::vector<Sheet>& contentsArray, int maxRows);
};

}  // namespace QV
