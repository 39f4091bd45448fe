// Splitting comma-separated text: a 5,000-line, 10-column translation file through the grid
// reader, and one 200-field line against the plain form that counts the quotes after each
// comma afresh (quadratic in the line). The goal is a whole-file split under 20 ms and the
// line split at least 10 times faster than the rescanning form.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "qv/speech/CSVReader.h"

namespace {

std::string Line(int fields, int id) {
    std::string line = std::to_string(id);
    for (int f = 1; f < fields; ++f)
        line += f % 3 == 0 ? ",\"Text, with \"\"quotes\"\"\"" : ",Plain text of a line";
    return line;
}

void BM_CsvFile5000x10(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += Line(10, i) + "\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(QV::CSVReader::SplitCsvGrid(text));
}
BENCHMARK(BM_CsvFile5000x10)->Unit(benchmark::kMillisecond);

void BM_CsvLine200(benchmark::State& state) {
    const std::string line = Line(200, 1);
    std::vector<std::string> fields;
    for (auto _ : state) {
        QV::CSVReader::SplitCsvLine(line, fields);
        benchmark::DoNotOptimize(fields.data());
    }
}
BENCHMARK(BM_CsvLine200);

// The plain form: at each comma, count the quotes from there to the end of the line.
void RescanningSplit(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',') continue;
        long quotes = 0;
        for (size_t k = i + 1; k < line.size(); ++k) quotes += line[k] == '"';
        if (quotes % 2 == 0) {
            fields.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.emplace_back(line.substr(start));
}

void BM_CsvLine200Rescanning(benchmark::State& state) {
    const std::string line = Line(200, 1);
    std::vector<std::string> fields;
    for (auto _ : state) {
        RescanningSplit(line, fields);
        benchmark::DoNotOptimize(fields.data());
    }
}
BENCHMARK(BM_CsvLine200Rescanning);

}  // namespace

BENCHMARK_MAIN();
