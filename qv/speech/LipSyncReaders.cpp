/*
 * Turns a line's text or a phoneme-timing file into mouth shapes that are appended to the caller's
 * list. The three file readers share one path: Lines cuts the file, each reader picks a time and a
 * phoneme out of a line, and LookUp finds the matching group. FromSpeechText does its own matching
 * on whole Unicode characters instead. Times are handed on in frames of the format's rate, and the
 * LipSyncShape constructor turns them into game time.
 */
#include "qv/speech/LipSyncReaders.h"

#include <algorithm>
#include <cmath>

#include "engine/formats/FloatText.h"
#include "engine/formats/Utf8.h"

namespace QV {

namespace {

constexpr float kTextFps = 15.0f;
constexpr float kPamelaFps = 24.0f;
constexpr float kSapiFps = 60.0f;
constexpr float kPapagayoFps = 24.0f;

// Lowers only A to Z, so the bytes of a multi-byte UTF-8 character pass through unchanged. It
// serves both byte strings and UTF-32 text, and the length stays the same.
template <class S>
S Lower(S text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<typename S::value_type>(c - 'A' + 'a');
    }
    return text;
}

// Empty parts are passed on too: "a//b" gives "a", "" and "b", and an empty text gives one empty
// part. Callers that need a filled field must check for it.
template <class S, class F>
void ForEachPart(const S& text, typename S::value_type separator, F&& f) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        f(text.substr(start, end == S::npos ? S::npos : end - start));
        if (end == S::npos) return;
        start = end + 1;
    }
}

std::vector<std::string_view> SplitAtBlanks(std::string_view line) {
    std::vector<std::string_view> fields;
    ForEachPart(line, ' ', [&](std::string_view f) { fields.push_back(f); });
    return fields;
}

// A number read from a file; false when it is not one (or not finite).
bool ReadNumber(std::string_view text, float& value) {
    // The value is written only on success, so a caller's default survives a refused number.
    const auto parsed = engine::FloatText::ParseFloat(text);
    if (!parsed || !std::isfinite(*parsed)) return false;
    value = *parsed;
    return true;
}

// A time read from a file: 0 when it does not read; one that is not finite is kept, for the
// timeline to drop.
float ReadTime(std::string_view text) {
    const auto parsed = engine::FloatText::ParseFloat(text);
    return parsed ? *parsed : 0.0f;
}

}  // namespace

// The views point into the file's text, which must outlive them. Empty lines in the middle are
// kept, while a break at the very end adds no further line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> LipSyncReaders::Lines(std::string_view file) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] != '\r' && file[i] != '\n') continue;
        lines.push_back(file.substr(start, i - start));
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < file.size()) lines.push_back(file.substr(start));
    return lines;
}

void LipSyncReaders::LookUp(std::vector<LipSyncShape>& shapes, std::string_view phoneme, float time,
                            const std::vector<std::string>& phonemes, float speed, float fps,
                            bool onlyGroupsContaining) {
    // The phoneme must arrive in lower case, since only the groups are lowered here. A group with
    // an equal spelling also contains it, so onlyGroupsContaining skips groups early without
    // changing the outcome. The search ends after the first matching group, but a spelling listed
    // twice in that group adds two shapes.
    for (size_t frame = 0; frame < phonemes.size(); ++frame) {
        const std::string group = Lower(phonemes[frame]);
        if (onlyGroupsContaining && group.find(phoneme) == std::string::npos) continue;
        bool found = false;
        ForEachPart(std::string_view(group), '/', [&](std::string_view part) {
            if (part != phoneme) return;
            shapes.emplace_back(static_cast<int>(frame), time, speed, fps);
            found = true;
        });
        if (found) return;
    }
    shapes.emplace_back(0, time, speed, fps);
}

std::string LipSyncReaders::RemoveTags(std::string text) {
    // Each pass removes the first span, so "<b>Hi</b>" becomes "Hi" in two passes. A closing mark
    // ahead of the first opening one ends the work for that pair: "3 > 2 <b>" stays as it is.
    for (const auto& [open, close] : {std::pair{'<', '>'}, std::pair{'[', ']'}}) {
        while (true) {
            const size_t from = text.find(open);
            const size_t to = text.find(close);
            if (from == std::string::npos || to == std::string::npos || from > to) break;
            text.erase(from, to - from + 1);
        }
    }
    return text;
}

void LipSyncReaders::FromSpeechText(std::vector<LipSyncShape>& shapes, std::string_view text,
                                    const std::vector<std::string>& phonemes, float speed,
                                    float clipLength) {
    const std::u32string chars = engine::Utf8ToUtf32(RemoveTags(std::string(text)));
    const size_t length = chars.size();
    // Leaves before the scale is worked out, which divides by a duration made from this length.
    if (length == 0) return;
    std::vector<std::vector<std::u32string>> groups;
    for (const std::string& group : phonemes) {
        std::vector<std::u32string> parts;
        ForEachPart(Lower(engine::Utf8ToUtf32(group)), U'/',
                    [&](std::u32string part) { parts.push_back(part); });
        groups.push_back(std::move(parts));
    }
    // With a voice the shapes spread over the clip's length.
    const float scale =
        clipLength > 0.0f ? clipLength / (static_cast<float>(length) / speed / kTextFps) : 1.0f;

    // The index i doubles as a time in frames of 15 a second. With 30 characters at speed 1 and a
    // clip of 4 seconds, scale is 4 / (30 / 15) = 2, so character 15 starts at 15 * 2 / 15 = 2
    // seconds, halfway through the clip.
    size_t i = 0;
    while (i < length) {
        // The first candidate has at most five characters and stays inside the text: with three
        // left, n begins at 3.
        long n = static_cast<long>(std::min<size_t>(5, length - i));
        while (n > 0) {
            const std::u32string candidate = Lower(chars.substr(i, static_cast<size_t>(n)));
            for (size_t frame = 0; frame < groups.size(); ++frame) {
                for (const std::u32string& part : groups[frame]) {
                    if (part != candidate) continue;
                    shapes.emplace_back(static_cast<int>(frame), static_cast<float>(i) * scale,
                                        speed, kTextFps);
                    i += static_cast<size_t>(n);
                    n = static_cast<long>(std::min<size_t>(5, length - i));
                    break;
                }
            }
            --n;
        }
        // A character that matches no spelling becomes a rest shape and moves i on, without which
        // the outer loop would not end. Once the text is used up, n falls from 0 to -1, so no
        // shape is added past its end.
        if (n == 0) {
            shapes.emplace_back(0, static_cast<float>(i) * scale, speed, kTextFps);
            ++i;
        }
    }
}

void LipSyncReaders::ReadPamelaFile(std::vector<LipSyncShape>& shapes, std::string_view file,
                                    const std::vector<std::string>& phonemes, float speed) {
    float fps = kPamelaFps;
    bool inSpeech = false;
    for (std::string_view line : Lines(file)) {
        if (!inSpeech) {
            if (const size_t at = line.find("framespersecond:"); at != std::string_view::npos) {
                float value = 0.0f;
                // A rate of 0 or one that does not read keeps the one before.
                if (ReadNumber(line.substr(at + 16), value) && value > 0.0f) fps = value;
            }
            if (line.find("[Speech]") != std::string_view::npos) inSpeech = true;
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // The number before the colon is a frame count: at 24 frames per second, "12:AH0" gives 12
        // / 24 = 0.5 seconds at speed 1 and, with its last character dropped, the phoneme "ah".
        const float time = ReadTime(line.substr(0, colon));
        std::string phoneme = Lower(std::string(line.substr(colon + 1)));
        if (phoneme.size() <= 1) continue;  // nothing left once the last character goes
        phoneme.pop_back();
        LookUp(shapes, phoneme, time, phonemes, speed, fps);
    }
}

void LipSyncReaders::ReadSapiFile(std::vector<LipSyncShape>& shapes, std::string_view file,
                                  const std::vector<std::string>& phonemes, float speed) {
    for (std::string_view line : Lines(file)) {
        if (!line.starts_with("phn ")) continue;
        const std::vector<std::string_view> fields = SplitAtBlanks(line);
        // The time is the second field and the phoneme the fifth: "phn 30 45 0 AH" starts "ah" at
        // 30 / 60 = 0.5 seconds at speed 1. Two blanks in a row make an empty field, hence the
        // test for one.
        if (fields.size() < 5 || fields[4].empty()) continue;
        LookUp(shapes, Lower(std::string(fields[4])), ReadTime(fields[1]), phonemes, speed,
               kSapiFps, true);
    }
}

void LipSyncReaders::ReadPapagayoFile(std::vector<LipSyncShape>& shapes, std::string_view file,
                                      const std::vector<std::string>& phonemes, float speed) {
    for (std::string_view line : Lines(file)) {
        if (line.empty() || line.find("MohoSwitch") != std::string_view::npos) continue;
        const std::vector<std::string_view> fields = SplitAtBlanks(line);
        float frame = 0.0f;
        // A line must be exactly a frame number and a phoneme: "12 AI" starts "ai" at 12 / 24 =
        // 0.5 seconds at speed 1. A number that does not read drops the line, where the other two
        // readers would take time 0.
        if (fields.size() != 2 || fields[1].empty() || !ReadNumber(fields[0], frame)) continue;
        LookUp(shapes, Lower(std::string(fields[1])), frame, phonemes, speed, kPapagayoFps);
    }
}

}  // namespace QV
