/*
 * Holds back the latest line and counts its repeats, printing it only once something ends the run.
 * Writing, closing a frame and changing the file all release the line through the same flush.
 */
#include "engine/core/LogConsole.h"

namespace engine {

bool LogConsole::SetFile(const std::string& path) {
    // The held line belongs to the old file, so it goes out before that closes.
    Flush();
    if (file_.is_open()) file_.close();
    if (path.empty()) return true;
    file_.open(path, std::ios::out | std::ios::trunc);
    return file_.is_open();
}

void LogConsole::Write(const LogEntry& entry) {
    std::string_view message = entry.message;
    if (!trailer_.empty() && message.size() >= trailer_.size() &&
        message.substr(message.size() - trailer_.size()) == trailer_) {
        message.remove_suffix(trailer_.size());
    }
    const LogType type = entry.type;
    const std::string formatted = Log::Format(type, message, entry.contextName);
    if (holding_ && type == heldType_ && formatted == held_) {
        ++heldCount_;
        heldThisFrame_ = true;
        return;
    }
    // Must come before the fields below are overwritten, or the previous line and its count would
    // be lost.
    Flush();
    holding_ = true;
    heldType_ = type;
    held_ = formatted;
    heldCount_ = 1;
    heldThisFrame_ = true;
}

void LogConsole::EndFrame() {
    // A line last written in frame 1 survives that frame's end, which clears the flag, and is
    // shown at the end of frame 2.
    if (holding_ && !heldThisFrame_) Flush();
    heldThisFrame_ = false;
}

void LogConsole::Flush() {
    if (!holding_) return;
    holding_ = false;
    if (heldCount_ > 1) held_ += " (" + std::to_string(heldCount_) + " times)";
    Show(heldType_, held_);
}

void LogConsole::Show(LogType type, const std::string& line) {
    if (toStreams_) {
        if (type == LogType::Error) {
            // Keeps the order of the two streams when both go to one place.
            std::fflush(out_);
            std::fprintf(err_, "%s\n", line.c_str());
        } else {
            std::fprintf(out_, "%s\n", line.c_str());
        }
    }
    if (file_.is_open()) file_ << line << '\n' << std::flush;
}

}  // namespace engine
