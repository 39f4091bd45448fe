/*
 * Turns spreadsheet XML into a text grid and writes sheets of rows back out as such a workbook.
 * Reading strips the element prefix, parses the text, copies the nodes into plain structs, joins
 * the worksheets into one list of rows and finally transposes it, so the result is indexed by
 * column and then row. Writing goes by row and can spread a long sheet over several worksheets
 * that each repeat the first row; reading drops that repeated row again. The functions share no
 * state.
 */
#include "qv/speech/SMLReader.h"

#include <pugixml.hpp>

#include "qv/core/QVDebug.h"

namespace QV {

namespace {

// Drops the ss: prefix from opening and closing tags, because ReadWorkbook looks elements up by
// bare names. Attributes such as ss:Index keep theirs.
std::string StripPrefix(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 4, "<ss:") == 0) {
            // Advances by one less than the match length, since the loop's own increment takes the
            // last character.
            out += '<';
            i += 3;
        } else if (text.compare(i, 5, "</ss:") == 0) {
            out += "</";
            i += 4;
        } else {
            out += text[i];
        }
    }
    return out;
}

WorkbookXml ReadWorkbook(const pugi::xml_node& workbook) {
    WorkbookXml book;
    for (const pugi::xml_node sheetNode : workbook.children("Worksheet")) {
        WorksheetXml& sheet = book.Worksheets.emplace_back();
        for (const pugi::xml_node rowNode : sheetNode.child("Table").children("Row")) {
            RowXml& row = sheet.Table.Rows.emplace_back();
            for (const pugi::xml_node cellNode : rowNode.children("Cell")) {
                // A cell without Data still adds an empty string, as pugixml yields "" for a
                // missing node, so later cells keep their column.
                row.Cells.push_back({cellNode.child("Data").child_value()});
            }
        }
    }
    return book;
}

// "&" first, so the entities written for "<" and ">" are not escaped again.
void AppendEscaped(std::string& out, const std::string& text) {
    // Each character is examined once and the output is never rescanned, so an ampersand that
    // begins an entity stays as written.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
}

void WriteSheet(std::string& out, const SMLReader::Sheet& sheet, int number) {
    // The first row sets the width: shorter rows are padded with empty cells, longer ones are cut.
    const size_t columns = sheet.empty() ? 0 : sheet[0].size();
    out += "<Worksheet ss:Name=\"Sheet" + std::to_string(number) + "\">\n";
    out += "<Names>\n</Names>\n";
    out += "<Table ss:ExpandedColumnCount=\"" + std::to_string(columns) +
           "\" ss:ExpandedRowCount=\"" + std::to_string(sheet.size()) +
           "\" x:FullColumns=\"1\" x:FullRows=\"1\" ss:DefaultColumnWidth=\"66\" "
           "ss:DefaultRowHeight=\"12.75\">\n";
    for (size_t r = 0; r < sheet.size(); ++r) {
        out += "<Row ss:Index=\"" + std::to_string(r + 1) + "\">\n";
        for (size_t c = 0; c < columns; ++c) {
            out += "<Cell>\n<Data ss:Type=\"String\">";
            if (c < sheet[r].size()) AppendEscaped(out, sheet[r][c]);
            out += "</Data>\n</Cell>\n";
        }
        out += "</Row>\n";
    }
    out += "</Table>\n</Worksheet>\n";
}

}  // namespace

std::optional<TextGrid> SMLReader::SplitXMLGrid(std::string_view xmlText) {
    const std::string text = StripPrefix(xmlText);
    pugi::xml_document document;
    // Default parsing skips any document type declaration: no entity of it is expanded.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // The offset counts in the stripped text, so it can be smaller than the position in
        // xmlText.
        QVDebug::LogWarning(std::string("Error importing XML file, exception: ") +
                            result.description() + " at offset " + std::to_string(result.offset));
        return std::nullopt;
    }
    const WorkbookXml book = ReadWorkbook(document.child("Workbook"));
    if (book.Worksheets.empty()) return TextGrid();

    std::vector<std::vector<std::string>> rows;
    for (size_t s = 0; s < book.Worksheets.size(); ++s) {
        const std::vector<RowXml>& sheetRows = book.Worksheets[s].Table.Rows;
        if (sheetRows.empty()) continue;
        const size_t width = sheetRows[0].Cells.size();
        // Sheets after the first skip their first row, the repeated heading: sheets of 3 and 2
        // rows give 4 rows.
        for (size_t r = s == 0 ? 0 : 1; r < sheetRows.size(); ++r) {
            std::vector<std::string>& row = rows.emplace_back(width);
            for (size_t c = 0; c < width && c < sheetRows[r].Cells.size(); ++c) {
                row[c] = sheetRows[r].Cells[c].Data;
            }
        }
    }
    if (rows.empty()) return TextGrid();
    const size_t columns = rows[0].size();
    TextGrid grid(columns, std::vector<std::string>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        // Rows from a narrower later sheet leave their remaining cells empty; columns beyond the
        // first row's width are dropped.
        for (size_t c = 0; c < columns && c < rows[r].size(); ++c) {
            grid[c][r] = std::move(rows[r][c]);
        }
    }
    return grid;
}

std::string SMLReader::CreateXMLGrid(const Sheet& contents, int maxRows) {
    return CreateXMLGrid(std::vector<Sheet>{contents}, maxRows);
}

std::string SMLReader::CreateXMLGrid(const std::vector<Sheet>& contentsArray, int maxRows) {
    std::vector<Sheet> sheets = contentsArray;
    // A limit of 1 or less means no splitting. With 1, the remainder plus the copied heading would
    // never shrink and the loop would not end.
    if (maxRows > 1) {
        const size_t limit = static_cast<size_t>(maxRows);
        for (size_t s = 0; s < sheets.size(); ++s) {
            if (sheets[s].size() <= limit) continue;
            Sheet next;
            // Copied, not moved, because the heading also stays in the current sheet.
            next.push_back(sheets[s][0]);
            next.insert(next.end(), std::make_move_iterator(sheets[s].begin() + limit),
                        std::make_move_iterator(sheets[s].end()));
            sheets[s].resize(limit);
            // Inserted directly behind the current sheet, so the loop visits it next and splits it
            // again if needed. With maxRows 3, a heading and 5 rows become sheets of 3, 3 and 2
            // rows.
            sheets.insert(sheets.begin() + static_cast<long>(s) + 1, std::move(next));
        }
    }
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:html=\"http://www.w3.org/TR/REC-html40\">\n";
    for (size_t s = 0; s < sheets.size(); ++s) WriteSheet(out, sheets[s], static_cast<int>(s) + 1);
    out += "</Workbook>\n";
    return out;
}

}  // namespace QV
