/*
 * Turns the JSON text of an input script into a list of events sorted by frame, or into a single
 * error message with a line and column. Load reads the file and hands its text to Parse, which
 * parses the JSON, refuses duplicate keys and lets a ScriptReader walk the tree. The reader keeps
 * the path of the value it is working on in path_; a failing step leaves that path in place, and
 * Fail looks it up in the text to find the position. Sorting comes after all events are read, and
 * the check for overlapping presses needs the sorted order. The caller's script is written last,
 * so a failed parse leaves its events as they were. PositionAt is the playback side: it places a
 * press along its path for a given held frame.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/formats/JsonLocator.h"
#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonText.h"
#include "engine/formats/ShownText.h"
#include "engine/input/InputSystem.h"
#include "engine/formats/Utf8.h"

namespace engine {

namespace {

// Upper limit for both "frame" and "frames". The release frame is their sum, at most 200,000,000,
// which still fits an int.
constexpr int kMaxFrame = 100'000'000;

// One row per event kind: the key that selects it, the kind it produces and the other fields it
// accepts. ReadEvent uses the table both to recognize an event and to reject unknown fields.
struct KindInfo {
    const char* key;
    InputScriptKind kind;
    // The fields an event of this kind may have besides its own key.
    std::array<std::string_view, 5> fields;
    // How many entries of fields are in use. Allows stops there, so the unused tail of the array
    // never matches.
    size_t fieldCount;

    bool Allows(std::string_view field) const {
        return std::find(fields.begin(), fields.begin() + fieldCount, field) !=
               fields.begin() + fieldCount;
    }
};

constexpr std::array<std::string_view, 5> kPressFields = {"frame", "frames", "finger",
                                                          "mouseButton", "cancel"};
// No row yields InputScriptKind::Mouse: tap, hold and drag start as Touch, and ReadGesture changes
// the kind when it finds "mouseButton".
const KindInfo kKinds[] = {
    {"tap", InputScriptKind::Touch, kPressFields, 5},
    {"hold", InputScriptKind::Touch, kPressFields, 5},
    {"drag", InputScriptKind::Touch, kPressFields, 5},
    {"key", InputScriptKind::Key, {"frame", "frames"}, 2},
    {"button", InputScriptKind::Button, {"frame", "frames"}, 2},
    {"axis", InputScriptKind::Axis, {"frame", "frames", "value"}, 3},
    {"text", InputScriptKind::Text, {"frame"}, 1},
    {"scroll", InputScriptKind::Scroll, {"frame"}, 1},
    {"move", InputScriptKind::Move, {"frame"}, 1},
};

// Holds views of the text and file name, so both must outlive it. It serves one Read: path_ is not
// rewound after a failure.
class ScriptReader {
public:
    ScriptReader(std::string_view text, std::string_view fileName, const InputSystem* names)
        : text_(text), fileName_(fileName), names_(names) {}

    bool Read(const nlohmann::json& root, InputScript& out);
    const std::string& error() const { return error_; }

private:
    struct Located {
        InputScriptEvent event;
        // Sorting moves events away from their place in the file, while CheckPresses must still
        // point at the right array element.
        int index;  // in the file, for messages after sorting
    };

    // Returns false so that callers can write "return Fail(...)". The position is that of the
    // value path_ names at this moment, so a caller pops a step before failing when the error
    // belongs to the enclosing object.
    bool Fail(std::string_view message) {
        const JsonTextPosition p = LocateJsonValue(text_, path_);
        error_ = fmt::format("{}:{}:{}: {}", fileName_, p.line, p.column, message);
        return false;
    }
    // Fail with the path one step deeper.
    bool FailAt(std::string_view key, std::string_view message) {
        path_.push_back({key});
        return Fail(message);
    }

    bool ReadEvent(const nlohmann::json& j, InputScriptEvent& e);
    bool ReadGesture(const nlohmann::json& j, std::string_view kind, InputScriptEvent& e);
    bool ReadInt(const nlohmann::json& j, std::string_view key, int low, int high, int& out);
    bool ReadPoint(const nlohmann::json& j, std::string_view what, Vector2& out);
    bool ReadName(const nlohmann::json& j, std::string_view key, InputScriptEvent& e);
    bool CheckPresses(std::vector<Located>& events);

    std::string_view text_;
    std::string_view fileName_;
    const InputSystem* names_;
    std::vector<JsonPathStep> path_;
    std::string error_;
};

// Steps are pushed before a value is read and popped after it succeeds; an early return keeps them
// for the error position, which Fail has already used by then.
bool ScriptReader::Read(const nlohmann::json& root, InputScript& out) {
    if (!root.is_object() || !root.contains("events")) {
        return Fail("an input script is an object with an \"events\" array");
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "events") return FailAt(key, fmt::format("unknown field '{}'", key));
    }
    path_.push_back({"events"});
    const nlohmann::json& list = root["events"];
    if (!list.is_array()) return Fail("\"events\" must be an array");
    std::vector<Located> events;
    events.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        path_.push_back({{}, static_cast<int>(i)});
        Located l{{}, static_cast<int>(i)};
        if (!ReadEvent(list[i], l.event)) return false;
        events.push_back(std::move(l));
        path_.pop_back();
    }
    // Stable, so events that start on the same frame keep their file order.
    std::stable_sort(events.begin(), events.end(), [](const Located& a, const Located& b) {
        return a.event.frame < b.event.frame;
    });
    if (!CheckPresses(events)) return false;
    out.events.clear();
    for (Located& l : events) out.events.push_back(std::move(l.event));
    return true;
}

// A missing key succeeds and leaves out untouched, so callers set the default first. Fractions are
// refused, even 3.0, because JSON parsing stores it as a float.
bool ScriptReader::ReadInt(const nlohmann::json& j, std::string_view key, int low, int high,
                           int& out) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    // Unsigned values get a comparison of their own, since one above the signed 64-bit range does
    // not survive the conversion to int64.
    if (!it->is_number_integer() || it->get<std::int64_t>() < low ||
        it->get<std::int64_t>() > high ||
        (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(high))) {
        return FailAt(key,
                      fmt::format("\"{}\" must be a whole number from {} to {}", key, low, high));
    }
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
}

// The caller has already pushed the point's path step, so the error lands on the point itself.
bool ScriptReader::ReadPoint(const nlohmann::json& j, std::string_view what, Vector2& out) {
    const bool ok = j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
    if (ok) {
        out = Vector2(j[0].get<float>(), j[1].get<float>());
        // A number such as 1e300 is valid JSON but does not fit a float; it is refused here along
        // with the malformed points.
        if (std::isfinite(out.x) && std::isfinite(out.y)) return true;
    }
    return Fail(fmt::format("{} must be a point [x, y] of two numbers", what));
}

// Expects the key to be present, as the const lookup does not check for it; ReadEvent has
// established that. With names_ null any non-empty name is accepted.
bool ScriptReader::ReadName(const nlohmann::json& j, std::string_view key, InputScriptEvent& e) {
    const nlohmann::json& v = j[std::string(key)];
    path_.push_back({key});
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
        return Fail(fmt::format("\"{}\" must name an input of the game", key));
    }
    const std::string& name = v.get_ref<const std::string&>();
    if (names_ && names_->FindName(name) < 0) {
        return Fail(
            fmt::format("'{}' is not a named input of the game (game.json \"inputs\")", name));
    }
    e.name = InputName(name);
    path_.pop_back();
    return true;
}

// Reads tap, hold and drag, which differ in their points and in whether "frames" is required. The
// kind's path step is popped before the later checks, so a missing "frames" is reported at the
// event and a bad field at that field.
bool ScriptReader::ReadGesture(const nlohmann::json& j, std::string_view kind,
                               InputScriptEvent& e) {
    const nlohmann::json& where = j[std::string(kind)];
    path_.push_back({kind});
    if (kind == "drag") {
        if (!where.is_array() || where.size() < 2) {
            return Fail("a drag is a list of at least two points [[x, y], [x, y], ...]");
        }
        for (size_t i = 0; i < where.size(); ++i) {
            path_.push_back({{}, static_cast<int>(i)});
            Vector2 p;
            if (!ReadPoint(where[i], "each point of a drag", p)) return false;
            e.path.push_back(p);
            path_.pop_back();
        }
    } else {
        Vector2 p;
        if (!ReadPoint(where, fmt::format("a {}", kind), p)) return false;
        e.path.push_back(p);
    }
    path_.pop_back();
    if (kind != "tap" && !j.contains("frames")) {
        return Fail(fmt::format("a {} needs \"frames\", how long it is held", kind));
    }
    // The default matters for a tap alone, which then lasts one frame: pressed on frame 10,
    // released on frame 11.
    e.frames = 1;
    if (!ReadInt(j, "frames", 1, kMaxFrame, e.frames)) return false;
    if (j.contains("finger") && j.contains("mouseButton")) {
        return FailAt("mouseButton",
                      "a press is either a \"finger\" or a \"mouseButton\", not both");
    }
    // From here on the event is a mouse press. The cancel check below depends on this, because a
    // mouse button has no canceled state.
    if (j.contains("mouseButton")) {
        e.kind = InputScriptKind::Mouse;
        if (!ReadInt(j, "mouseButton", 0, kMouseButtonCount - 1, e.mouseButton)) return false;
    }
    if (!ReadInt(j, "finger", 0, InputSystem::kMaxTouches - 1, e.finger)) return false;
    if (const auto c = j.find("cancel"); c != j.end()) {
        if (!c->is_boolean()) return FailAt("cancel", "\"cancel\" must be true or false");
        if (e.kind == InputScriptKind::Mouse && c->get<bool>()) {
            return FailAt("cancel", "only a finger can be canceled");
        }
        e.cancel = c->get<bool>();
    }
    return true;
}

// Finds the one key that decides the kind, rejects fields that kind does not take, then reads the
// rest. Unknown fields are checked before values, so a misspelled field is reported rather than
// ignored.
bool ScriptReader::ReadEvent(const nlohmann::json& j, InputScriptEvent& e) {
    if (!j.is_object())
        return Fail("an event is an object such as {\"frame\": 10, \"tap\": [x, y]}");
    const KindInfo* info = nullptr;
    // The loop goes on after a match in order to catch a second one: an event with both "tap" and
    // "key" is refused instead of silently losing one.
    for (const KindInfo& k : kKinds) {
        if (!j.contains(k.key)) continue;
        if (info) {
            return FailAt(
                k.key, fmt::format("an event does one thing: '{}' and '{}' cannot stand together",
                                   info->key, k.key));
        }
        info = &k;
    }
    if (!info) {
        return Fail(
            "an event needs one of tap, hold, drag, key, button, axis, text, scroll or move");
    }
    for (const auto& [key, value] : j.items()) {
        if (key == info->key || info->Allows(key)) continue;
        return FailAt(key, fmt::format("unknown field '{}' in a {} event", key, info->key));
    }
    if (!j.contains("frame")) return Fail("an event needs \"frame\", the frame it happens on");
    if (!ReadInt(j, "frame", 1, kMaxFrame, e.frame)) return false;
    e.kind = info->kind;
    const std::string_view kind = info->key;
    const nlohmann::json& v = j[info->key];
    switch (e.kind) {
        case InputScriptKind::Touch:
            return ReadGesture(j, kind, e);
        case InputScriptKind::Key: {
            const auto key =
                v.is_string() ? KeyCodeFromName(v.get_ref<const std::string&>()) : std::nullopt;
            // Mouse buttons have key codes too, but as key events they would bypass the mouse
            // channel that CheckPresses tracks, so they must be written as presses.
            if (!key || *key == KeyCode::None ||
                (*key >= KeyCode::Mouse0 && *key <= KeyCode::Mouse6)) {
                return FailAt(kind,
                              "\"key\" must name a key, such as \"Space\", \"A\" or \"Alpha1\" "
                              "(mouse buttons are presses with \"mouseButton\")");
            }
            e.key = *key;
            e.frames = 1;
            return ReadInt(j, "frames", 1, kMaxFrame, e.frames);
        }
        case InputScriptKind::Button:
            e.frames = 1;
            return ReadName(j, kind, e) && ReadInt(j, "frames", 1, kMaxFrame, e.frames);
        // frames keeps its default of 0 when the field is missing, which means the value stays. An
        // explicit "frames" must be at least 1, so 0 cannot be written in the file.
        case InputScriptKind::Axis: {
            if (!ReadName(j, kind, e)) return false;
            const auto value = j.find("value");
            if (value == j.end() || !value->is_number() || !std::isfinite(value->get<float>())) {
                return value == j.end() ? Fail("an axis event needs a \"value\"")
                                        : FailAt("value", "\"value\" must be a number");
            }
            e.value = value->get<float>();
            return ReadInt(j, "frames", 1, kMaxFrame, e.frames);
        }
        case InputScriptKind::Text:
            if (!v.is_string() || !DecodeUtf8(v.get_ref<const std::string&>(), e.text)) {
                return FailAt(kind, "\"text\" must be a string");
            }
            return true;
        case InputScriptKind::Scroll:
        case InputScriptKind::Move:
            path_.push_back({kind});
            if (!ReadPoint(v, fmt::format("a {}", kind), e.vector)) return false;
            path_.pop_back();
            return true;
        // Cannot be reached from the table; the case keeps the switch complete.
        case InputScriptKind::Mouse:
            break;
    }
    return true;
}

// Needs events sorted by frame: it remembers just the latest press of each channel and compares
// the next one with it. Axis, text, scroll and move events may overlap freely.
bool ScriptReader::CheckPresses(std::vector<Located>& events) {
    struct Last {
        int start;
        int release;
    };
    // Keyed by the text that also opens the error message, such as "finger 0". Presses that name
    // no finger share finger 0, so two overlapping taps need different "finger" values.
    std::map<std::string, Last> channels;
    for (const Located& l : events) {
        const InputScriptEvent& e = l.event;
        std::string channel;
        switch (e.kind) {
            case InputScriptKind::Touch:
                channel = fmt::format("finger {}", e.finger);
                break;
            case InputScriptKind::Mouse:
                channel = fmt::format("mouse button {}", e.mouseButton);
                break;
            case InputScriptKind::Key:
                channel = fmt::format("key {}", KeyCodeName(e.key));
                break;
            case InputScriptKind::Button:
                channel = fmt::format("button '{}'", e.name.name());
                break;
            default:
                continue;
        }
        const int release = e.frame + e.frames;
        auto [it, added] = channels.try_emplace(channel, Last{e.frame, release});
        if (!added) {
            // The release frame itself is still taken. A key pressed at frame 10 for 5 frames is
            // released at 15, so a second press at 15 is refused and one at 16 is accepted.
            if (e.frame <= it->second.release) {
                // The walk is over and path_ is stale, so the path to the "frame" of the offending
                // event is built from its index in the file.
                path_ = {{"events"}, {{}, l.index}, {"frame"}};
                return Fail(fmt::format(
                    "{} is pressed again at frame {}, but its press from frame {} is released "
                    "only at frame {}",
                    channel, e.frame, it->second.start, it->second.release));
            }
            it->second = Last{e.frame, release};
        }
    }
    return true;
}

}  // namespace

// With the path (0,0), (10,0), (10,10) and frames 5, held 1 gives t = 0.25 of a length of 20, so 5
// along: (5,0). Held 3 gives 15, which is 10 for the first segment and 5 into the second: (10,5).
Vector2 InputScriptEvent::PositionAt(int held) const {
    if (path.empty()) return vector;
    // This also keeps frames - 1 from being 0 in the division below. A one-frame drag is at its
    // first point while held and at its last on release.
    if (path.size() == 1 || frames <= 1) return held <= 0 ? path.front() : path.back();
    // Evenly along the path's length, reaching its end on the last held frame.
    const float t =
        std::clamp(static_cast<float>(held) / static_cast<float>(frames - 1), 0.0f, 1.0f);
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    float along = t * total;
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = glm::length(path[i] - path[i - 1]);
        // Repeated points make segments of length 0, which must be skipped to avoid dividing by
        // zero. If all points coincide, or rounding leaves a remainder, the last point is the
        // answer.
        if (along <= segment && segment > 0)
            return path[i - 1] + (path[i] - path[i - 1]) * (along / segment);
        along -= segment;
    }
    return path.back();
}

bool InputScript::Parse(std::string_view text, std::string_view fileName, const InputSystem* names,
                        InputScript& out, std::string& error) {
    nlohmann::json root;
    JsonPositions positions;
    if (!ParseJsonText(text, fileName, root, error, &positions)) return false;
    // A key given twice would leave one of its values unread: refused like an unknown field.
    if (!positions.duplicateKeys().empty()) {
        const auto& duplicate = positions.duplicateKeys().front();
        error = fmt::format("{}:{}: duplicate key '{}'", fileName,
                            positions.AtOffset(duplicate.offset), ShowText(duplicate.key));
        return false;
    }
    ScriptReader reader(text, fileName, names);
    if (reader.Read(root, out)) return true;
    error = reader.error();
    return false;
}

// The directory test is needed because some platforms open a directory as a stream without an
// error.
bool InputScript::Load(const std::filesystem::path& file, const InputSystem* names,
                       InputScript& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": cannot open";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string(), names, out, error);
}

}  // namespace engine
