/*
 * Builds a per-scene account of a run out of two streams: the runner's calls, which say what is on
 * show, and the log entries that reach a sink held for the object's whole life. At opens or
 * extends the last section, and both Take and AddFrame write into that last section, so the order
 * of calls decides which scene a message or an image belongs to. Line and SheetName then turn a
 * finished section into text and a file name.
 */
#include "apps/qvplay/RunnerSceneReport.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

namespace qvplay {

namespace {

// At most this many tags are named in a summary line.
constexpr int kTagsShown = 6;
constexpr size_t kLastShown = 90;

// "Say" for "[Say] ...", empty for a message without a tag.
std::string_view TagOf(std::string_view message) {
    // The shortest message with a tag is three characters, such as "[A]"; "[]" is refused below
    // because its closing bracket is at index 1.
    if (message.size() < 3 || message[0] != '[') return {};
    const size_t end = message.find(']');
    if (end == std::string_view::npos || end == 1) return {};
    return message.substr(1, end - 1);
}

// The first line of a message, cut to a readable length.
std::string Shortened(std::string_view message) {
    // Without a newline find gives npos, and substr then keeps the whole message.
    message = message.substr(0, message.find('\n'));
    if (message.size() <= kLastShown) return std::string(message);
    return std::string(message.substr(0, kLastShown)) + "...";
}

}  // namespace

RunnerSceneReport::RunnerSceneReport() {
    // The sink captures this, so the object must stay at one address until the destructor removes
    // the sink by its id.
    sinkId_ = engine::Log::AddSink([this](const engine::LogEntry& entry) { Take(entry); });
}

RunnerSceneReport::~RunnerSceneReport() { engine::Log::RemoveSink(sinkId_); }

void RunnerSceneReport::At(const std::string& play, const std::string& scene, int frame) {
    // Only the last section is compared, so a scene shown again later gets a section of its own:
    // Title, Cellar, Title gives three.
    if (sections_.empty() || sections_.back().play != play || sections_.back().scene != scene) {
        Section section;
        section.play = play;
        section.scene = scene;
        section.firstFrame = frame;
        sections_.push_back(std::move(section));
    }
    sections_.back().lastFrame = frame;
}

void RunnerSceneReport::AddFrame(const engine::FrameImage& frame) {
    // Images that come before the first At have no section to go to and are dropped.
    if (!sections_.empty()) sections_.back().sheet.Add(frame);
}

void RunnerSceneReport::Take(const engine::LogEntry& entry) {
    // Messages starting with "qvplay:" are not counted, nor is anything logged before the first
    // section exists.
    if (sections_.empty() || entry.message.starts_with("qvplay:")) return;
    Section& section = sections_.back();
    ++section.messages;
    if (entry.type == engine::LogType::Warning) ++section.warnings;
    if (entry.type == engine::LogType::Error) ++section.errors;
    const std::string_view tag = TagOf(entry.message);
    // An untagged message has been counted above but leaves the tags and the last tagged message
    // as they were.
    if (tag.empty()) return;
    ++section.tags[std::string(tag)];
    section.lastTagged = Shortened(entry.message);
}

std::string RunnerSceneReport::Line(const Section& section) {
    std::string line = section.scene + " (" + section.play + "): frames " + std::to_string(section.firstFrame) +
                       "-" + std::to_string(section.lastFrame) + ", " + std::to_string(section.messages) +
                       " messages, " + std::to_string(section.warnings) + " warnings, " +
                       std::to_string(section.errors) + " errors";
    std::vector<std::pair<std::string, int>> tags(section.tags.begin(), section.tags.end());
    // The map yields tags in name order and the stable sort keeps it among equal counts, so Save
    // 3, Say 12, Walk 3 becomes Say 12, Save 3, Walk 3.
    std::stable_sort(tags.begin(), tags.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (tags.size() > static_cast<size_t>(kTagsShown)) tags.resize(kTagsShown);
    for (size_t i = 0; i < tags.size(); ++i) {
        line += (i == 0 ? "; " : ", ") + tags[i].first + " " + std::to_string(tags[i].second);
    }
    if (!section.lastTagged.empty()) line += "; last: " + section.lastTagged;
    return line;
}

std::string RunnerSceneReport::SheetName(size_t index, const Section& section) {
    char number[16];
    std::snprintf(number, sizeof number, "%02zu-", index + 1);
    return number + section.scene + ".png";
}

}  // namespace qvplay
