#pragma once
// The engine console: Info, Warning and Error messages, each with an optional context
// object, delivered to every sink in the order the sinks were added.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

enum class LogType { Info, Warning, Error };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    Ref<Object> context;
    std::string contextName;  // the context's name when the message was logged
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Shows messages on the console (on by default): stdout, errors on stderr. Turned off by
    // tests and by runners with other sinks.
    static void SetStderr(bool on);
    // Writes every message shown to a file as well; an empty path closes it. False when it
    // cannot open.
    static bool SetFile(const std::string& path);
    // Cut from the end of each message on the console and in the file, where a logger ends
    // every message with the same words; sinks get the messages whole.
    static void SetConsoleTrailer(std::string trailer);
    // Marks the end of a frame, so that a message repeated on consecutive frames is shown
    // once with its count.
    static void EndFrame();
    // Shows a message held back while it repeats.
    static void Flush();

    static std::string Format(const LogEntry& entry);
    static std::string Format(LogType type, std::string_view message, std::string_view contextName);
};

// Collects every message while alive; tests assert on what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    int Count(LogType type) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace engine
