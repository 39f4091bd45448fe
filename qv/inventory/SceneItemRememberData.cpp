/*
 * Writes and reads the JSON text that carries component states inside an inventory stack. ToJson
 * builds the text by hand, escaping the save texts; FromJson streams it through RecordReader,
 * which tracks nesting depth and the current key to pick out the two known fields. A failed read
 * yields an empty record, not a partial one.
 */
#include "qv/inventory/SceneItemRememberData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "qv/inventory/InventorySaveText.h"

namespace QV {

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative and pass for a control character.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xf];
                    out += kHex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Reads the record as it streams past, keeping only the entries' two fields. Other fields are
// skipped whatever they hold; anything nested deeper than this is not a record and stops the
// read, so hostile text cannot pile up nesting.
class RecordReader : public nlohmann::json::json_sax_t {
public:
    // A written record reaches depth 3: the root object, the array and an entry.
    static constexpr int kMaxDepth = 16;

    explicit RecordReader(std::vector<SceneItemRememberData::ScriptData>& entries)
        : entries_(entries) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t value) override { return Number(value); }
    // The parser reports non-negative integers here and negative ones through number_integer. A
    // value beyond int is passed over, leaving objectID at 0.
    bool number_unsigned(number_unsigned_t value) override {
        return value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max())
                   ? Number(static_cast<number_integer_t>(value))
                   : Value();
    }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& value) override {
        if (InEntry() && key_ == "data") entries_.back().data = std::move(value);
        return Value();
    }
    bool binary(binary_t&) override { return Value(); }
    // Open has already counted this object, so the root is at depth 1 and an entry at depth 3.
    bool start_object(std::size_t) override {
        if (!Open()) return false;
        if (depth_ == 3 && inEntries_) entries_.emplace_back();
        return true;
    }
    bool key(string_t& value) override {
        key_ = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        // Tested before Open, which raises the depth and clears the key. The array counts when it
        // sits directly in the root object.
        const bool entries = depth_ == 1 && key_ == "allScriptData";
        if (!Open()) return false;
        if (entries) inEntries_ = true;
        return true;
    }
    bool end_array() override {
        // The depth still includes the array being closed, so 2 means an array directly under the
        // root.
        if (depth_ == 2) inEntries_ = false;
        return Close();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    // Keys come from objects alone and are cleared on opening and closing, so a key that matches
    // at this depth means start_object has already added the entry that back() returns.
    bool InEntry() const { return inEntries_ && depth_ == 3; }
    bool Number(number_integer_t value) {
        if (InEntry() && key_ == "objectID" && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            entries_.back().objectID = static_cast<int>(value);
        }
        return Value();
    }
    // A value ends the key it belonged to.
    bool Value() {
        key_.clear();
        return true;
    }
    bool Open() {
        // Depth 16 still passes; the 17th level returns false, which makes the parser stop.
        if (++depth_ > kMaxDepth) return false;
        key_.clear();
        return true;
    }
    bool Close() {
        --depth_;
        // A nested object or array was itself the value of a key, so that key ends with it.
        key_.clear();
        return true;
    }

    std::vector<SceneItemRememberData::ScriptData>& entries_;
    std::string key_;
    int depth_ = 0;
    bool inEntries_ = false;
};

}  // namespace

// No entries give an empty array, which FromJson reads back as an empty record.
std::string SceneItemRememberData::ToJson() const {
    std::string out = "{\"allScriptData\":[";
    for (size_t i = 0; i < allScriptData.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"objectID\":";
        InventorySaveText::AppendInt(out, allScriptData[i].objectID);
        out += ",\"data\":";
        AppendJsonString(out, allScriptData[i].data);
        out += '}';
    }
    out += "]}";
    return out;
}

SceneItemRememberData SceneItemRememberData::FromJson(std::string_view text) {
    SceneItemRememberData record;
    RecordReader reader(record.allScriptData);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    } catch (const nlohmann::json::exception&) {
        parsed = false;
    }
    // Entries read before the error are dropped as well. Valid JSON of another shape parses, but
    // adds no entries.
    if (!parsed) record.allScriptData.clear();
    return record;
}

}  // namespace QV
