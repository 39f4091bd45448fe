/*
 * Remembers the text offset of each recorded JSON value, keyed by its address, and turns offsets
 * into "LINE:COLUMN" on request. SetText must come first: it builds the table of line starts and
 * clears earlier records.
 */
#include "engine/formats/JsonPositions.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

namespace engine {

void JsonPositions::SetText(std::string_view text) {
    lineStarts_.assign(1, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
    }
    offsets_.clear();
    sorted_ = true;
    duplicateKeys_.clear();
}

void JsonPositions::Record(const nlohmann::json* value, std::size_t offset) {
    offsets_.emplace_back(value, static_cast<std::uint32_t>(offset));
    sorted_ = false;
}

void JsonPositions::RecordDuplicateKey(std::string key, std::size_t offset) {
    duplicateKeys_.push_back({std::move(key), offset});
}

// Sorting happens inside a const method, so first look-ups from several threads at once need
// outside locking.
std::string JsonPositions::Of(const nlohmann::json* value) const {
    if (!sorted_) {
        // Stable: a value's address recorded twice (never, in one parse) keeps its last place.
        std::stable_sort(offsets_.begin(), offsets_.end(),
                         [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
        sorted_ = true;
    }
    // Finds the entry after the last one for this address, so the one before it is the latest
    // record. std::less gives unrelated pointers a defined order.
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), value,
                               [](const nlohmann::json* v, const auto& e) { return std::less<>()(v, e.first); });
    if (it == offsets_.begin() || (it - 1)->first != value) return {};
    return AtOffset((it - 1)->second);
}

std::string JsonPositions::AtOffset(std::size_t offset) const {
    if (lineStarts_.empty()) return {};
    // Line starts begin with 0, so stepping back is valid. With starts 0 and 3, offset 4 gives
    // "2:2".
    const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - 1;
    return fmt::format("{}:{}", line - lineStarts_.begin() + 1, offset - *line + 1);
}

}  // namespace engine
