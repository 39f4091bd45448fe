// Cost of writing and reading a save-sized record: binary record stream, Base64 and gzip.

#include <benchmark/benchmark.h>

#include "engine/formats/Base64.h"
#include "engine/formats/GzipCodec.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "tests/engine/formats/NrbfTestRecords.h"

namespace {

using namespace engine;
using namespace nrbftest;

// Builds 300 leaves, points and numbers from the loop index alone, so the benchmarks here work on
// equal data.
Record SaveSizedRecord() {
    Record r;
    r.text = "A typical save carries a few hundred records";
    for (int i = 0; i < 300; ++i) {
        r.leaves.push_back(L(i, "Object" + std::to_string(i)));
        r.points.push_back(P(static_cast<float>(i) * 0.5f, i, Mood::Calm, "tag"));
        r.numbers.push_back(i);
    }
    return r;
}

void BM_WriteRecord(benchmark::State& state) {
    const Record r = SaveSizedRecord();
    // The writer lives outside the loop, so its construction is not timed and it is reused between
    // writes.
    NrbfWriter writer;
    for (auto _ : state) benchmark::DoNotOptimize(writer.Write(r));
}
BENCHMARK(BM_WriteRecord);

void BM_ReadRecord(benchmark::State& state) {
    // The stream is made once before timing; the loop measures reading alone.
    const std::vector<uint8_t> bytes = NrbfWriter().Write(SaveSizedRecord());
    NrbfReader reader;
    for (auto _ : state) benchmark::DoNotOptimize(reader.Read<Record>(bytes));
}
BENCHMARK(BM_ReadRecord);

void BM_Base64AndGzip(benchmark::State& state) {
    const std::vector<uint8_t> bytes = NrbfWriter().Write(SaveSizedRecord());
    const std::string text = Base64::Encode(bytes);
    // Encoding to Base64 happened once above, so an iteration times a gzip round trip: compressing
    // the text and unpacking it again.
    for (auto _ : state) {
        std::string packed = GzipCodec::CompressText(text);
        benchmark::DoNotOptimize(GzipCodec::DecompressText(packed));
    }
}
BENCHMARK(BM_Base64AndGzip);

}  // namespace

BENCHMARK_MAIN();
