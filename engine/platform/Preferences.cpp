/*
 * Keeps typed values by key in memory and mirrors them to one JSON file. Reads and changes go
 * through Loaded(), which loads the file on first use; a change only marks the shared state dirty.
 * The two save methods look at State() directly, so saving before any use touches no file, and
 * they write when the state is dirty and not blocked. The state has no lock, so its users must
 * stay on one thread.
 */
#include "engine/platform/Preferences.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/platform/WriteBehind.h"

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Value = std::variant<int, float, std::string>;

struct PreferenceState {
    bool loaded = false;
    // True when `values` may differ from the file; a background save clears it once the write is
    // queued, before the outcome is known.
    bool dirty = false;
    // Set when the file on disk could not be read or set aside: saving would destroy it.
    bool saveBlocked = false;
    fs::path file;
    // The transparent comparator lets lookups take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
};

PreferenceState& State() {
    static PreferenceState state;
    return state;
}

// JSON has no NaN or infinity; they are kept as these names.
json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // A float widens to double exactly, so the cast back in FloatFromJson() gives the same float.
    return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const json& v) {
    // Integers count as numbers too, so a value written as 1 is read as 1.0f.
    if (v.is_number()) return static_cast<float>(v.get<double>());
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return NAN;
        if (s == "Infinity") return INFINITY;
        if (s == "-Infinity") return -INFINITY;
    }
    return std::nullopt;
}

// Returns nullopt for a missing field, an unknown type or a value that does not fit its type;
// Load() counts such an entry as malformed.
std::optional<Value> ParseEntry(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const auto& name = type->get_ref<const std::string&>();
    if (name == "int") {
        if (value->is_number_integer()) {
            const auto i = value->get<std::int64_t>();
            // An unsigned number beyond the signed range wraps in get<std::int64_t>():
            // 18446744073709551615 becomes -1 and would pass the check below. It is therefore
            // compared in its unsigned form first.
            if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT_MAX) {
                return std::nullopt;
            }
            if (i >= INT_MIN && i <= INT_MAX) return Value(static_cast<int>(i));
        }
        return std::nullopt;
    }
    if (name == "float") {
        if (auto f = FloatFromJson(*value)) return Value(*f);
        return std::nullopt;
    }
    if (name == "string" && value->is_string()) return Value(value->get<std::string>());
    return std::nullopt;
}

// Moves a file that cannot be used out of the way under a name not yet taken.
bool SetAside(const fs::path& file) {
    // The names tried are prefs.json.bad, then .bad1 up to .bad99, so files set aside earlier are
    // kept.
    for (int i = 0; i < 100; ++i) {
        fs::path aside = file;
        aside += i == 0 ? std::string(".bad") : fmt::format(".bad{}", i);
        if (Storage::Exists(aside)) continue;
        if (!Storage::Rename(file, aside)) return false;
        Log::Error(
            fmt::format("Preferences: the unreadable file was kept as '{}'", aside.string()));
        return true;
    }
    Log::Error(fmt::format("Preferences: no free name to set '{}' aside", file.string()));
    return false;
}

void Load(PreferenceState& state) {
    // Set before anything can fail, so an unreadable file is not read again at every access.
    state.loaded = true;
    state.dirty = false;
    state.saveBlocked = false;
    state.values.clear();
    state.file = fs::path(Storage::persistentDataPath()) / std::string(Preferences::fileName);
    // A missing file is no error: the store starts empty, clean and free to save.
    if (!Storage::Exists(state.file)) return;

    auto bytes = Storage::ReadFile(state.file);
    if (!bytes) {
        Log::Error(
            fmt::format("Preferences: '{}' could not be read; starting empty and not "
                        "saving over it",
                        state.file.string()));
        // Values still work in memory, but both save methods refuse until Reset() leads to a new
        // load.
        state.saveBlocked = true;
        return;
    }

    json root = json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(fmt::format("Preferences: '{}' is not a valid preference file; starting empty",
                               state.file.string()));
        // Once the file is moved, its name is free and saving may go on; if the move fails, the
        // file is still in place and must not be replaced.
        state.saveBlocked = !SetAside(state.file);
        return;
    }

    int bad = 0;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (auto value = ParseEntry(it.value())) {
            state.values.emplace(it.key(), std::move(*value));
        } else {
            Log::Error(fmt::format("Preferences: entry '{}' in '{}' is malformed and was skipped",
                                   it.key(), state.file.string()));
            ++bad;
        }
    }
    if (bad > 0) {
        // The readable entries stay; the original goes aside so the skipped ones survive.
        state.saveBlocked = !SetAside(state.file);
        // SetAside() has taken the file away, so the good entries are now in memory alone. Without
        // this flag Save() would see no change and never write them back.
        state.dirty = true;
    }
}

PreferenceState& Loaded() {
    auto& state = State();
    if (!state.loaded) Load(state);
    return state;
}

// The type of `value` picks the variant alternative, so setting a key again may change its type.
// Setting an equal value also marks the store dirty.
template <class T>
void Set(std::string_view key, T value) {
    auto& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end()) {
        state.values.emplace(std::string(key), Value(std::move(value)));
    } else {
        it->second = Value(std::move(value));
    }
    state.dirty = true;
}

template <class T>
const T* Get(std::string_view key) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* v = Get<int>(key);
    return v ? *v : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Get<float>(key);
    return v ? *v : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Get<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    auto& state = Loaded();
    auto it = state.values.find(key);
    // Deleting a missing key leaves `dirty` alone and so causes no write.
    if (it == state.values.end()) return;
    state.values.erase(it);
    state.dirty = true;
}

void Preferences::DeleteAll() {
    auto& state = Loaded();
    if (state.values.empty()) return;
    state.values.clear();
    state.dirty = true;
}

namespace {

// A store that was never loaded has no file path and no values, so it counts as unchanged.
bool Unchanged(const PreferenceState& state) {
    return !state.loaded || !state.dirty;
}

// True, with the reason logged, when the file on disk must not be written over.
bool Blocked(const PreferenceState& state) {
    if (!state.saveBlocked) return false;
    Log::Error(
        fmt::format("Preferences: not saving over '{}', which could not be read or set aside",
                    state.file.string()));
    return true;
}

std::string FileText(const PreferenceState& state) {
    // Starting from an object makes an empty store come out as {}; a default json would give null,
    // which Load() rejects.
    json root = json::object();
    for (const auto& [key, value] : state.values) {
        json entry = json::object();
        if (const int* i = std::get_if<int>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = FloatToJson(*f);
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        root[key] = std::move(entry);
    }
    // Invalid UTF-8 in a string is replaced rather than failing the whole save.
    return root.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace

bool Preferences::Save() {
    auto& state = State();
    if (state.loaded) {
        // A background write that failed marks the values unsaved again: hear it first.
        WriteBehind::Flush(state.file);
        // Runs the waiting callbacks, the one from SaveInBackground() among them, so `dirty` is up
        // to date before it is tested below.
        WriteBehind::DeliverResults();
    }
    if (Unchanged(state)) return true;
    if (Blocked(state)) return false;
    // On failure `dirty` stays set, so a later save tries again.
    if (!Storage::WriteFileAtomic(state.file, FileText(state))) return false;
    state.dirty = false;
    return true;
}

void Preferences::SaveInBackground() {
    auto& state = State();
    if (Unchanged(state) || Blocked(state)) return;
    // The callback keeps its own copy of the path, because a Reset() may come before the outcome
    // and the state may then hold another folder's values, which must not be marked dirty.
    const fs::path file = state.file;
    WriteBehind::Write(file, FileText(state), [file](bool written, const std::string& error) {
        if (written) return;
        Log::Error(error);
        auto& now = State();
        if (now.loaded && now.file == file) now.dirty = true;
    });
    // Clearing the flag after queueing cannot hide a failure, since the callback runs from
    // DeliverResults() and not from the writer thread.
    state.dirty = false;
}

// A write already queued is not cancelled; the next Load() waits for it through Storage::Exists().
void Preferences::Reset() {
    auto& state = State();
    state.loaded = false;
    state.dirty = false;
    state.saveBlocked = false;
    state.values.clear();
    state.file.clear();
}

}  // namespace engine
