// Text-token conversion: a speech line with three tokens and one with none. Until variables
// and parameters can answer, ConvertTokens leaves the tokens in place, so the line is also
// measured through the scanner with a source that resolves all three.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/core/Host.h"
#include "qv/core/QuelGame.h"
#include "qv/core/TokenReplacer.h"

namespace {

const std::string kThreeTokens =
    "Well, [var:3], the [localvar:1] is behind [var:12]. Be quick about it.";
const std::string kNoTokens = "Well, traveller, the key is behind the barrel. Be quick about it.";

void BM_ConvertTokensThree(benchmark::State& state) {
    engine::Host host;
    for (auto _ : state) benchmark::DoNotOptimize(QV::QuelGame::ConvertTokens(kThreeTokens));
}
BENCHMARK(BM_ConvertTokensThree);

void BM_ConvertTokensNone(benchmark::State& state) {
    engine::Host host;
    for (auto _ : state) benchmark::DoNotOptimize(QV::QuelGame::ConvertTokens(kNoTokens));
}
BENCHMARK(BM_ConvertTokensNone);

class Answers : public QV::TokenSource {
public:
    std::optional<std::string> GlobalVariableText(int id) override {
        return id == 3 ? "Marguerite" : "the old barrel";
    }
    std::optional<std::string> LocalVariableText(int) override { return "cellar key"; }
};

void BM_ReplaceThreeResolved(benchmark::State& state) {
    Answers answers;
    for (auto _ : state)
        benchmark::DoNotOptimize(QV::TokenReplacer::Replace(kThreeTokens, answers));
}
BENCHMARK(BM_ReplaceThreeResolved);

// Save-text escaping of a text full of separators, at two sizes: the time per separator
// stays flat when it grows with the text.
void BM_SaveTextEscaping(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += (i % 2 == 0) ? "a|" : "b:";
    for (auto _ : state) {
        const std::string saved = QV::QuelGame::PrepareStringForSaving(text);
        benchmark::DoNotOptimize(QV::QuelGame::PrepareStringForLoading(saved));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveTextEscaping)->Arg(2000)->Arg(200000);

}  // namespace

BENCHMARK_MAIN();
