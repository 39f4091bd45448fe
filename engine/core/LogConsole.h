#pragma once
// Where the log is shown: stdout (errors on stderr, so that `> run.log` keeps the log and a
// terminal still shows what went wrong) and, when asked, a file. A message repeated on
// consecutive frames is shown once with its count: the line is held until a different one
// comes, a frame passes without it, or the console is flushed.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class LogConsole {
public:
    LogConsole() = default;
    ~LogConsole() { Flush(); }
    LogConsole(const LogConsole&) = delete;
    LogConsole& operator=(const LogConsole&) = delete;

    // The standard streams; the file is written either way.
    void SetStreams(bool on) { toStreams_ = on; }
    bool streams() const { return toStreams_; }
    // False when the file cannot be opened; an empty path closes it.
    bool SetFile(const std::string& path);
    // Text cut from the end of every message shown (the messages themselves are kept).
    void SetTrailer(std::string trailer) { trailer_ = std::move(trailer); }

    bool wanted() const { return toStreams_ || file_.is_open(); }
    void Write(const LogEntry& entry);
    // A frame ended: a held line that this frame did not repeat is shown.
    void EndFrame();
    void Flush();

    // Where the streams go; tests point them at files of their own.
    void SetTargets(std::FILE* out, std::FILE* err) {
        out_ = out;
        err_ = err;
    }

private:
    void Show(LogType type, const std::string& line);

    bool toStreams_ = true;
    std::FILE* out_ = stdout;
    std::FILE* err_ = stderr;
    std::ofstream file_;
    std::string trailer_;
    // The line held back while it repeats.
    bool holding_ = false;
    LogType heldType_ = LogType::Info;
    std::string held_;
    long heldCount_ = 0;
    bool heldThisFrame_ = false;
};

}  // namespace engine
