/*
 * Sends every message to one process-wide state: first to the console, if it has an output, then
 * to the registered sinks in the order they were added. The static functions all reach that state
 * through one accessor that builds it on first use, so logging works from static initialisers too.
 * A capture is just another sink, which stores entries for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdlib>
#include <utility>

#include "engine/core/LogConsole.h"

namespace engine {

namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkSlot> sinks;
    int nextId = 1;
    LogConsole console;
};

LogState& State() {
    // Never freed, so that a host kept in a static can still log and drop its sinks as it goes
    // at exit; what the console holds back is written out where the state would have gone.
    static LogState* state = [] {
        auto* made = new LogState();
        // A captureless lambda cannot carry the pointer, so it asks State() again; by exit the
        // static is set, so this does not re-enter its initialiser.
        std::atexit([] { State().console.Flush(); });
        return made;
    }();
    return *state;
}

const char* TypeLabel(LogType type) {
    switch (type) {
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        default: return "Info";
    }
}

}  // namespace

std::string Log::Format(const LogEntry& entry) { return Format(entry.type, entry.message, entry.contextName); }

// A warning "low fuel" with context "Ship" gives "Warning: low fuel [Ship]"; with an empty context
// name the brackets are left out.
std::string Log::Format(LogType type, std::string_view message, std::string_view contextName) {
    std::string line = TypeLabel(type);
    line += ": ";
    line += message;
    if (!contextName.empty()) {
        line += " [";
        line += contextName;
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
    if (state.console.wanted()) state.console.Write(entry);
    // A sink may add or remove sinks; deliver to the ones present when the message came in.
    const size_t count = state.sinks.size();
    // The second bound matters when a sink removes others: with a count of 3 and one sink left,
    // the loop ends at index 1.
    for (size_t i = 0; i < count && i < state.sinks.size(); ++i) {
        // Called through a copy, because the sink may remove itself or add another, which would
        // destroy or move the stored function while it runs.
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
    // An id, unlike an index, still names its sink after earlier ones are erased.
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

// An id that is not registered leaves the list as it is.
void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetStderr(bool on) {
    auto& console = State().console;
    // Flushed before the switch, so that a held line is shown under the setting it was logged
    // with.
    console.Flush();
    console.SetStreams(on);
}

bool Log::SetFile(const std::string& path) { return State().console.SetFile(path); }

void Log::SetConsoleTrailer(std::string trailer) { State().console.SetTrailer(std::move(trailer)); }

void Log::EndFrame() { State().console.EndFrame(); }

void Log::Flush() { State().console.Flush(); }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor has to remove it.
    sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

// Searches message text only, case-sensitively, not context names; an empty text matches any
// entry.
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
