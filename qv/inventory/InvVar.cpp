/*
 * Turns a property's value into menu text, merges it with another property's, and writes and reads
 * it in save text. The type decides which stored field counts: textVal, floatVal, vector3Val or,
 * for the remaining kinds in saves, val. AppendSaveValue and LoadData are two halves of one
 * format, so a change to one needs the same change in the other. Floats are written through a
 * small per-thread cache and read by trying stricter readers before looser ones.
 */
#include "qv/inventory/InvVar.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/formats/FloatText.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InventorySaveText.h"
#include "qv/inventory/InventoryTextTypes.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

// A plain decimal ("-12.5", "3E-05") reads directly; anything else goes through the full reader.
bool ParsePlainFloat(std::string_view text, float& value) {
    if (text.empty() || text.front() == '+') return false;
    // from_chars would also accept words such as "inf" and "nan"; this filter leaves them to the
    // full reader.
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') {
            return false;
        }
    }
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be consumed: "1-2" passes the character filter, but parsing stops after
    // the 1, so it is refused.
    return error == std::errc() && end == last;
}

// Saves carry the invariant form; texts written where the decimal mark was a comma are read
// too, so older saves keep their values.
bool ParseFloat(std::string_view text, float& value) {
    if (ParsePlainFloat(text, value)) return true;
    if (auto parsed = engine::FloatText::ParseFloat(text)) {
        value = *parsed;
        return true;
    }
    const size_t comma = text.find(',');
    // Reached once both readers have refused the text. A single comma with no dot is taken as the
    // decimal mark, so "12,5" becomes 12.5, while "1,2,3" is refused here.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos) {
        return false;
    }
    std::string dotted(text);
    dotted[comma] = '.';
    if (auto parsed = engine::FloatText::ParseFloat(dotted)) {
        value = *parsed;
        return true;
    }
    return false;
}

// The invariant round-trip text of a float is slow to make, and property values change rarely:
// the texts of recently written values are kept, per thread, two to each of 256 sets.
void AppendFloat(std::string& out, float value) {
    // The used flag tells a blank entry from a stored 0.0, whose bits are also 0. The text has no
    // terminator; length gives its end.
    struct Entry {
        std::uint32_t bits = 0;
        std::uint8_t length = 0;
        bool used = false;
        char text[26] = {};
    };
    struct Set {
        Entry ways[2];
        // Index of the way to overwrite next, which is the one not touched last.
        std::uint8_t older = 0;
    };
    thread_local Set sets[256];
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // The set index takes the low eight bits, which are zero in floats such as 1.0 and 2.0. Mixing
    // the high bits down keeps such values from all landing in one set.
    std::uint32_t mixed = (bits ^ (bits >> 16)) * 0x45d9f3bu;
    Set& set = sets[(mixed ^ (mixed >> 16)) & 255u];
    for (std::uint8_t way = 0; way < 2; ++way) {
        Entry& entry = set.ways[way];
        // Comparing bits rather than floats keeps 0.0 and -0.0 apart and lets a NaN match itself.
        if (entry.used && entry.bits == bits) {
            set.older = static_cast<std::uint8_t>(1 - way);
            out.append(entry.text, entry.length);
            return;
        }
    }
    const std::string text = engine::FloatText::Format(value);
    out += text;
    // A text over 26 characters has already been appended; it is just not cached.
    if (text.size() > sizeof(Entry::text)) return;
    Entry& entry = set.ways[set.older];
    set.older = static_cast<std::uint8_t>(1 - set.older);
    entry.bits = bits;
    entry.length = static_cast<std::uint8_t>(text.size());
    entry.used = true;
    std::memcpy(entry.text, text.data(), text.size());
}

// Integer totals wrap as the reference runtime's do, instead of overflowing.
int Times(int value, int factor) {
    // Unsigned arithmetic wraps modulo 2^32: 2000000000 times 2 gives -294967296.
    return static_cast<int>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(factor));
}

}  // namespace

InvVar::InvVar(int _id, VariableType _type) {
    id = _id;
    type = _type;
    textValLineID = -1;
    popUpsLineID = -1;
}

// Written out by hand, unlike the defaulted assignment and moves, so a field added to this class
// must be added here as well or copies will lose it.
InvVar::InvVar(const InvVar& assetVar)
    : GVar(assetVar),
      limitToCategories(assetVar.limitToCategories),
      categoryIDs(assetVar.categoryIDs) {}

// Integer and float values are multiplied by itemCount, so 5 on a stack of 3 shows as 15; the
// other kinds ignore the count.
std::string InvVar::GetDisplayValue(int languageNumber, int itemCount) const {
    switch (type) {
        case VariableType::Boolean:
            return val == 1 ? "True" : "False";
        case VariableType::Integer:
            return std::to_string(Times(val, itemCount));
        case VariableType::String:
            if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
                return languages->GetTranslation(textVal, textValLineID, languageNumber,
                                                 GetTranslationType(0));
            }
            return textVal;
        case VariableType::Float:
            return engine::FloatText::Format(floatVal * static_cast<float>(itemCount));
        case VariableType::PopUp:
            return GetPopUpForIndex(val, languageNumber);
        case VariableType::Vector3:
        case VariableType::GameObject:
        case VariableType::EngineObject:
            // "(x, y, z)" and object names read as for any variable.
            return GetValue(languageNumber);
    }
    return {};
}

// The type is not checked: with addValues, val and floatVal are both summed whatever the property
// holds, while text, vector and object values are still replaced by the other's. ID, type, label
// and category limit stay untouched.
void InvVar::TransferValues(const InvVar& invVar, bool addValues) {
    if (addValues) {
        val += invVar.val;
        floatVal += invVar.floatVal;
    } else {
        val = invVar.val;
        floatVal = invVar.floatVal;
    }
    textVal = invVar.textVal;
    textValLineID = invVar.textValLineID;
    vector3Val = invVar.vector3Val;
    popUpsLineID = invVar.popUpsLineID;
    popUpID = invVar.popUpID;
    gameObjectVal = invVar.gameObjectVal;
    objectVal = invVar.objectVal;
}

void InvVar::LoadData(std::span<const std::string_view> data) {
    // data[0], the ID, is not read here; the caller must already have picked the property it
    // names.
    if (data.size() < 2) return;
    const std::string_view value = data[1];
    switch (type) {
        case VariableType::String: {
            int lineID = -1;
            // The line ID is parsed before anything is set, so a bad one leaves the old text in
            // place too.
            if (data.size() < 3 || !InventorySaveText::ParseInt(data[2], lineID)) return;
            SetStringValue(InventorySaveText::Unescape(value), lineID);
            return;
        }
        case VariableType::Vector3: {
            // Exactly two commas are required. In "1,2.5,-3" they sit at 1 and 5, so the middle
            // part is the 3 characters from position 2. Parts written with a decimal comma add
            // more commas and make the record fail.
            const size_t first = value.find(',');
            const size_t second =
                first == std::string_view::npos ? first : value.find(',', first + 1);
            if (second == std::string_view::npos ||
                value.find(',', second + 1) != std::string_view::npos) {
                return;
            }
            // Parsing into a local keeps the old vector whole when, say, only z fails.
            engine::Vector3 parsed;
            if (ParseFloat(value.substr(0, first), parsed.x) &&
                ParseFloat(value.substr(first + 1, second - first - 1), parsed.y) &&
                ParseFloat(value.substr(second + 1), parsed.z)) {
                vector3Val = parsed;
            }
            return;
        }
        case VariableType::Float: {
            float parsed = 0.0f;
            if (ParseFloat(value, parsed)) floatVal = parsed;
            return;
        }
        default: {
            int parsed = 0;
            if (InventorySaveText::ParseInt(value, parsed)) val = parsed;
            return;
        }
    }
}

void InvVar::AppendSaveValue(std::string& out) const {
    switch (type) {
        case VariableType::String:
            InventorySaveText::AppendEscaped(out, textVal);
            // The separator makes the line ID a field of its own, which LoadData reads as data[2].
            out += '_';
            InventorySaveText::AppendInt(out, textValLineID);
            return;
        case VariableType::Float:
            AppendFloat(out, floatVal);
            return;
        case VariableType::Vector3:
            AppendFloat(out, vector3Val.x);
            out += ',';
            AppendFloat(out, vector3Val.y);
            out += ',';
            AppendFloat(out, vector3Val.z);
            return;
        // Booleans, integers and pop-ups are stored as val, matching the default case of LoadData.
        default:
            InventorySaveText::AppendInt(out, val);
            return;
    }
}

// The pop-up labels form a single text with a single line ID, so the index is ignored in all three
// translation methods.
std::string InvVar::GetTranslatableString(int /*index*/) const {
    return GetPopUpsString();
}

int InvVar::GetTranslationID(int /*index*/) const {
    return popUpsLineID;
}

QV_TextType InvVar::GetTranslationType(int /*index*/) const {
    return InventoryItemPropertyTextType();
}

}  // namespace QV
