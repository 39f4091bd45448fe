#include "qv/speech/CSVReader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace QV {

namespace {

// A field that starts and ends with a double quote loses both; doubled quotes become one.
// Written into `out`, whose storage is reused from line to line.
void Unquote(std::string_view field, std::string& out) {
    if (!field.empty() && field.front() == '"' && field.back() == '"') {
        field = field.size() == 1 ? std::string_view() : field.substr(1, field.size() - 2);
    }
    if (field.find('"') == std::string_view::npos) {
        out.assign(field);
        return;
    }
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        out += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
    }
}

// The lines of the text with "\r\n" and then "\r" read as "\n"; empty lines dropped.
std::vector<std::string_view> SplitLines(std::string_view text, std::string& normalised) {
    normalised.clear();
    normalised.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            normalised += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            normalised += text[i];
        }
    }
    std::vector<std::string_view> lines;
    std::string_view rest = normalised;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

void CSVReader::SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
    size_t count = 0;
    // The strings already in `fields` are written over, so a caller splitting many lines
    // into one vector allocates only while its lines grow.
    auto add = [&fields, &count](std::string_view field) {
        if (count == fields.size()) fields.emplace_back();
        Unquote(field, fields[count++]);
    };
    // A comma splits when an even number of quotes follows it on the line: with the line's
    // total counted first, the quotes after each comma are known without looking ahead.
    const auto totalQuotes = std::count(line.begin(), line.end(), '"');
    long quotesSeen = 0;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            ++quotesSeen;
        } else if (line[i] == ',' && (totalQuotes - quotesSeen) % 2 == 0) {
            add(line.substr(start, i - start));
            start = i + 1;
        }
    }
    add(line.substr(start));
    fields.resize(count);
}

std::optional<TextGrid> CSVReader::SplitCsvGrid(std::string_view csvText) {
    std::string normalised;
    const std::vector<std::string_view> lines = SplitLines(csvText, normalised);
    if (lines.empty()) return std::nullopt;

    std::vector<std::string> fields;
    SplitCsvLine(lines[0], fields);
    const size_t columns = fields.size();
    TextGrid grid(columns + 1, std::vector<std::string>(lines.size() + 1));
    for (size_t row = 0; row < lines.size(); ++row) {
        if (row > 0) SplitCsvLine(lines[row], fields);
        const size_t present = std::min(fields.size(), columns);
        for (size_t column = 0; column < present; ++column) {
            grid[column][row] = std::move(fields[column]);
        }
        for (size_t missing = present; missing < columns; ++missing) {
            engine::Log::Warning("Error importing file row: " + std::to_string(row) +
                                 ", line ID: " + grid[0][row] + " - its column count (" +
                                 std::to_string(fields.size()) + ") differs from the header + (" +
                                 std::to_string(columns) + "). Skipping.");
        }
    }
    return grid;
}

std::string CSVReader::CreateCSVGrid(const std::vector<std::vector<std::string>>& contents) {
    std::string out;
    std::string cell;
    for (const std::vector<std::string>& row : contents) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += ',';
            cell.clear();
            const std::string& text = row[i];
            for (size_t k = 0; k < text.size(); ++k) {
                if (text[k] == '\r' || text[k] == '\n') {
                    cell += "[break]";
                    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
                } else {
                    cell += text[k];
                }
            }
            if (cell.find_first_of(",\"") == std::string::npos) {
                out += cell;
                continue;
            }
            out += '"';
            for (char c : cell) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += '\n';
    }
    return out;
}

}  // namespace QV
