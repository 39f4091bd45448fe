#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <utility>

namespace engine {

namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkSlot> sinks;
    int nextId = 1;
    bool toStderr = true;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* TypeLabel(LogType type) {
    switch (type) {
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        default: return "Info";
    }
}

}  // namespace

std::string Log::Format(const LogEntry& entry) {
    std::string line = TypeLabel(entry.type);
    line += ": ";
    line += entry.message;
    if (!entry.contextName.empty()) {
        line += " [";
        line += entry.contextName;
        line += "]";
    }
    return line;
}

void Log::Write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::string(message);
    entry.context = const_cast<Object*>(context);
    if (context) entry.contextName = context->name;

    auto& state = State();
    if (state.toStderr || state.file.is_open()) {
        const std::string line = Format(entry);
        if (state.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
        if (state.file.is_open()) state.file << line << '\n' << std::flush;
    }
    // A sink may add or remove sinks; deliver to the ones present when the message came in.
    const size_t count = state.sinks.size();
    for (size_t i = 0; i < count && i < state.sinks.size(); ++i) {
        auto sink = state.sinks[i].sink;
        if (sink) sink(entry);
    }
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogType::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetStderr(bool on) { State().toStderr = on; }

bool Log::SetFile(const std::string& path) {
    auto& state = State();
    if (state.file.is_open()) state.file.close();
    if (path.empty()) return true;
    state.file.open(path, std::ios::out | std::ios::trunc);
    return state.file.is_open();
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (const auto& e : entries_) {
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (const auto& e : entries_) n += (e.type == type) ? 1 : 0;
    return n;
}

}  // namespace engine
