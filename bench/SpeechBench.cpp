// Speech costs. A frame of a scrolling 1,000-character line with 40 rich-text tags and 30
// tokens, against re-parsing the line every frame (the line parses once; per frame only the
// visible portion is rebuilt when the revealed character changes). And translated-text
// lookups in a database of 50,000 lines in 12 languages, against scanning the lines.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/time/Clock.h"
#include "qv/core/KickStarter.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"

namespace {

// 20 bold pairs (40 tags) and 30 waits over about 1,000 characters of text.
std::string LongLine() {
    std::string text;
    for (int i = 0; i < 30; ++i) {
        if (i < 20) {
            text += "<b>bold words</b> and then some plain words follow";
        } else {
            text += " and then some more plain words follow, and again";
        }
        text += "[wait:0]";
    }
    return text;
}

struct LineRig {
    engine::Host host;
    QV::SpeechManager settings;
    std::string text = LongLine();

    LineRig() {
        settings.scrollNarration = true;
        settings.minimumDisplayTime = 1.0e9f;  // the line never ends by time
        QV::KickStarter::speechManager(&settings);
        host.clock().BeginFrame(1.0f / 60.0f);
    }
    ~LineRig() { QV::KickStarter::speechManager(nullptr); }
};

// Scrolls again from the start once the whole line is shown.
void Rewind(QV::Speech& line) {
    if (line.scrollAmount < 1.0f) return;
    line.SetCharIndex(0);
    line.gapIndex = 0;
}

void BM_LineFrame(benchmark::State& state) {
    LineRig rig;
    QV::Speech line(nullptr, rig.text, -1, true, false, false);
    for (auto _ : state) {
        line.UpdateDisplay();
        Rewind(line);
        benchmark::DoNotOptimize(line.displayText.data());
    }
}
BENCHMARK(BM_LineFrame);

void BM_LineFrameReparsed(benchmark::State& state) {
    LineRig rig;
    QV::Speech line(nullptr, rig.text, -1, true, false, false);
    for (auto _ : state) {
        line.ReplaceDisplayText(rig.text, false);
        line.UpdateDisplay();
        Rewind(line);
        benchmark::DoNotOptimize(line.displayText.data());
    }
}
BENCHMARK(BM_LineFrameReparsed);

constexpr int kLines = 50000;
constexpr int kLanguages = 12;

struct DatabaseRig {
    engine::Host host;
    QV::SpeechManager settings;
    QV::RuntimeLanguages* languages = nullptr;

    DatabaseRig() {
        for (int l = 0; l < kLanguages; ++l) {
            settings.Languages.emplace_back(fmt::format("L{}", l), false, "", "");
        }
        settings.lines.resize(kLines);
        for (int i = 0; i < kLines; ++i) {
            QV::SpeechLine& line = settings.lines[static_cast<size_t>(i)];
            line.lineID = i * 3;  // IDs with gaps, as a database grows
            line.text = fmt::format("Line number {}", i);
            for (int l = 1; l < kLanguages; ++l) {
                line.translationText.push_back(fmt::format("Translation {} of {}", l, i));
            }
        }
        QV::KickStarter::speechManager(&settings);
        languages = host.CreateGameObject("Languages")->AddComponent<QV::RuntimeLanguages>();
        languages->languages = settings.Languages;
        languages->SpeechLinesDictionary();
    }
    ~DatabaseRig() { QV::KickStarter::speechManager(nullptr); }
};

void BM_GetTranslation(benchmark::State& state) {
    DatabaseRig rig;
    const std::string original = "An original text";
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % kLines;
        benchmark::DoNotOptimize(rig.languages->GetTranslation(original, i * 3, 1 + i % 11).data());
    }
}
BENCHMARK(BM_GetTranslation);

void BM_ScanLines(benchmark::State& state) {
    DatabaseRig rig;
    int i = 0;
    for (auto _ : state) {
        i = (i + 7919) % kLines;
        const int lineID = i * 3;
        const auto& lines = rig.settings.lines;
        const auto it = std::find_if(lines.begin(), lines.end(), [lineID](const QV::SpeechLine& l) {
            return l.lineID == lineID;
        });
        benchmark::DoNotOptimize(it->translationText[static_cast<size_t>(i % 11)].data());
    }
}
BENCHMARK(BM_ScanLines);

}  // namespace

BENCHMARK_MAIN();
